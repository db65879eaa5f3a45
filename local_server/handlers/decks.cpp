/*
 * Saves the player's teams, renames one, and lists the costumes for a card's place in a team.
 * Saving puts in the cards first, then marks the main team, and checks the leader last, on the
 * result of both.
 */
#include "engine/format/strings.h"
#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int LONGEST_NAME = 20;

DecksVO SaveDecks(Call& call) {
  Player& player = call.Me();
  const auto sent = call.Payload<PutDecksVO>();
  for (const auto& deck : sent.decks) {
    // Missing entries are skipped, and teams that were not sent keep their cards.
    if (deck) PutCards(player, *OwnedDeck(player, deck->deck_index), *deck);
  }
  const auto& decks = player.State<DecksState>().decks;
  // Set on every team, so the former main team loses its mark in the same pass.
  for (const auto& deck : decks) deck->is_main = deck->deck_index == sent.main_deck_index;
  // The teams are already changed in memory here; a refusal keeps them from being saved.
  Require(MainDeck(player)->card_id1 != 0, "The main team needs a leader.");
  Raise(player, Deed{Deed::EDIT_DECK});
  return {decks};
}

RawAnswer Rename(Call& call) {
  const std::string name = Trim(call.Text("name"));
  // A bad name is answered with the text of the error instead of refusing the call; success
  // answers with nothing. The length is checked after trimming, so a name of spaces counts as
  // empty.
  if (name.empty() || IsLongerThan(name, LONGEST_NAME))
    return {ToJsonText(ChangeNameErrorVO{fmt::format("A team's name has 1 to {} characters.", LONGEST_NAME)})};
  if (std::string flaw = CheckShownLetters(name, "name"); !flaw.empty()) return {ToJsonText(ChangeNameErrorVO{flaw})};
  OwnedDeck(call.Me(), call.Int("deck_index"))->name = name;
  return {};
}

DeckCostumeVO ListCostumes(Call& call) { return DeckCostumes(call.Me(), *OwnedCard(call.Me(), call.Id("card_id"))); }

const Routes ROUTES{
    Put("/api/decks", SaveDecks),
    Put("/api/decks/change_name", Rename),
    Get("/api/cards/deck_costume", ListCostumes),
};

}  // namespace

}  // namespace tunora::local
