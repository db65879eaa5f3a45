/*
 * Edits decks on the order page and follows the edits to the server, which is to receive them on
 * the way back to Home and not before. Saves are counted on the local server and compared with a
 * number taken before the first edit. What the first Play chose is handed to a second one, which
 * checks that the decks loaded afresh hold the same card and costume. A further journey strips the
 * skills from the card table and looks at the texts that remain.
 */
#include "local_server/core/world.h"
#include "local_server/local_server.h"
#include "local_server/rules/rewards.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/root/root_proxy.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/root/root.h"
#include "server/vo/card_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

/// The chibi figure's school uniform of the first deck's leader.
constexpr char UNIFORM[] = "costume_38_0102_0002";

DeckProxy& Decks() { return Proxy<DeckProxy>(); }

/// The saves of the decks that the server has had: the list of decks is only ever sent with PUT.
int DeckSaves(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    // The projection compares the method of each recorded call, so requests to the same path with
    // another method are left out.
    return static_cast<int>(std::ranges::count(server.Calls("/api/decks"), "PUT", &local::Request::method));
  });
}

// A negative distance drags to the left and brings the next deck; a positive one goes back.
void SwipeDecks(Player& player, float distance) {
  player.DragAt({700, 300}, {distance, 0});
  player.Settle();
}

void LeaveForHome(Player& player) {
  // Two screens lie on the way: the order page, then the song list. Waiting for ButtonDecide keeps
  // the second press from reaching the order page while it is still closing.
  player.PressBack();
  player.WaitFor("ButtonDecide");
  player.PressBack();
  player.WaitForScene("Home");
}

