/*
 * Follows players from the LackAP dialog through drinks or gems to fresh action points, and in two
 * journeys on into the song. Those two empty the account on the local server in one Play and act
 * in a second, where asking for a song meets the shortage. The last raises the dialog by an event
 * instead.
 */
#include "local_server/local_server.h"
#include "local_server/rules/user.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/feature_dialogs/recovery_dialogs.h"
#include "scenes/root/root.h"
#include "scenes/view/base_view.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

// Needs a finished login, as neither pointer is checked; callers fetch the record again for each
// figure.
const UserDTO& User() { return *Proxy<UserProxy>().LoginInfo()->User(); }

void SpendEverything(Player& player) {
  SettleAtHome(player);
  player.OnServer([](local::LocalServer& server) {
    server.WithPlayer([](local::Player& account) {
      // Each payment is the balance just read, so no starting amount is assumed; for gems it
      // counts the free ones.
      local::PayActionPoints(account, local::ActionPoints(account));
      local::PayGems(account, local::PulseGems(account).free_pulse_gem);
    });
  });
}

void AskForAPlay(Player& player) {
  ReachSongList(player);
  OpenOrderPage(player);
  player.Tap("Challenge");
  player.WaitFor("LackAP");
}

void Photograph(Player& player, const std::string& dialog, const std::string& shot) {
  player.WaitFor(dialog);
  player.Shot(shot);
}

JOURNEY(recovery, drinks_pay_for_a_play) {
  Play(SpendEverything);
  Play([](Player& player) {
    AskForAPlay(player);
    Photograph(player, "LackAP", "ap_short");
    player.Tap("ByItems");
    // Three up and one down choose two drinks: 5 held become 3, and 20 action points from none
    // means 10 a drink.
    player.Tap("Choices/Plus");
    player.Tap("Choices/Plus");
    player.Tap("Choices/Plus");
    player.Tap("Choices/Minus");
    Photograph(player, "SelectItems", "ap_items");
    player.Tap("UseChosen");
    Photograph(player, "ItemResult", "ap_items_used");
    EXPECT_EQ(User().CurrentActionPoint(), 20);
    EXPECT_EQ(player.TextOf("UsedItems/Before"), "5");
    EXPECT_EQ(player.TextOf("UsedItems/After"), "3");
    EXPECT_FALSE(player.SeesText("Sports Drink"));
    player.Tap("ItemResult/Ok");
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
  });
}

JOURNEY(recovery, missing_gems_are_bought_on_the_way) {
  Play(SpendEverything);
  Play([](Player& player) {
    AskForAPlay(player);
    player.Tap("ByGems");
    player.Tap("LackGems/Cancel");
    player.Tap("ByGems");
    Photograph(player, "LackGems", "ap_gems_short");
    player.Tap("LackGems/Ok");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.Tap("Success/Ok");
    // Closing the shop leads on to UseGems, without another tap on ByGems.
    player.Tap("ShopDialog/Close");
    player.Tap("UseGems/Ok");
    Photograph(player, "GemResult", "ap_gems_used");
    // Gems fill the points to the rank's maximum, so the expected value comes from the record.
    EXPECT_EQ(User().CurrentActionPoint(), User().UserRankMaster()->ActionPointMax());
    EXPECT_EQ(player.TextOf("PaidGems/After"), "450");
    player.Tap("GemResult/Ok");
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
  });
}

// A view of the song list that finds action points short hands the choice of recovery to the list's own page.
JOURNEY(recovery, the_song_list_offers_the_recoveries_its_views_ask_for) {
  Play([](Player& player) {
    ReachSongList(player);
    // Nothing is spent beforehand here, so the event alone brings the dialog, and ByGems leads to
    // UseGems instead of LackGems.
    player.WaitFor("InfoGroup")->GetComponentInChildren<BaseView>()->DispatchViewEvent(RecoveryEvent::ShowLackAP, 1, 0);
    Photograph(player, "LackAP", "ap_short_song_list");
    EXPECT_TRUE(player.Sees("NoItems"));
    EXPECT_FALSE(player.Sees("NoGems"));
    player.Tap("ByGems");
    player.WaitFor("UseGems");
  });
}

}  // namespace
}  // namespace tunora::journey
