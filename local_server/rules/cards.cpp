/*
 * Keeps the player's cards, characters and decks, and the rules by which they grow. Lookups go
 * through FindBy, and the Owned functions turn a missing record into a refusal. AddCard makes sure
 * of the character before it creates the card, because a card stores its character's id. Levels
 * and ranks share one stepping loop, GainSteps, and a card's parameters are computed anew from its
 * level after it. PutCards checks what was sent against what the player owns before filling a deck
 * position.
 */
#include "local_server/rules/cards.h"

#include <set>

#include "local_server/rules/collection.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/skill_master_vo.h"

namespace tunora::local {
namespace {

constexpr int GACHA_POINTS_PER_RARITY = 25;
constexpr int CHIBI_COSTUME = 2;
// In the same order and number as DECK_CARDS and DECK_COSTUMES, since PutCards walks all three
// with one index.
constexpr std::array SENT_CARDS{&PutDeckVO::card_id1, &PutDeckVO::card_id2, &PutDeckVO::card_id3, &PutDeckVO::card_id4,
                                &PutDeckVO::card_id5};

// Gives the first match in stored order, or null. The field's type is deduced from the member
// pointer alone, so that a value of another type, such as an int for an int64_t id, simply
// converts.
template <class Record, class Field>
Shared<Record> FindBy(const std::vector<Shared<Record>>& records, Field Record::* field,
                      const std::type_identity_t<Field>& value) {
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return (*record).*field == value; });
  return found == records.end() ? nullptr : *found;
}

template <class Record>
Shared<Record> Required(Shared<Record> record, std::string_view what) {
  if (!record) throw Refusal(fmt::format("You have no such {}.", what));
  return record;
}

/// Rises evenly from min at level 1 to max at the awakened cap, rounding up.
int ParameterAt(int level, int levelCap, int min, int max) {
  // At least one step, so that a cap of 1 does not divide by zero. Adding steps - 1 before the
  // division rounds up: with cap 11, min 100 and max 205, level 2 gives (105 + 9) / 10 = 11, so
  // 111. The product is taken in 64 bits to keep it from overflowing.
  const int64_t steps = std::max(levelCap - 1, 1);
  return min + static_cast<int>(((level - 1) * int64_t{max - min} + steps - 1) / steps);
}

/// LevelRow is the table that gives each step's next_exp.
template <class LevelRow>
int GainSteps(const Masters& masters, int& level, int& levelExp, int cap, int exp) {
  const int before = level;
  Deposit(levelExp, exp);
  // The row of the present level holds the price of leaving it, but the next level must have a row
  // too, so the end of the table is a cap as well.
  while (level < cap && masters.Find<LevelRow>(std::to_string(level + 1))) {
    const int needed = masters.Get<LevelRow>(std::to_string(level)).next_exp;
    // What does not pay for a step is kept for the next gain. With prices of 100 and 150, a gain
    // of 180 from nothing makes one step and keeps 80.
    if (levelExp < needed) return level - before;
    levelExp -= needed;
    ++level;
  }
  // Reached only at the cap or the end of the table, where leftover experience has nothing to pay
  // for.
  levelExp = 0;
  return level - before;
}

// Empty when the character has no chibi row; AddCharacter skips such a costume.
std::string DefaultChibiCostume(const Masters& masters, const CharacterMasterVO& character) {
  const auto* chibi = masters.Find<ChibiCharaMasterVO>(character.chibi_chara_master_code);
  return chibi ? chibi->costume_master_code : "";
}

/// A card wears the chibi costume of its training board from the start. Its node unlocks it for other cards.
std::string DefaultDeckCostume(const Masters& masters, const CardMasterVO& card) {
  for (const CardNodeMasterVO& node : masters.All<CardNodeMasterVO>()) {
    if (node.card_node_code == card.card_node_code && node.icon_file_name == NodeIcon::CHIBI_WEAR)
      return node.gain_master_code;
  }
  return DefaultChibiCostume(masters, masters.Get<CharacterMasterVO>(card.character_master_code));
}

