#include <set>

#include "engine/format/strings.h"
#include "engine/format/unicode.h"
#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int CHIBI_COSTUME = 2;
constexpr int LONGEST_NAME = 20;
constexpr std::array SENT_CARDS{&PutDeckVO::card_id1, &PutDeckVO::card_id2, &PutDeckVO::card_id3, &PutDeckVO::card_id4,
                                &PutDeckVO::card_id5};

DeckCostumeVO CostumesOf(Player& player, const CardVO& card) {
  const std::string& character = OwnedCharacter(player, card.character_id)->character_master_code;
  DeckCostumeVO costumes;
  for (const auto& costume : player.world.masters.All<CostumeMasterVO>()) {
    if (costume.character_master_code != character || costume.set_type != CHIBI_COSTUME) continue;
    costumes.costume_master_codes.push_back(costume.code);
    if (costume.code == card.default_deck_costume_master_code || Owns(player, Category::COSTUME, costume.code))
      costumes.user_costume_master_codes.push_back(costume.code);
  }
  return costumes;
}

void SaveDeck(Player& player, const PutDeckVO& sent) {
  DeckVO& deck = *OwnedDeck(player, sent.deck_index);
  std::set<int64_t> placed;
  for (size_t position = 0; position < SENT_CARDS.size(); ++position) {
    const PutCardVO slot = sent.*SENT_CARDS[position] ? *(sent.*SENT_CARDS[position]) : PutCardVO{};
    if (slot.card_id != 0) {
      const auto wearable = CostumesOf(player, *OwnedCard(player, slot.card_id)).user_costume_master_codes;
      Require(placed.insert(slot.card_id).second, "A card can be in a team only once.");
      Require(slot.costume_master_code.empty() || std::ranges::count(wearable, slot.costume_master_code) > 0,
              "You have no such costume.");
    }
    deck.*DECK_CARDS[position] = slot.card_id;
    deck.*DECK_COSTUMES[position] = slot.card_id != 0 ? slot.costume_master_code : "";
  }
}

DecksVO SaveDecks(Call& call) {
  Player& player = call.Me();
  const auto sent = call.Payload<PutDecksVO>();
  for (const auto& deck : sent.decks) {
    if (deck) SaveDeck(player, *deck);
  }
  const auto& decks = player.State<DecksState>().decks;
  for (const auto& deck : decks) deck->is_main = deck->deck_index == sent.main_deck_index;
  Require(MainDeck(player)->card_id1 != 0, "The main team needs a leader.");
  Raise(player, Deed{Deed::EDIT_DECK});
  return {decks};
}

RawAnswer Rename(Call& call) {
  const std::string name = Trim(call.Text("name"));
  if (name.empty() || Utf16Length(name) > LONGEST_NAME)
    return {ToJsonText(ChangeNameErrorVO{fmt::format("A team's name has 1 to {} characters.", LONGEST_NAME)})};
  OwnedDeck(call.Me(), call.Int("deck_index"))->name = name;
  return {};
}

DeckCostumeVO ListCostumes(Call& call) { return CostumesOf(call.Me(), *OwnedCard(call.Me(), call.Id("card_id"))); }

const Routes ROUTES{
    Put("/api/decks", SaveDecks),
    Put("/api/decks/change_name", Rename),
    Get("/api/cards/deck_costume", ListCostumes),
};

}  // namespace

}  // namespace tunora::local
