#pragma once

#include "engine/text/text.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class RewardDTO;
class UIIconBuilder;

/// The base of the dialogs that list what an event's level-up has earned.
class AchievementRewardDialogBase : public BaseDialog {
  COMPONENT(AchievementRewardDialogBase, BaseDialog);
};

/// A row of such a dialog. In a layout: scenes/feature_dialogs/achievement_reward_row.
class AchievementRewardDialogItemBase : public BaseView {
  COMPONENT(AchievementRewardDialogItemBase, BaseView);

 public:
  void Setup(const std::string& achievementPointWord, const Shared<RewardDTO>& reward,
             const Ref<UIIconBuilder>& iconBuilder, const std::string& costumeCharaName = "");

 private:
  Ref<GameObject> m_rewardIcon;
  Ref<Text> m_achievementPointText;
  Ref<Text> m_titleText;
  Ref<Text> m_descriptionText;
};

/// The base of the dialogs that list rewards by name only.
class SimpleRewardDialogBase : public BaseDialog {
  COMPONENT(SimpleRewardDialogBase, BaseDialog);
};

/// A row of such a dialog. In a layout: scenes/feature_dialogs/simple_reward_row.
class SimpleRewardDialogItemBase : public Component {
  COMPONENT(SimpleRewardDialogItemBase, Component);

 public:
  void Setup(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder);

 protected:
  Ref<GameObject> m_Icon;
  Ref<Text> m_Text;
};

/// Shows a reward beside the extra one that came with it. The caller opens and closes it.
class ExtraRewardDialog : public BaseDialog {
  COMPONENT(ExtraRewardDialog, BaseDialog);

 public:
  void Setup(const Ref<UIIconBuilder>& iconBuilder, const Shared<RewardDTO>& reward, const Shared<RewardDTO>& exReward);

 private:
  Ref<GameObject> m_rewardIcon;
  Ref<GameObject> m_exRewardIcon;
};

}  // namespace tunora
