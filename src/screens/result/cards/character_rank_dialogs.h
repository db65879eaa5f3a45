#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class CardDTO;
class RewardDTO;
class UIIconBuilder;

class RankupRewardDialogItem : public BaseView {
  COMPONENT(RankupRewardDialogItem, BaseView);

 public:
  void Setup(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder);

 private:
  Ref<GameObject> m_rewardIcon;
  Ref<Text> m_rewardText;
};

/// Lists what one new rank of a character gives.
class RankupRewardDialog : public BaseDialog {
  COMPONENT(RankupRewardDialog, BaseDialog);

 public:
  void Setup(int rank, const CardDTO& card, const std::vector<Shared<RewardDTO>>& rewards,
             const Ref<UIIconBuilder>& iconBuilder);

 protected:
  void ClosedCallback() override;

 private:
  Ref<GameObject> m_characterIcon, m_content;
  Ref<Text> m_characterName, m_beforeRank, m_afterRank;
  Ref<RankupRewardDialogItem> m_dialogItem;
  Ref<ScrollView> m_ScrollRect;
};

/// Shows the situation card of a character's new rank, and any item that came with it.
class SituationCardDialog : public BaseDialog {
  COMPONENT(SituationCardDialog, BaseDialog);

 public:
  void Setup(const std::vector<Shared<RewardDTO>>& rewards, const Ref<UIIconBuilder>& iconBuilder);

 protected:
  void ClosedCallback() override;

 private:
  Ref<GameObject> m_cardThumbnailImage, m_pulseGemGroup;
  Ref<Text> m_cardText, m_itemText;
};

}  // namespace tunora
