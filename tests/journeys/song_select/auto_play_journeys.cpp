/*
 * Lets the team play songs by itself and checks who pays for it: first the day's free plays, then
 * tickets, then tickets bought with gems. Each journey sets the day's count on the server between
 * two plays, so the client meets it on its next start. The first journey compares a plain run with
 * a boosted one through the figures that PlayByItself returns, so its plays must keep their order.
 */
#include "local_server/local_server.h"
#include "local_server/rules/items.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

/// The songs are long: an auto play runs them to the end at the speed of the music.
constexpr double A_SONG = 300;

const UserDTO& User() { return *Proxy<UserProxy>().LoginInfo()->User(); }

// Holds balances when taken before a play, and differences when returned from one: points spent
// and gold earned.
struct Figures {
  int actionPoints = 0;
  int gold = 0;
};

/// Starts the play on the order page and lets the team play it; returns what it cost and what it paid.
Figures PlayByItself(Player& player) {
  const Figures before{User().CurrentActionPoint(), User().Gold()};
  player.Tap("Challenge");
  player.WaitForScene("MusicalScene");
  // The cost is taken as soon as the song's scene is up, while the gold is compared only after the
  // results have been left.
  const int cost = before.actionPoints - User().CurrentActionPoint();
  EXPECT_TRUE(Proxy<MusicalProxy>().AutoPlay());
  player.WaitForScene("Result", A_SONG);
  LeaveResults(player);
  player.WaitForScene("MusicSelect");
  // The scene's arrival is not enough: the next OpenOrderPage needs a song list that takes taps.
  player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
  return {cost, User().Gold() - before.gold};
}

// The index counts the Select buttons found, from zero; 1 picks the boost of three in the journey
// below. An index past the last button throws.
void ChooseBoost(Player& player, int rowAfterTheFirst) {
  player.Tap("Boost");
  player.WaitFor("BoostDialog/Select");
  // The row is tapped by its position on the screen, so the dialog must have stopped moving before
  // that is measured.
  player.Settle();
  player.TapAt(Sight::CenterOf(*Sight::FindAll("BoostDialog/Select").at(static_cast<size_t>(rowAfterTheFirst))));
  player.Settle();
  player.Tap("BoostDialog/Ok");
  player.WaitUntilGone("BoostDialog");
}

JOURNEY(auto_play, free_plays_then_tickets_pay_for_it_and_a_boost_costs_and_pays_three_times) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) {
    // One play already counted leaves "2 free" on the order page, so a day has three. The next
    // line pays all tickets but one: of five held, four would go.
    local::PlaysToday(account).autoPlays = 1;
    local::PayItem(account, local::AUTO_TICKET, local::ItemCount(account, local::AUTO_TICKET) - 1);
  });
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    EXPECT_EQ(player.TextOf("AutoSetting/Count"), "Auto: 2 free");
    EXPECT_FALSE(player.Sees("AutoSetting/Exchange"));
    player.Tap("AutoSetting/Switch/On");
    player.WaitFor("AutoBalloon");
    player.Shot("auto_on");
    PlayByItself(player);  // the first clear of the song also meets its first goals

    // The switch keeps its place; the last free play, and then a boost of three on a ticket.
    OpenOrderPage(player);
    EXPECT_EQ(player.TextOf("AutoSetting/Count"), "Auto: 1 free");
    // This run is the measure for the boosted one. The first run's figures are dropped, because
    // its goals may pay extra.
    const Figures single = PlayByItself(player);
    OpenOrderPage(player);
    player.WaitFor("AutoNotice");
    player.Shot("auto_tickets_notice");
    player.Tap("AutoNotice/Ok");
    player.WaitUntilGone("AutoNotice");
    EXPECT_EQ(player.TextOf("AutoSetting/Count"), "×1");
    ChooseBoost(player, 1);
    player.ShotAsItIs("auto_ticket_boosted");
    const Figures tripled = PlayByItself(player);
    EXPECT_EQ(tripled.actionPoints, 3 * single.actionPoints);
    EXPECT_EQ(tripled.gold, 3 * single.gold);
    // Without this, a play that paid nothing would pass the comparison above, as 0 equals 3 × 0.
    EXPECT_GT(single.gold, 0);

    // No ticket left: the play button leads to the ticket shop, where gems buy more.
    OpenOrderPage(player);
    // The notice was answered on the earlier order page and does not come back, even with no
    // tickets left.
    EXPECT_FALSE(player.Sees("AutoNotice"));
    EXPECT_EQ(player.TextOf("AutoSetting/Count"), "×0");
    player.Tap("Challenge");
    player.WaitFor("TicketList");
    player.Settle();
    EXPECT_EQ(player.TextOf("TicketList/Held/Value"), "0");
    player.ShotAsItIs("ticket_shop");
    player.Tap("Product/Buy");
    player.WaitFor("ConfirmTickets");
    player.Shot("ticket_confirm");
    player.Tap("ConfirmTickets/Ok");
    player.WaitUntilGone("ConfirmTickets");
    EXPECT_EQ(player.TextOf("TicketList/Held/Value"), "1");
    player.Tap("TicketList/Close");
    player.WaitUntilGone("TicketList");
    EXPECT_EQ(player.TextOf("AutoSetting/Count"), "×1");
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    EXPECT_TRUE(Proxy<MusicalProxy>().UseAutoTicket());
  });
  // The last song was only started, never finished, so the bought ticket is taken at the start.
  Server().WithPlayer([](local::Player& account) { EXPECT_EQ(local::ItemCount(account, local::AUTO_TICKET), 0); });
}

JOURNEY(auto_play, the_ticket_notice_waits_for_the_boost_guide_to_close) {
  Play(SettleAtHome);
  // Adds whatever is still free to the day's count, so none is left: with 0 played and 3 left it
  // becomes 3.
  Server().WithPlayer(
      [](local::Player& account) { local::PlaysToday(account).autoPlays += local::FreeAutoPlaysLeft(account); });
  Play([](Player& player) {
    ReachSongList(player);
    player.Tap("ButtonDecide");
    player.WaitFor("Guide/Next");
    // Gives the notice time to appear, so that its absence under the open guide means something.
    player.Settle();
    EXPECT_FALSE(player.Sees("AutoNotice"));
    player.Tap("Guide/Next");
    player.WaitUntilGone("Guide");
    player.WaitFor("AutoNotice");
    player.Tap("AutoNotice/Ok");
    player.WaitUntilGone("AutoNotice");
  });
}

}  // namespace
}  // namespace tunora::journey
