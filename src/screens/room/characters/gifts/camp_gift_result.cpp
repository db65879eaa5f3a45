/*
 * Shows what a gift brought and leads on from there. Setup writes the character and both ranks,
 * clones a row for each rank-up reward and collects the situation cards in a list of its own.
 * OnClick then either passes that list to the card page or, when it is empty, leaves for the gift
 * list. The card page takes cards out of the same list, so both see how many remain.
 */
#include "screens/room/characters/gifts/camp_gift_result.h"

#include "screens/room/characters/gifts/camp_gift_menu.h"
#include "screens/room/characters/gifts/camp_reward_content.h"

#include "engine/text/text.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/situation_card_thumbnail.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace tunora {

// ---- Result

DESCRIBE(CampGiftResult) {
  REQUIRED_FIELDS(m_IconNode, m_CharacterName, m_BeforeRank, m_AfterRank, m_Contents, m_ContentObject, m_GiftRewardCard,
                  m_OkButton);
  ACTIONS(OnClick);
}

void CampGiftResult::Initialize(CampGiftPages pages) { m_pages = std::move(pages); }

void CampGiftResult::Setup(const Shared<CharacterMasterDTO>& character, int rankBefore, int rankAfter,
                           const std::vector<Shared<RewardContentsDTO>>& rankUpRewards,
                           const std::vector<Shared<RewardContentsDTO>>& situationRewards) {
  // Rows and icon of the last result are removed first, since the panel is used again for each
  // gift.
  m_Contents->DestroyChildren();
  m_IconNode->DestroyChildren();
  const auto& icons = m_pages.icons;
  if (icons && character) {
    if (const auto icon = icons->CreateCharacterS(m_IconNode, character))
      icon->GetTransform().SetLocalScale(Vec3(1.3f, 1.3f, 1));
  }
  m_CharacterName->SetText(character ? character->Name() : "");
  // CampGiftMenu reads this through IsRankup to choose between this panel and the list, so Setup
  // has to run before PAGE_RESULT is opened.
  m_IsRankup = rankBefore != rankAfter;
  m_BeforeRank->SetText(std::to_string(rankBefore));
  m_AfterRank->SetText(std::to_string(rankAfter));
  // Without rank-up rewards the situation rewards are not read either.
  if (rankUpRewards.empty()) return;
  for (const auto& content : rankUpRewards) {
    if (!content) continue;
    for (const Shared<RewardDTO>& reward : content->m_RewardContentDto) {
      // The template object is cloned under the contents node, then scaled and activated, so the
      // template itself can stay hidden.
      const Ref<CampRewardContent> row = Clone(m_ContentObject, m_Contents);
      row->GetTransform().SetLocalScale(1);
      row->SetActive(true);
      row->Initialize(m_pages.icons);
      row->SetData(reward);
    }
  }
  for (const auto& content : situationRewards) {
    if (!content) continue;
    // One contents entry becomes one card: an entry with a situation card and an item of quantity
    // 50 gives that card with a PulseGem of 50.
    RewardSituationCardStruct card;
    for (const Shared<RewardDTO>& reward : content->m_RewardContentDto) {
      if (!reward) continue;
      if (reward->MasterType() == RewardDTO::Type::SIUATION_CARD)
        card.SituationCardMaster = reward->Reward().As<SituationCardMasterDTO>();
      if (reward->MasterType() == RewardDTO::Type::ITEM) card.PulseGem = reward->GainQuantity();
    }
    // An entry without a situation card adds nothing to the list, even if it held an item.
    if (card.SituationCardMaster) m_SituationCardData.push_back(card);
  }
}

void CampGiftResult::OnClick() {
  if (!m_pages.changePage) return;
  if (m_SituationCardData.empty()) {
    // In the tutorial the panel just closes and does not lead back to the list.
    if (m_pages.IsTutorial()) {
      m_pages.ClosePage();
    } else {
      m_pages.ChangePage(CampGiftMenu::PAGE_LIST);
    }
    return;
  }
  // Passes the address of the member, not a copy; this panel must therefore outlive the card
  // page's use of it.
  m_GiftRewardCard->Setup(&m_SituationCardData);
  m_pages.ChangePage(CampGiftMenu::PAGE_CARD);
}

}  // namespace tunora
