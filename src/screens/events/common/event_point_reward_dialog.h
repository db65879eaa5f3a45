#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class EventCoopPointRewardMasterDTO;
class EventDetailMasterDTO;
class EventMasterDTO;
class EventPointRewardMasterDTO;
class EventRewardDTO;
class RepeatRewardDTO;
class RewardDTO;
class UIIconBuilder;

class EventPointRewardDialogItem : public BaseView {
  COMPONENT(EventPointRewardDialogItem, BaseView);

 public:
  /// `typeIndex` is the event's type less one. The detail, if any, names the points.
  void SetTitle(size_t typeIndex, int64_t point, const Shared<EventDetailMasterDTO>& eventDetail);
  /// A reward for all players together (`entirety`) has no explanation.
  void SetNode(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder, bool entirety);

 private:
  Ref<GameObject> m_rewardIcon;
  Ref<Text> m_achievementPointText, m_titleText, m_descriptionText;
  /// By type index; the first stands in for any that is missing.
  std::vector<std::string> m_AchievementPointUnit;
};

/// Lists the event rewards that the player has just obtained. Activate it, set it up, then open it.
class EventPointRewardDialog : public BaseDialog {
  COMPONENT(EventPointRewardDialog, BaseDialog);

 public:
  using Builder = const Ref<UIIconBuilder>&;
  /// May be none.
  using Detail = const Shared<EventDetailMasterDTO>&;

  /// At least one.
  void Setup(const std::vector<Shared<EventRewardDTO>>& rewards, Builder iconBuilder, Detail eventDetail);
  void Setup(const std::vector<Shared<EventPointRewardMasterDTO>>& pointRewards,
             const std::vector<Shared<RepeatRewardDTO>>& repeatRewards, Builder iconBuilder,
             const EventMasterDTO& eventMaster, Detail eventDetail);
  /// What all players of a co-op event have reached together.
  void Setup(const std::vector<Shared<EventCoopPointRewardMasterDTO>>& coopRewards, Builder iconBuilder,
             Detail eventDetail);

 protected:
  void ClosedCallback() override;

 private:
  void CreateRewardElement(size_t typeIndex, int64_t point, const Shared<RewardDTO>& reward, Detail eventDetail,
                           Builder iconBuilder, bool entirety = false);
  /// While the dialog opens, so that an earlier opening's scrolling does not carry over.
  void ScrollToTop();

  /// By the event's type less one.
  std::vector<Ref<GameObject>> m_TitleLabels;
  /// For the player's own rewards, and for those of all players.
  std::vector<Ref<GameObject>> m_CoopLabels;
  Ref<GameObject> m_content;
  Ref<EventPointRewardDialogItem> m_dialogItem;
  Ref<ScrollView> m_ScrollRect;
  Ref<Text> m_Description;
};

}  // namespace tunora
