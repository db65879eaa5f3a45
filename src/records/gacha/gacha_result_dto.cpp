/*
 * Pairs each drawn card with the player's card that came at the same position, and finds the
 * records behind the added cards. The list from CollectAddedCardDTOs() can be passed on to
 * CollectAddedCharacterDTOs().
 */
#include "records/gacha/gacha_result_dto.h"

#include "records/card/card_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

GachaResultCardDTO::GachaResultCardDTO(Shared<GachaResultCardVO> vo, Shared<CardVO> addCard, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_addCard(std::move(addCard)),
      m_cardMaster(finder.FindMaster<CardMasterDTO>(m_vo->card_master_code)) {}

GachaResultCardsDTO::GachaResultCardsDTO(Shared<GachaResultCardsVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  for (size_t i = 0; i < m_vo->cards.size(); ++i) {
    // The added list may be shorter: with 10 drawn and 8 added, the last two get null.
    const Shared<CardVO> addCard = i < AddCards().size() ? AddCards()[i] : nullptr;
    m_cards.push_back(MakeShared<GachaResultCardDTO>(m_vo->cards[i], addCard, finder));
  }
}

std::vector<Shared<CardDTO>> GachaResultCardsDTO::CollectAddedCardDTOs(const LoginDTO& login) const {
  std::vector<Shared<CardDTO>> added;
  // Looked up by id, so the login data should already include the added cards.
  for (const auto& card : AddCards()) added.push_back(login.GetCard(card->id));
  return added;
}

std::vector<Shared<CharacterDTO>> GachaResultCardsDTO::CollectAddedCharacterDTOs(
    const std::vector<Shared<CardDTO>>& cards) {
  std::vector<Shared<CharacterDTO>> characters;
  // Repeats stay: two cards of one character list it twice.
  for (const auto& card : cards) characters.push_back(card->Character());
  return characters;
}

}  // namespace tunora
