#pragma once

#include "local_server/core/world.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/deck_vo.h"

// The player's cards, characters and decks are stored in the shapes in which they are sent, each behind a Shared, so
// an answer can simply include them and a pointer to one stays good while others are added.
namespace tunora::local {

inline constexpr int DECK_COUNT = 10;

/// The icon_file_name of a training node tells its kind.
namespace NodeIcon {
inline constexpr char START[] = "10";
inline constexpr char POSTER[] = "40";
inline constexpr char RANK_LIMIT[] = "60";
inline constexpr char CHIBI_WEAR[] = "70";
}  // namespace NodeIcon

struct CardsState {
  std::vector<Shared<CardVO>> cards;
  RECORD_FIELDS(cards)
};

struct CharactersState {
  std::vector<Shared<CharacterVO>> characters;
  RECORD_FIELDS(characters)
};

struct DecksState {
  std::vector<Shared<DeckVO>> decks;
  RECORD_FIELDS(decks)
};

/// Every new player starts with it, as the first deck's leader, and the card lessons level and train it.
inline constexpr char TUTORIAL_CARD[] = "card_15_0102_2001";

/// A deck's positions, the leader's first.
inline constexpr std::array DECK_CARDS{&DeckVO::card_id1, &DeckVO::card_id2, &DeckVO::card_id3, &DeckVO::card_id4,
                                       &DeckVO::card_id5};
inline constexpr std::array DECK_COSTUMES{&DeckVO::costume_master_code1, &DeckVO::costume_master_code2,
                                          &DeckVO::costume_master_code3, &DeckVO::costume_master_code4,
                                          &DeckVO::costume_master_code5};

// These refuse the call when the player has no such thing.
Shared<CardVO> OwnedCard(Player& player, int64_t id);
Shared<CharacterVO> OwnedCharacter(Player& player, int64_t id);
Shared<DeckVO> OwnedDeck(Player& player, int deckIndex);
Shared<DeckVO> MainDeck(Player& player);

// These give none.
Shared<CardVO> FindCard(Player& player, const std::string& cardMasterCode);
Shared<CharacterVO> FindCharacter(Player& player, const std::string& characterMasterCode);

/// The chibi costumes of the card's character, and those of them that the player may put on it.
DeckCostumeVO DeckCostumes(Player& player, const CardVO& card);
/// Puts the sent cards and costumes into the deck's positions, refusing cards and costumes that the player lacks and a
/// card sent twice.
void PutCards(Player& player, DeckVO& deck, const PutDeckVO& sent);

/// The cards of the filled positions.
std::vector<Shared<CardVO>> DeckCards(Player& player, const DeckVO& deck);

struct AddedCard {
  Shared<CardVO> card;
  Shared<CharacterVO> character;
  bool isNewCard = false;
  bool isNewCharacter = false;
  /// What a copy beyond the last limit break became.
  int gachaPoints = 0;
};

/// A first copy brings its character along; a further one breaks the card's limit.
AddedCard AddCard(Player& player, const std::string& cardMasterCode);
/// With its default costumes. One who has joined already is returned as they are.
Shared<CharacterVO> AddCharacter(Player& player, const std::string& characterMasterCode);

/// Sets parameter_a, _b and _c from the card's level and gains. Call it after changing either.
void UpdateParameters(const Masters& masters, CardVO& card);
/// These raise the level or rank as far as its cap allows, drop what is left over there, and return the steps gained.
int AddCardExp(const Masters& masters, CardVO& card, int exp);
int AddCharacterExp(const Masters& masters, CharacterVO& character, int exp);

}  // namespace tunora::local
