/*
 * Shows situation cards one at a time from a list that the result panel owns. Setup takes the
 * front card off the list and displays it, so the list holds just the cards still to come, and
 * OnClick decides by it where to go.
 */
#include "screens/room/characters/gifts/camp_gift_reward_card.h"

#include "screens/room/characters/gifts/camp_gift_menu.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/card/situation_card_master_dto.h"
#include "scenes/icons/situation_card_thumbnail.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

using LocalizationManager::GetText;

// ---- Reward card

DESCRIBE(CampGiftRewardCard) {
  REQUIRED_FIELDS(m_CardName, m_PulseGemText, m_SituationCardNode);
  ACTIONS(OnClick);
}

void CampGiftRewardCard::Initialize(CampGiftPages pages) { m_pages = std::move(pages); }

void CampGiftRewardCard::Setup() {
  if (!HasCards()) return;
  // Taken by value, because the erase below would leave a reference pointing at another card or
  // past the end.
  const CampRewardSituationCard card = m_SituationCardMasterList->front();
  m_SituationCardMasterList->erase(m_SituationCardMasterList->begin());
  m_CardName->SetText(GetText("camp_gift_reward_card/name", card.SituationCardMaster->Name()));
  m_PulseGemText->SetText(GetText("camp_gift_reward_card/pulse_gem", card.PulseGem));
  // A card that comes without gems says nothing of them.
  m_PulseGemText->Owner().Parent()->SetActive(card.PulseGem > 0);
  m_SituationCardNode->DestroyChildren();
  if (const auto& icons = m_pages.icons) {
    if (const auto thumbnail =
            icons->CreateSituationCardThumbnail(m_SituationCardNode, card.SituationCardMaster, false, false))
      thumbnail->LoadTexture();
  }
}

void CampGiftRewardCard::OnClick() {
  if (!m_pages.changePage) return;
  // The shown card is already off the list, so empty means that it was the last.
  if (!HasCards()) {
    m_pages.ChangePage(CampGiftMenu::PAGE_LIST);
  } else {
    // Closing is enough here: the menu's close callback opens the next card.
    m_pages.ClosePage();
  }
}

}  // namespace tunora
