#pragma once

#include <array>

#include "server/vo/deck_vo.h"

namespace tunora {

/// The copy of a deck that is edited and then saved.
struct PutDeckDTO {
  struct PutCardDTO {
    bool operator==(const PutCardDTO&) const = default;

    /// 0 for an empty position.
    int64_t card_id = 0;
    /// "" for the card's own costume.
    std::string costume_master_code;
  };

  void Breakup() { putCardDTOs = {}; }
  bool IsEmpty() const;
  bool IsOnlyLeader() const;
  bool IsExistCard(int64_t cardId) const;
  /// Whether the cards and costumes are the same.
  bool CompareDeck(const PutDeckDTO& other) const { return putCardDTOs == other.putCardDTOs; }
  void CopyDeck(const PutDeckDTO& other) { *this = other; }
  Shared<PutDeckVO> CreatePutDeckVO() const;

  int deck_index = 0;
  std::string name;
  std::array<PutCardDTO, 5> putCardDTOs;
};

/// All the decks of one save.
struct PutDecksDTO {
  PutDecksVO CreatePutDecksVO() const;

  std::vector<PutDeckDTO> decks;
  int main_deck_index = 0;
};

}  // namespace tunora
