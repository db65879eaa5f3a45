#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

class ParadeMissonRewardDTO;
class PopUp;
class RewardDTO;
class UIIconBuilder;

using ParadeMissions = std::vector<Shared<ParadeMissonRewardDTO>>;

/// One mission's reward: its icon and name, the description or the stamp of a completed mission.
class ParadeRewardListItem : public BaseView {
  COMPONENT(ParadeRewardListItem, BaseView);

 public:
  /// The height of a row without the description.
  static constexpr float ShortHeight = 110;  // pixels of the 1280 x 720 canvas

  void SetNode(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder, bool isDescription,
               bool isStamp);

 private:
  Ref<Transform> m_Rect;
  Ref<GameObject> m_rewardIcon;
  Ref<Text> m_titleText, m_descriptionText;
  Ref<GameObject> m_Stamp;
};

/// The missions of a parade song, then those of the whole parade, each group under its title.
class ParadeRewardList : public BaseView {
  COMPONENT(ParadeRewardList, BaseView);

 public:
  /// Either may be none.
  void Create(const ParadeMissions* musicMissions, const ParadeMissions* allMissions,
              const Ref<UIIconBuilder>& iconBuilder);
  Ref<GameObject> Content() const { return m_content; }

 private:
  void AddGroup(const ParadeMissions& missions, const Ref<UIIconBuilder>& iconBuilder);

  Ref<GameObject> m_content;
  Ref<Text> m_TitlePrefab;
  Ref<ParadeRewardListItem> m_NodePrefab;
};

/// The parade's missions and their rewards, as the reward button shows them or as a play has completed them.
class ParadeRewardDialog : public BaseView {
  COMPONENT(ParadeRewardDialog, BaseView);

 public:
  void Setup(const ParadeMissions* musicMissions, const ParadeMissions* allMissions,
             const Ref<UIIconBuilder>& iconBuilder);
  void Close();
  Ref<GameObject> Content() const;
  /// Raised once the dialog has closed and is hidden.
  Signal<>& Closed() { return m_Closed; }

 private:
  Ref<ParadeRewardList> m_ParadeRewardList;
  Ref<PopUp> m_PopUp;
  Signal<> m_Closed;
};

}  // namespace tunora
