#pragma once

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventContributionManager;
class EventCoopDTO;
class EventCoopPointRewardMasterDTO;
class EventDetailMasterDTO;
class EventPointRewardMasterDTO;
class PointRewardNode;

/// The co-op event's two reward lists in tabs: the player's own point rewards and those that everybody reaches
/// together, each scrolled to its last reached reward.
class EventCoopRewardManager : public UIBasePage {
  COMPONENT(EventCoopRewardManager, UIBasePage);

 public:
  Task Init(std::vector<Shared<EventPointRewardMasterDTO>> personal,
            std::vector<Shared<EventCoopPointRewardMasterDTO>> entirety, int64_t havePoint, int64_t entiretyPoint,
            Action<> callback);

 protected:
  void OnStart() override;

 private:
  std::string Title(int64_t reachPoint) const;
  void ScrollTo(const Ref<ScrollView>& list, int index) const;

  Ref<Toggle> m_CoopPersonToggle;
  Ref<Toggle> m_CoopEntiretyToggle;
  Ref<PointRewardNode> m_PointRewardNode;
  Ref<GameObject> m_PersonReward;
  Ref<ScrollView> m_PersonScrollView;
  Ref<GameObject> m_EntiretyReward;
  Ref<ScrollView> m_EntiretyScrollView;
  bool m_coopTabType = false;
  Shared<EventDetailMasterDTO> m_detail;
};

/// The co-op event's sub pages: the stage picture and both point figures as a header, over the reward lists or the
/// contribution ranking.
class EventCoopSubPageManager : public UIBasePage {
  COMPONENT(EventCoopSubPageManager, UIBasePage);

 public:
  /// Ends once the stage picture is in.
  Task SetHeaderInfo(Shared<EventCoopDTO> dto);
  void ShowCoopEventReward(std::vector<Shared<EventPointRewardMasterDTO>> personal,
                           std::vector<Shared<EventCoopPointRewardMasterDTO>> entirety, Action<> callback);
  void ShowEventContribution(Action<> callback);

 private:
  Ref<RawImage> m_BgImage;
  Ref<Text> m_EntiretyPointValue;
  Ref<Text> m_PersonPointValue;
  Ref<EventCoopRewardManager> m_EventCoopRewardManager;
  Ref<EventContributionManager> m_EventContributionManager;
  Shared<EventCoopDTO> m_CoopDto;
};

}  // namespace tunora
