#pragma once

#include <vector>

#include "scenes/view/base_view.h"
#include "screens/room/characters/gifts/camp_gift_pages.h"
#include "screens/room/characters/gifts/camp_gift_reward_card.h"
#include "screens/room/characters/gifts/camp_reward_content.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class CharacterMasterDTO;
class RewardContentsDTO;

/// The result of a gift: the character, its rank before and after, and what the new ranks brought.
class CampGiftResult : public BaseView {
  COMPONENT(CampGiftResult, BaseView);

 public:
  /// For the lesson to point at.
  Ref<GameObject> OkButton() const { return m_OkButton; }
  using RewardSituationCardStruct = CampRewardSituationCard;

  void Initialize(CampGiftPages pages);
  void Setup(const Shared<tunora::CharacterMasterDTO>& character, int rankBefore, int rankAfter,
             const std::vector<Shared<RewardContentsDTO>>& rankUpRewards,
             const std::vector<Shared<RewardContentsDTO>>& situationRewards);
  // Bound to the panel.
  void OnClick();

  bool IsRankup() const { return m_IsRankup; }

 private:
  Ref<GameObject> m_OkButton;
  Ref<GameObject> m_IconNode;
  Ref<Text> m_CharacterName;
  Ref<Text> m_BeforeRank;
  Ref<Text> m_AfterRank;
  Ref<GameObject> m_Contents;
  Ref<CampRewardContent> m_ContentObject;
  Ref<CampGiftRewardCard> m_GiftRewardCard;
  CampGiftPages m_pages;
  bool m_IsRankup = false;
  std::vector<RewardSituationCardStruct> m_SituationCardData;
};

}  // namespace tunora
