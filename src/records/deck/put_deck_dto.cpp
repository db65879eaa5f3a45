/*
 * Turns edited decks into the records that a save sends, and answers what the editor asks about
 * their five positions. A card id of 0 marks an empty position throughout.
 */
#include "records/deck/put_deck_dto.h"

#include <algorithm>

#include "records/deck/deck_dto.h"
#include "server/vo/deck_vo.h"

namespace tunora {
namespace {

bool IsFilled(const PutDeckDTO::PutCardDTO& slot) { return slot.card_id != 0; }

Shared<PutCardVO> ToVO(const PutDeckDTO::PutCardDTO& slot) {
  // An empty position still yields a record, a default one, so the five keep their places.
  return slot.card_id > 0 ? MakeShared<PutCardVO>(slot.card_id, slot.costume_master_code) : MakeShared<PutCardVO>();
}

}  // namespace

bool PutDeckDTO::IsEmpty() const { return std::ranges::none_of(putCardDTOs, IsFilled); }

bool PutDeckDTO::IsOnlyLeader() const {
  return IsFilled(putCardDTOs.front()) && std::ranges::count_if(putCardDTOs, IsFilled) == 1;
}

bool PutDeckDTO::IsExistCard(int64_t cardId) const {
  // Without the test for 0, asking for id 0 would match any empty position.
  return cardId != 0 && std::ranges::count(putCardDTOs, cardId, &PutCardDTO::card_id) > 0;
}

Shared<PutDeckVO> PutDeckDTO::CreatePutDeckVO() const {
  return MakeShared<PutDeckVO>(deck_index, name, ToVO(putCardDTOs[0]), ToVO(putCardDTOs[1]), ToVO(putCardDTOs[2]),
                               ToVO(putCardDTOs[3]), ToVO(putCardDTOs[4]));
}

PutDecksVO PutDecksDTO::CreatePutDecksVO() const {
  PutDecksVO vo;
  for (const PutDeckDTO& deck : decks) vo.decks.push_back(deck.CreatePutDeckVO());
  // Brings the list to exactly ten entries: three decks gain seven default ones, and an eleventh
  // would be dropped.
  vo.decks.resize(DeckDTO::DECK_LIMIT);
  vo.main_deck_index = main_deck_index;
  return vo;
}

}  // namespace tunora
