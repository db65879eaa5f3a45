/*
 * Wraps the server's answer to a draw, from the whole result down to the single card. The result
 * builds its card list once, at construction, and that list resolves the master of each drawn
 * card. The raw server objects stay reachable beside the wrapped ones, and the skip flag is the
 * one value here that callers can set.
 */
#pragma once

#include "records/card/card_master_dto.h"
#include "server/master/master_finder.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

struct CardVO;
class CardDTO;
class CharacterDTO;
class LoginDTO;

// One drawn card with its master, plus the matching added card where there is one.
class GachaResultCardDTO {
 public:
  GachaResultCardDTO(Shared<GachaResultCardVO> vo, Shared<CardVO> addCard, IMasterFinder& finder);

  const Shared<CardMasterDTO>& cardMasterDTO() const { return m_cardMaster; }
  // Goes through the master, so it needs one to have been found; cardMasterCode() does not.
  CardMasterDTO::RarityEnum Rarity() const { return m_cardMaster->Rarity(); }
  const std::string& cardMasterCode() const { return m_vo->card_master_code; }
  int limitBreak() const { return m_vo->limit_break; }
  int ChangePoint() const { return m_vo->change_point; }
  // Passed on as the server's number, whereas isNew() is true only for 1.
  int isFirstCharacter() const { return m_vo->is_first_character; }
  int GachaPattern() const { return m_vo->gacha_pattern; }
  bool isNew() const { return m_vo->is_new == 1; }
  /// The player's card that came at the same place of the answer, if any.
  const Shared<CardVO>& AddCardVO() const { return m_addCard; }

 private:
  // Declared before m_cardMaster, whose initialiser reads the card code through it.
  Shared<GachaResultCardVO> m_vo;
  Shared<CardVO> m_addCard;
  Shared<CardMasterDTO> m_cardMaster;
};

/// The drawn cards, and the player's balances after the draw.
class GachaResultCardsDTO {
 public:
  GachaResultCardsDTO(Shared<GachaResultCardsVO> vo, IMasterFinder& finder);

  const std::vector<Shared<GachaResultCardDTO>>& cards() const { return m_cards; }
  const Shared<GachaResultResourcesVO>& resources() const { return m_vo->resources; }
  // As sent, so its length can differ from that of cards().
  const std::vector<Shared<CardVO>>& AddCards() const { return m_vo->add_cards; }
  /// Whether to ask the player for a review in the store.
  bool isReview() const { return m_vo->is_review == 1; }
  std::vector<Shared<CardDTO>> CollectAddedCardDTOs(const LoginDTO& login) const;
  // Static, as it needs only the given cards. Each must be non-null, because its character is read
  // through it.
  static std::vector<Shared<CharacterDTO>> CollectAddedCharacterDTOs(const std::vector<Shared<CardDTO>>& cards);

 private:
  Shared<GachaResultCardsVO> m_vo;
  std::vector<Shared<GachaResultCardDTO>> m_cards;
};

class GachaResultDTO {
 public:
  // The card list is built from m_vo, since vo has been moved from by then. This relies on m_vo
  // being declared first.
  GachaResultDTO(Shared<GachaResultVO> vo, IMasterFinder& finder)
      : m_vo(std::move(vo)), m_result(MakeShared<GachaResultCardsDTO>(m_vo->result, finder)) {}

  const Shared<GachaResultCardsDTO>& result() const { return m_result; }
  const Shared<GachaResultCardsVO>& CardsVO() const { return m_vo->result; }
  // Counts the drawn cards, not the added ones.
  int CardCount() const { return static_cast<int>(m_result->cards().size()); }
  bool IsSkipAnimation() const { return m_isSkipAnimation; }
  void SetIsSkipAnimation(bool value) { m_isSkipAnimation = value; }

 private:
  Shared<GachaResultVO> m_vo;
  Shared<GachaResultCardsDTO> m_result;
  // Not part of the server's answer: each new result starts with the animation on until a caller
  // sets this.
  bool m_isSkipAnimation = false;
};

}  // namespace tunora