Shared<CardVO> CreateCard(Player& player, const CardMasterVO& master, const CharacterVO& character) {
  const Masters& masters = player.world.masters;
  auto& cards = player.State<CardsState>().cards;
  const auto* skill = masters.Find<SkillMasterVO>(master.skill_master_code);
  // New cards go to the end, so the last one's id plus one is the next. Ids begin at 1, which
  // leaves 0 to mean an empty deck position.
  const auto card = MakeShared<CardVO>(CardVO{
      .id = cards.empty() ? 1 : cards.back()->id + 1,
      .character_id = character.id,
      .card_master_code = master.code,
      .level = 1,
      .luck = master.luck,
      .tension = master.tension,
      .acquired_at = static_cast<int>(player.world.now),
      .is_new = 1,
      .skill_level = skill ? skill->level : 1,
      .skill_master_code = master.skill_master_code,
      .default_deck_costume_master_code = DefaultDeckCostume(masters, master),
  });
  // Needs the master code and the level, so it can run only once the card is filled in.
  UpdateParameters(masters, *card);
  return cards.emplace_back(card);
}

}  // namespace

Shared<CardVO> OwnedCard(Player& player, int64_t id) {
  return Required(FindBy(player.State<CardsState>().cards, &CardVO::id, id), "card");
}

Shared<CharacterVO> OwnedCharacter(Player& player, int64_t id) {
  return Required(FindBy(player.State<CharactersState>().characters, &CharacterVO::id, id), "character");
}

Shared<DeckVO> OwnedDeck(Player& player, int deckIndex) {
  return Required(FindBy(player.State<DecksState>().decks, &DeckVO::deck_index, deckIndex), "deck");
}

Shared<DeckVO> MainDeck(Player& player) {
  return Required(FindBy(player.State<DecksState>().decks, &DeckVO::is_main, 1), "deck");
}

Shared<CardVO> FindCard(Player& player, const std::string& cardMasterCode) {
  return FindBy(player.State<CardsState>().cards, &CardVO::card_master_code, cardMasterCode);
}

Shared<CharacterVO> FindCharacter(Player& player, const std::string& characterMasterCode) {
  return FindBy(player.State<CharactersState>().characters, &CharacterVO::character_master_code, characterMasterCode);
}

// Empty positions are skipped, so an index into the result is not a deck position: with only
// positions 1 and 3 filled, the third position's card is at index 1. A card id that the player
// does not own refuses the call.
std::vector<Shared<CardVO>> DeckCards(Player& player, const DeckVO& deck) {
  std::vector<Shared<CardVO>> cards;
  for (const auto position : DECK_CARDS) {
    if (deck.*position != 0) cards.push_back(OwnedCard(player, deck.*position));
  }
  return cards;
}

AddedCard AddCard(Player& player, const std::string& cardMasterCode) {
  const auto& master = player.world.masters.Get<CardMasterVO>(cardMasterCode);
  // Both lookups must come before AddCharacter, after which the character would always be found.
  AddedCard added{.card = FindCard(player, master.code),
                  .isNewCharacter = !FindCharacter(player, master.character_master_code)};
  added.character = AddCharacter(player, master.character_master_code);
  if (!added.card) {
    added.card = CreateCard(player, master, *added.character);
    added.isNewCard = true;
  } else if (added.card->limit_break < master.limit_break_max) {
    ++added.card->limit_break;
  } else {
    // The card itself stays as it is at its last limit break. A further copy of rarity 3 is worth
    // 3 * 25 = 75 points.
    added.gachaPoints = master.rarity * GACHA_POINTS_PER_RARITY;
    Deposit(player.State<UserState>().gachaPoints, added.gachaPoints);
  }
  return added;
}

Shared<CharacterVO> AddCharacter(Player& player, const std::string& characterMasterCode) {
  // Leaving here keeps a known character's id, rank and costumes untouched, so AddCard can call
  // this for every copy.
  if (const auto known = FindCharacter(player, characterMasterCode)) return known;

  const auto& master = player.world.masters.Get<CharacterMasterVO>(characterMasterCode);
  for (const std::string& costume : {master.costume_master_code, DefaultChibiCostume(player.world.masters, master)}) {
    // Costumes that come with the character are not marked as new, though the character is.
    if (!costume.empty()) AddPossession(player, Category::COSTUME, costume).isNew = false;
  }
  auto& characters = player.State<CharactersState>().characters;
  return characters.emplace_back(MakeShared<CharacterVO>(CharacterVO{
      .id = characters.empty() ? 1 : characters.back()->id + 1,
      .character_master_code = master.code,
      .rank = 1,
      .rank_cap = master.base_rank,
      .costume_master_code = master.costume_master_code,
      .acquired_at = static_cast<int>(player.world.now),
      .is_new = 1,
  }));
}

