/*
 * Builds the term pick-up and targeting parts of a gacha, turning card codes into masters. For a
 * term pick-up it also derives the page layout and the cards to place from the cards' view
 * indexes. For targeting it groups the cards by rarity and character.
 */
#include "records/gacha/gacha_kinds.h"

#include "records/card/card_master_dto.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

// The code is read through m_vo because vo has already been moved from.
GachaTermPickUpCardDTO::GachaTermPickUpCardDTO(Shared<GachaTermPickUpCardVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_cardMaster(finder.FindMaster<CardMasterDTO>(m_vo->card_master_code)) {}

std::string GachaTermPickUpCardDTO::TargetAsserBundleName() const {
  return IsAwakeIllust() ? m_cardMaster->AssetBundleAwakeName() : m_cardMaster->AssetBundleNormalName();
}

GachaTermPickUpDTO::GachaTermPickUpDTO(Shared<GachaTermPickUpVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  // A part without a code counts as absent, so cards sent with it are ignored.
  if (IsEmpty()) return;
  for (const auto& card : m_vo->term_pick_up_gacha_cards_info) {
    m_termPickUpCards.push_back(MakeShared<GachaTermPickUpCardDTO>(card, finder));
  }
}

GachaTermPickUpDTO::LayoutPattern GachaTermPickUpDTO::TargetLayoutPattern() const {
  int lastPlace = 0;
  for (const auto& card : m_termPickUpCards) lastPlace = std::max(lastPlace, card->ViewIndex());
  // The highest place decides, not the number of cards: places 1 and 3 give THREE_CARDS. A highest
  // place of 0, 1 or 5 gives INVALID.
  return lastPlace >= 2 && lastPlace <= PLACE_CARD_MAX ? static_cast<LayoutPattern>(lastPlace) : LayoutPattern::INVALID;
}

std::vector<Shared<GachaTermPickUpCardDTO>> GachaTermPickUpDTO::GetGachaTopPagePlacingCards() const {
  // Works on a copy, so TermPickUpCards() keeps the server's order.
  auto cards = m_termPickUpCards;
  std::erase_if(cards, [](const auto& card) { return card->ViewIndex() < 1 || card->ViewIndex() > PLACE_CARD_MAX; });
  std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->ViewIndex(); });
  return cards;
}

GachaTargetingDTO::GachaTargetingDTO(Shared<GachaTargetingVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  using Rarity = CardMasterDTO::RarityEnum;
  for (const auto& entry : m_vo->targeting_gacha_cards_info) {
    std::map<Rarity, std::vector<Shared<CardMasterDTO>>> cards;
    for (const std::string& code : entry->card_master_codes) {
      if (const auto card = finder.FindMaster<CardMasterDTO>(code)) cards[card->Rarity()].push_back(card);
    }
    // Checked first because cards[] would add an empty list for a missing rarity. If a character
    // comes twice, the later list replaces the earlier one.
    if (cards.contains(Rarity::SSR)) m_targetSSRCardInfo[entry->character_master_code] = cards[Rarity::SSR];
    if (cards.contains(Rarity::SR)) m_targetSRCardInfo[entry->character_master_code] = cards[Rarity::SR];
  }
}

}  // namespace tunora