JOURNEY(decks, an_edit_is_saved_once_on_the_way_out_and_an_untouched_deck_not_at_all) {
  const auto edited = Play([](Player& player) {
    ReachSongList(player);
    // The leader's school uniform, which the first deck's figure can then wear.
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& account) { local::Grant(account, {"CostumeMaster", UNIFORM, 1}); });
    });
    OpenOrderPage(player);
    const int before = DeckSaves(player);

    // On to the second deck, back past the first to the last, and round to the first again.
    SwipeDecks(player, -300);
    EXPECT_EQ(Decks().SelectEditableDeckIndex(), 1);
    EXPECT_EQ(player.TextOf("DeckTabs/Cursor"), "2");
    player.ShotAsItIs("second_deck");
    SwipeDecks(player, 300);
    SwipeDecks(player, 300);
    // From index 1 the two swipes lead to 0 and then round to the last deck, DECK_LIMIT - 1.
    EXPECT_EQ(Decks().SelectEditableDeckIndex(), DeckDTO::DECK_LIMIT - 1);
    player.Tap("DeckArrows/RightArrow");
    player.WaitUntil("the first deck again", [] { return Decks().SelectEditableDeckIndex() == 0; });

    player.Tap("CardSlot3");
    const auto pickable = [&] { return player.WaitFor("Grid/Content")->GetComponentsInChildren<SceneCardIcon>(); };
    player.WaitUntil("the cards to pick from", [&] { return !pickable().empty(); });
    player.Shot("card_picker");
    // Another card of the same deck, which changes places with the slot's own; the leader stays, for its costume below.
    const int64_t replaced = Decks().SelectEditableDeck()->CardIds()[2];
    // Index 0 is the leader and index 2 the card of CardSlot3.
    const int64_t leader = Decks().SelectEditableDeck()->CardIds()[0];
    const auto icons = pickable();
    const auto other = std::ranges::find_if(
        icons, [&](const auto& icon) { return icon->CardDTO()->ID() != replaced && icon->CardDTO()->ID() != leader; });
    // Throws because this lambda returns a value, and the ASSERT macros work only in functions
    // that return void.
    if (other == icons.end()) throw std::runtime_error("the deck has no other card");
    const int64_t picked = (*other)->CardDTO()->ID();
    player.TapAt(Sight::CenterOf((*other)->Owner()));
    player.WaitFor("CostumeTab");
    const std::vector<int64_t> ids = Decks().SelectEditableDeck()->CardIds();
    EXPECT_EQ(ids[2], picked);
    // The replaced card must still be in the deck exactly once: a swap neither drops it nor
    // doubles it.
    EXPECT_EQ(std::ranges::count(ids, replaced), 1);

    player.Tap("CostumeTab");
    player.Settle();
    player.Tap("CostumeSlot1");
    player.WaitFor("CostumeDialog");
    player.Settle();
    player.Tap("CostumeDialog/Select");
    player.Shot("costume_chosen");
    player.Tap("CostumeDialog/Ok");
    player.WaitUntilGone("CostumeDialog");
    const std::string costume = Decks().PutDecks().front().putCardDTOs[0].costume_master_code;
    EXPECT_EQ(costume, UNIFORM);
    player.Shot("costume_worn");

    player.Tap("Panel/Detail");
    player.WaitFor("StatusDialog");
    player.Shot("deck_status");
    EXPECT_EQ(player.TextOf("StatusDialog/Sum/Value4"),
              std::to_string(Decks().SelectEditableDeck()->TotalOrderValue()));
    player.PressBack();
    player.WaitUntilGone("StatusDialog");
    EXPECT_EQ(DeckSaves(player), before) << "nothing is sent while the decks are edited";

    LeaveForHome(player);
    // One save covers both edits, the card and the costume, although two screens were left.
    EXPECT_EQ(DeckSaves(player), before + 1);
    const std::string saved = player.OnServer(
        [](local::LocalServer& server) { return SerializeJson(server.Calls("/api/decks").back().payload); });
    EXPECT_THAT(saved, testing::HasSubstr(std::to_string(picked)));
    EXPECT_THAT(saved, testing::HasSubstr(costume));

    // Looked at, swiped and left again: nothing to send.
    ReachSongList(player);
    OpenOrderPage(player);
    // Swiping changes which deck is selected, and that alone must not count as an edit.
    SwipeDecks(player, -300);
    player.Tap("Panel/Detail");
    player.WaitFor("StatusDialog");
    player.PressBack();
    player.WaitUntilGone("StatusDialog");
    LeaveForHome(player);
    EXPECT_EQ(DeckSaves(player), before + 1);
    // Play passes this text on to the second run: the card's id, a space and the costume's code,
    // as in "17 costume_38_0102_0002".
    return std::to_string(picked) + " " + costume;
  });
  Play([&](Player& player) {
    ReachSongList(player);
    // These decks come from a new start, so a match shows that the save was stored and not just
    // sent.
    const PutDeckDTO& first = Decks().PutDecks().front();
    EXPECT_EQ(std::to_string(first.putCardDTOs[2].card_id) + " " + first.putCardDTOs[0].costume_master_code, edited);
  });
}

JOURNEY(decks, cards_without_a_leader_skill_or_a_special_skill_leave_those_texts_empty) {
  std::vector<CardMasterVO> cards;
  // The rows are copied out of the world, changed and set again as a whole table, before Play
  // starts. Every card is changed, so the outcome does not hang on which cards the deck holds.
  Server().WithWorld([&](local::World& world) { cards = world.masters.All<CardMasterVO>(); });
  for (CardMasterVO& card : cards) {
    card.leader_skill_master_code.clear();
    card.special_skill_master_code.clear();
  }
  Server().SetTable(cards);
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    EXPECT_EQ(player.TextOf("Panel/SkillName"), "");
    player.Tap("Panel/Detail");
    player.WaitFor("StatusDialog");
    player.Shot("no_skills");
    for (const char* text : {"Ability", "SpecialName", "SpecialText"}) {
      const auto shown = Sight::FindAll(std::string("StatusDialog/") + text);
      // An empty search result would let the loop below pass without looking at a single text.
      ASSERT_FALSE(shown.empty()) << text;
      for (const auto& panel : shown) EXPECT_EQ(Sight::TextsOf(*panel), "") << text;
    }
    // The support skill was left in the table, so its name must still be shown; a dialog that
    // failed to fill in would not pass.
    EXPECT_NE(player.TextOf("StatusDialog/SupportName"), "");
    player.PressBack();
    player.WaitUntilGone("StatusDialog");
  });
}

}  // namespace
}  // namespace tunora::journey