// Each parameter is computed from scratch with its gain on top, so calling this twice adds nothing
// twice.
void UpdateParameters(const Masters& masters, CardVO& card) {
  const auto& master = masters.Get<CardMasterVO>(card.card_master_code);
  // The awakened cap is used whether or not the card is awake. A card that is not awake climbs the
  // same line and just stops earlier, at level_cap, so awakening alone changes no parameter.
  const auto atLevel = [&](int min, int max) { return ParameterAt(card.level, master.awake_level_cap, min, max); };
  card.parameter_a = atLevel(master.parameter_a_min, master.parameter_a_max) + card.parameter_a_gain;
  card.parameter_b = atLevel(master.parameter_b_min, master.parameter_b_max) + card.parameter_b_gain;
  card.parameter_c = atLevel(master.parameter_c_min, master.parameter_c_max) + card.parameter_c_gain;
}

int AddCardExp(const Masters& masters, CardVO& card, int exp) {
  const auto& master = masters.Get<CardMasterVO>(card.card_master_code);
  const int cap = card.is_awake ? master.awake_level_cap : master.level_cap;
  const int gained = GainSteps<CardLevelMasterVO>(masters, card.level, card.level_exp, cap, exp);
  // The level may have moved, and the parameters would otherwise remain those of the old one.
  UpdateParameters(masters, card);
  return gained;
}

// Unlike a card's cap, this one is stored with the character itself and begins as the master's
// base_rank.
int AddCharacterExp(const Masters& masters, CharacterVO& character, int exp) {
  return GainSteps<CharacterRankMasterVO>(masters, character.rank, character.rank_exp, character.rank_cap, exp);
}

DeckCostumeVO DeckCostumes(Player& player, const CardVO& card) {
  const std::string& character = OwnedCharacter(player, card.character_id)->character_master_code;
  DeckCostumeVO costumes;
  for (const auto& costume : player.world.masters.All<CostumeMasterVO>()) {
    if (costume.character_master_code != character || costume.set_type != CHIBI_COSTUME) continue;
    costumes.costume_master_codes.push_back(costume.code);
    // The card's own default costume may be worn without being among the player's possessions; the
    // others must be owned.
    if (costume.code == card.default_deck_costume_master_code || Owns(player, Category::COSTUME, costume.code))
      costumes.user_costume_master_codes.push_back(costume.code);
  }
  return costumes;
}

void PutCards(Player& player, DeckVO& deck, const PutDeckVO& sent) {
  std::set<int64_t> placed;
  for (size_t position = 0; position < SENT_CARDS.size(); ++position) {
    // A position that was not sent counts as empty, so every call sets all five positions and
    // keeps none of the old ones.
    const PutCardVO slot = sent.*SENT_CARDS[position] ? *(sent.*SENT_CARDS[position]) : PutCardVO{};
    if (slot.card_id != 0) {
      // OwnedCard refuses an unknown card here, before its costumes are looked at.
      const auto wearable = DeckCostumes(player, *OwnedCard(player, slot.card_id)).user_costume_master_codes;
      // The insertion reports false when the id is already in the set. Empty positions never get
      // here, so several of them are no duplicates.
      Require(placed.insert(slot.card_id).second, "A card can be in a team only once.");
      Require(slot.costume_master_code.empty() || std::ranges::count(wearable, slot.costume_master_code) > 0,
              "You have no such costume.");
    }
    deck.*DECK_CARDS[position] = slot.card_id;
    // An empty code is stored as it is, meaning that no costume was chosen. A costume sent for an
    // empty position is dropped.
    deck.*DECK_COSTUMES[position] = slot.card_id != 0 ? slot.costume_master_code : "";
  }
}

}  // namespace tunora::local
