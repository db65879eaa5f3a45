/*
 * Two journeys check what may start a play from the order page. One takes away the whole stock of
 * a boost item after it was chosen and expects the start to lead to a new choice of boost first;
 * the other empties the card slots of one deck and expects the start button to be dead on that
 * deck alone. Both change the account on the local server directly, then enter the screens anew so
 * that the client meets the changed state.
 */
#include "engine/widgets/toggle.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/root/root_proxy.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

/// Back to the home screen and in again, so that the song list, with its boosts, is asked for anew.
void EnterSongListAgain(Player& player) {
  player.PressBack();
  player.WaitFor("InfoGroup/Frame");
  player.PressBack();
  player.WaitForScene("Home");
  player.WaitUntil("the home screen's buttons", [] { return Player::CanTap("MainButtons/Game"); });
  player.Tap("MainButtons/Game");
  player.WaitForScene("MusicSelect");
  player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
}

JOURNEY(order, a_boost_item_that_has_run_out_is_exchanged_for_another_boost_before_the_play) {
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.Tap("Boost");
    player.Tap("ItemTab");
    player.Tap("BoostDialog/Select");
    player.Tap("BoostDialog/Ok");
    player.WaitUntilGone("BoostDialog");
    // The taps above name no item, so the proxy tells which stock the server is to empty.
    const std::string item = Proxy<MusicSelectProxy>().BoostItemCode();
    ASSERT_FALSE(item.empty());
    player.OnServer(
        [](local::LocalServer& server, std::string code) {
          // Paying exactly the count held brings the stock to 0 from any starting amount.
          server.WithPlayer(
              [&](local::Player& account) { local::PayItem(account, code, local::ItemCount(account, code)); });
        },
        item);

    EnterSongListAgain(player);
    OpenOrderPage(player);
    EXPECT_EQ(player.TextOf("Cost/Needs"), "(-0)") << "the chosen item boost is kept";
    player.Tap("Challenge");
    player.WaitForText("none of this boost item left");
    player.Shot("boost_run_out");
    player.TapText("OK");
    player.WaitFor("BoostDialog/Ok");
    player.Shot("boost_again");
    EXPECT_TRUE(Sight::FindAll("ApTab").front()->GetComponent<Toggle>()->IsOn())
        << "with no item boost left, the choice is back on action points";
    player.Tap("BoostDialog/Ok");
    player.WaitUntilGone("BoostDialog");
    // The expected cost is taken from the selected song, not written here as a number: a song that
    // requires 10 points has to read "(-10)".
    const int cost = Proxy<MusicSelectProxy>().PullSelectedMusic()->RequiredActionPoint();
    EXPECT_EQ(player.TextOf("Cost/Needs"), "(-" + std::to_string(cost) + ")");

    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    EXPECT_EQ(Proxy<MusicalProxy>().Magnification(), 1);
  });
}

JOURNEY(order, a_deck_without_a_leader_cannot_start_a_play) {
  Play([](Player& player) {
    ReachHome(player);
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& account) {
        for (const auto card : local::DECK_CARDS) (*account.State<local::DecksState>().decks.at(1)).*card = 0;
      });
    });
  });
  // The deck was emptied in a session that ended at home; this one starts over, so its order page
  // is built from the changed deck.
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    EXPECT_TRUE(Player::CanTap("Challenge"));
    player.Tap("DeckArrows/RightArrow");
    player.Settle();
    EXPECT_FALSE(Player::CanTap("Challenge"));
    player.ShotAsItIs("no_leader");
    // Starting from the neighbouring deck shows that the empty deck held the start back, not the
    // order page as a whole.
    player.Tap("DeckArrows/LeftArrow");
    player.Settle();
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
  });
}

}  // namespace
}  // namespace tunora::journey
