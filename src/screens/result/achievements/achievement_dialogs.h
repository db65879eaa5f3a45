#pragma once

#include "engine/text/text.h"
#include "records/play/result_dto.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class UIIconBuilder;

/// Tells the condition and the reward of one goal of a song.
class AchievementDialog : public BaseDialog {
  COMPONENT(AchievementDialog, BaseDialog);

 public:
  /// Shows the dialog, which hides itself when it is closed.
  void Open(const ResultDTO::GameRewardDTO::RewardUnitDTO& unit, const Ref<UIIconBuilder>& iconBuilder);

 private:
  Ref<Text> m_ConditionText, m_ContentText;
  Ref<GameObject> m_ItemIcon;
};

class AchieveRewardListItem : public BaseView {
  COMPONENT(AchieveRewardListItem, BaseView);

 public:
  void Create(const ResultDTO::GameRewardDTO::RewardUnitDTO& unit, const Ref<UIIconBuilder>& iconBuilder);

 private:
  Ref<Text> m_TitleText, m_QuantityText;
  Ref<GameObject> m_ItemIcon;
};

/// Lists the rewards of the goals that a play was the first to reach.
class AchievementRewardDialog : public BaseDialog {
  COMPONENT(AchievementRewardDialog, BaseDialog);

 public:
  void Setup(const std::vector<Shared<ResultDTO::GameRewardDTO::RewardUnitDTO>>& units,
             const Ref<UIIconBuilder>& iconBuilder);

 private:
  Ref<GameObject> m_content;
  Ref<AchieveRewardListItem> m_itemPrefab;
};

}  // namespace tunora
