/*
 * Plays the game from its start through the title screen against a local server, and checks both
 * what the player sees and what the server was asked. A journey runs one or more Play calls, whose
 * lambdas act inside the running game; what one Play leaves on the server and the device is there
 * for the next. Between them, a journey clears the record of calls, moves the date or sets server
 * conditions, so the order of these steps decides what the checks count.
 */
#include "engine/device/device.h"
#include "engine/device/recording_device.h"
#include "engine/format/date_time.h"
#include "engine/platform/screen.h"
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "screens/home/loading/loading_page.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/song_select.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

using local::LocalServer;
using testing::HasSubstr;

// Its calls show how often the packs were fetched, and stalling it holds the game at the download.
constexpr char UI_PACK[] = "/out_game/out_game_ui.orvex3d";

std::string UserName() { return Proxy<UserProxy>().LoginInfo()->User()->Name(); }

// Fit to be passed to Play, which hands its answer back to the journey. A list that is null counts
// as no bonus.
bool ReachHomeAndTellOfBonus(Player& player) {
  ReachHome(player);
  const auto& bonuses = Proxy<LoginBonusProxy>().LoginBonusList();
  return bonuses && bonuses->IsExist();
}

// Counts from the last ClearCalls on, so clear the calls before the start that is to be measured.
int CountDownloads(LocalServer& server) {
  return static_cast<int>(
      std::ranges::count_if(server.Calls(), [](auto& call) { return call.path.starts_with("/cdn"); }));
}

// The menu may be open already, as after a tap on MenuButton, so the button is tapped only when
// TitleMenu is out of sight.
void OpenTitleMenuEntry(Player& player, const std::string& entry) {
  if (!Player::Sees("TitleMenu")) player.Tap("MenuButton");
  player.Tap("TitleMenu/" + entry);
}

JOURNEY(title, a_new_player_agrees_is_named_and_comes_back) {
  Play([](Player& player) {
    player.WaitFor("Studio");
    player.Shot("studio");
    player.WaitFor("Publisher");
    player.Shot("publisher");
    player.WaitFor("MenuButton");
    player.Shot("title");
    // No account exists before the agreement, so a dash stands in the ID's place.
    EXPECT_EQ(player.TextOf("Id"), "ID -");

    player.Tap("StartButton");
    // Declining leaves the player at the title, where the next start has to ask again.
    player.Tap("Agreement/Decline");
    player.WaitUntilGone("Agreement");
    player.Tap("StartButton");
    player.WaitFor("Agreement/First");
    player.Shot("agreement");
    player.Tap("ReadTerms");
    player.WaitFor("WebViewDialog");
    player.Shot("terms");
    player.Tap("WebViewDialog/CloseButton");
    player.Tap("Agreement/Agree");

    // Agreeing leads through the loading and back to the title; it takes a second tap on
    // StartButton to be asked for a name.
    player.WaitFor("Loading");
    player.WaitForScene("Title");
    ReachTitle(player);
    player.Tap("StartButton");
    // The field has the focus as the dialog opens: the first keys go into it.
    player.WaitFor("UserNameRegister/NameField");
    player.WaitFor("Bar/Field");
    // A name of blanks alone must keep Ok covered.
    player.Type("   ");
    player.WaitUntilGone("Bar/Field");
    player.WaitFor("Ok/DisableCover");
    // This one gets past the cover on Ok and is refused after the tap, with a message.
    Enter(player, "NameField", "Admin");
    player.Tap("UserNameRegister/Ok");
    player.WaitForText("That name cannot be used.");
    player.Shot("name_refused");
    player.Tap("NameError/Ok");
    // 14 characters, of which the first 12 are kept: "Championship15" becomes "Championship", as
    // the check at home shows.
    Enter(player, "NameField", "Championship15");
    player.Shot("name");
    player.Tap("UserNameRegister/Ok");
    player.WaitUntilGone("UserNameRegister");
    EXPECT_TRUE(ReachHomeAndTellOfBonus(player));
    EXPECT_EQ(UserName(), "Championship");
    EXPECT_FALSE(RootProxy::IsTutorial());
  });

  // The second start falls on the same day with everything downloaded: no new bonus and no call to
  // the packs' path. A day later the bonus is back.
  Server().ClearCalls();
  EXPECT_FALSE(Play(ReachHomeAndTellOfBonus));
  EXPECT_EQ(CountDownloads(Server()), 0);
  AdvanceDate(TimeSpan::DAY);
  EXPECT_TRUE(Play(ReachHomeAndTellOfBonus));
}

JOURNEY(title, a_name_that_the_server_takes_leads_on_without_another_tap) {
  Play([](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    player.Tap("Agreement/Agree");
    player.WaitFor("Loading");
    player.WaitForScene("Title");
    ReachTitle(player);
    player.Tap("StartButton");
    Enter(player, "UserNameRegister/NameField", "Robin");
    player.Tap("UserNameRegister/Ok");
    // Nothing is tapped between Ok and this wait, so the accepted name alone must bring the
    // loading.
    player.WaitForScene("Loading");
    EXPECT_EQ(UserName(), "Robin");
  });
}

JOURNEY(title, the_menu_shows_news_and_clears_the_cache) {
  // Makes the player and fills the cache. The calls are cleared next, so that the counts at the
  // end cover just what the cache clear made the game fetch again.
  Play(ReachHome);
  Server().ClearCalls();
  Play([](Player& player) {
    ReachTitle(player);
    player.PressBack();
    player.WaitForText("Quit Tunora?");
    player.Shot("quit");
    player.Tap("SystemDialog/No");
    player.Tap("MenuButton");
    player.Shot("menu");
    OpenTitleMenuEntry(player, "News");
    player.WaitFor("AnnounceDialog");
    player.Shot("news");
    player.Tap("AnnounceDialog/CloseButton");

    OpenTitleMenuEntry(player, "CacheClear");
    player.Tap("CacheClearView/Cancel");
    player.WaitUntilGone("CacheClearView");
    // Cancelling must leave the downloaded files where they are.
    EXPECT_TRUE(std::filesystem::exists(Root::Get().Proxy().DownloadsPath() + "/common"));
    OpenTitleMenuEntry(player, "CacheClear");
    player.WaitFor("CacheClearView");
    player.Shot("cache_clear");
    player.Tap("CacheClearView/Clear");
    // The clear leaves the title; waiting for its button to go keeps ReachHome from starting on
    // the old screen.
    player.WaitUntilGone("MenuButton");
    ReachHome(player);
    EXPECT_EQ(UserName(), PLAYER_NAME);
  });
  // Exactly one: none would mean that the clear kept the pack, two that it was fetched twice.
  EXPECT_EQ(Server().Calls(UI_PACK).size(), 1u);
  EXPECT_THAT(Server().Calls("/api/masters/card_masters"), testing::SizeIs(1));
}

// The cache clear deletes what comes again from the server: the packs and the master tables. What the player has
// seen, such as a first guide, stays seen.
JOURNEY(title, clearing_the_cache_keeps_the_guides_that_were_seen) {
  // The first visit to the order page, so that its guide counts as seen before the cache is
  // cleared.
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
  });
  Server().ClearCalls();
  Play([](Player& player) {
    ReachTitle(player);
    OpenTitleMenuEntry(player, "CacheClear");
    player.Tap("CacheClearView/Clear");
    player.WaitUntilGone("MenuButton");
    ReachSongList(player);
    player.Tap("ButtonDecide");
    player.WaitFor("Challenge");
    // A first visit's guide would come once the page's pictures are in, which the screen's standing still waits for.
    player.Settle();
    EXPECT_FALSE(player.Sees("Guide")) << "the guide to boosts";
    player.ShotAsItIs("order_after_cache_clear");
  });
  EXPECT_EQ(Server().Calls(UI_PACK).size(), 1u);
  EXPECT_THAT(Server().Calls("/api/masters/card_masters"), testing::SizeIs(1));
}

JOURNEY(title, the_character_pages_turn_during_the_download) {
  // Holds the download open, so that the loading page stays up for all the turns and drags below.
  Server().StallNext(UI_PACK);
  Play([](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    player.Tap("Agreement/Agree");
    player.WaitFor("LoadingManager/Bar");
    LoadingPage& pages = *player.WaitFor("LoadingPage")->GetComponent<LoadingPage>();
    player.Shot("download");

    // Read before the first tap, so that the second can follow while the slide runs.
    const Vec2 arrow = player.PointOf("LeftArrow");
    player.TapAt(arrow);
    player.TapAt(arrow);  // ignored: the first slide still runs
    player.Shot("last_page");
    // The pages count from 0 to 8, and one step left from page 0 wraps round to 8. Had the second
    // tap counted too, this would be 7.
    EXPECT_EQ(pages.PageIndex(), 8);
    EXPECT_EQ(pages.GlobalPos(), pages.GetGlobalPos(8));
    // Each drag starts from the page where the last one ended. 25 to the left is too short and
    // falls back to 8; 60 turns one page, from 8 round to 0; 900 still turns just one, from 0 to
    // 1.
    for (const auto& [distance, page] : {std::pair{-25.0f, 8}, {-60.0f, 0}, {-900.0f, 1}}) {
      player.DragAt({Screen::Size().x - 280, 400}, {distance, 0});
      // Waits for the position as well as the index, since input during a slide is ignored and the
      // next drag would be lost.
      player.WaitUntil(fmt::format("page {} at rest", page),
                       [&] { return pages.PageIndex() == page && pages.GlobalPos() == pages.GetGlobalPos(page); });
      EXPECT_EQ(pages.PageIndex(), page);
      EXPECT_EQ(pages.GlobalPos(), pages.GetGlobalPos(page));
    }
    player.Wait(15);  // the pages turn by themselves 15 s after the last touch
    EXPECT_EQ(pages.PageIndex(), 2);
  });
}

JOURNEY(title, maintenance_and_a_dead_server_keep_the_player_out) {
  // Makes the account first, so that StartButton meets the maintenance and not the agreement.
  Play(ReachHome);
  Server().SetCondition(&local::Conditions::maintenance, "We are restringing the servers.");
  Play([](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    player.WaitForText("closed for maintenance");
    player.Tap("SystemDialog/Ok");
    // The notice set on the server comes in a popup of its own, after the dialog is answered.
    player.WaitForText("restringing");
    player.Shot("maintenance");
    player.Tap("MaintenancePopup/ShowInfo");
    player.Tap("WebViewDialog/CloseButton");
    player.Tap("MaintenancePopup/CloseButton");
    EXPECT_EQ(CurrentScene(), "Title");
  });

  // An empty notice ends the maintenance, so that the stopped server is all that stands in the
  // way.
  Server().SetCondition(&local::Conditions::maintenance, "");
  StopServer();
  Play([](Player& player) {
    player.WaitForText("could not be reached");
    player.Shot("server_down");
    // The server is back before OK is tapped, so that the new attempt finds it.
    player.StartServer();
    player.Tap("SystemDialog/Ok");
    ReachHome(player);
  });
}

JOURNEY(title, an_update_gives_the_store_address_once_when_no_browser_opens_it_and_waits_at_the_title) {
  // The status that the lessons end on, so that the new player reaches home without them.
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    SettleAtHome(player);
    RecordingDevice& device = RecordingDevice::Current();
    device.hasBrowser = false;
    const std::string store = player.OnServer([](LocalServer& server) {
      // Above the game's own version, so that requests from here on are answered with the update.
      server.SetCondition(&local::Conditions::requiredClientVersion, "99.0.0");
      return server.Address() + "/web/store";
    });
    const auto dialogs = [] { return Sight::FindAll("SystemDialog").size(); };
    // Answers the one dialog there is, and waits until it has closed.
    const auto answer = [&player, &dialogs] {
      // A failed ASSERT leaves this lambda only; the journey goes on after it.
      ASSERT_EQ(dialogs(), 1u);
      // Holds this very dialog: the next one has the same name and may open at once, so waiting
      // for the name to go could miss the closing. The reference turns null if the dialog is
      // destroyed.
      const Ref<GameObject> dialog = Sight::FindAll("SystemDialog").front();
      player.Tap("SystemDialog/Ok");
      player.WaitUntil("the dialog to close", [&dialog] { return !dialog || !dialog->IsActiveInHierarchy(); });
    };

    // The next request is told of the update: the player is shown it, then the store's address.
    player.Tap("Left/PresentBox");
    player.WaitForText("newer version of Tunora");
    player.Shot("update_required");
    answer();
    player.WaitForText("No browser could open");
    player.Shot("update_store_address");
    EXPECT_TRUE(Player::SeesText(store));
    answer();

    // At the title the server asks again, after every OK: the same dialog, and no second address box.
    for (int time = 0; time < 2; ++time) {
      player.WaitForText("newer version of Tunora");
      // Gives a second address box the time to appear before the check that there is none.
      player.Settle();
      EXPECT_EQ(CurrentScene(), "Title");
      EXPECT_FALSE(Player::SeesText("No browser could open"));
      if (time == 0) player.ShotAsItIs("update_again_at_the_title");
      answer();
    }
    EXPECT_THAT(device.openedUrls, testing::IsEmpty());

    // Where a browser opens it, the store's page goes there.
    device.hasBrowser = true;
    player.WaitForText("newer version of Tunora");
    player.Settle();
    answer();
    // The dialog returns even after the store's page has opened, and the address was opened once.
    player.WaitForText("newer version of Tunora");
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(store));
    player.OnServer(
        [](LocalServer& server) { server.SetCondition(&local::Conditions::requiredClientVersion, "1.0.0"); });
  });
}

JOURNEY(title, an_account_moves_to_another_device) {
  Play(ReachHome);
  const std::string code = Play({.firstScene = "MenuGallery"}, [](Player& player) {
    const auto openTransfer = [&] {
      if (!Player::Sees("MenuDialog")) player.Tap("MenuButton");
      player.Tap("Inheritance");
    };
    openTransfer();
    // Seven characters without the blanks around them, nine with them: the refusal shows that
    // outer blanks do not count. "eight888" below has exactly the eight needed.
    Enter(player, "SettingPassword/Password", " seven77 ");
    player.ShotAsItIs("transfer_password");
    player.Tap("SettingPassword/Ok");
    player.WaitForText("at least 8");
    player.Tap("Error/Ok");
    Enter(player, "SettingPassword/Password", "eight888");
    player.Tap("SettingPassword/Ok");
    player.Tap("Confirmation/Copy");
    player.Tap("Copied/Ok");
    player.Shot("transfer_code");
    const std::string code = player.TextOf("Confirmation/Code");
    EXPECT_THAT(Device::Current().ClipboardText(), testing::AllOf(HasSubstr(code), HasSubstr("eight888")));
    player.Tap("Confirmation/Done");
    player.WaitUntilGone("InheritanceSettingManager");

    // With a code already set, the same entry shows that code instead of asking for a first
    // password.
    openTransfer();
    EXPECT_EQ(player.TextOf("ResetPassword/Code"), code);
    player.Shot("transfer_reset");
    return code;
  });

  // Another device name starts without the first device's account, while the server still knows
  // it.
  Play({.device = "new device"}, [&](Player& player) {
    ReachTitle(player);
    OpenTitleMenuEntry(player, "Transfer");
    Enter(player, "Input/Code", code);
    player.Tap("Input/Ok");
    player.WaitForText("enter both");
    player.Tap("Error/Ok");
    // The code stays in its field after an error, so only the password is entered again.
    Enter(player, "Input/Password", "a wrong one");
    player.Tap("Input/Ok");
    player.WaitForText("password is wrong");
    player.Tap("Error/Ok");
    Enter(player, "Input/Password", "eight888");
    player.ShotAsItIs("transfer");
    player.Tap("Input/Ok");
    player.WaitFor("Success");
    player.Shot("transferred");
    player.Tap("Success/Ok");
    player.WaitUntilGone("InheritanceManager");
    ReachHome(player);
    EXPECT_EQ(UserName(), PLAYER_NAME);
  });
  // The one call is from the first device's own start.
  EXPECT_THAT(Server().Calls("/api/tutorials"), testing::SizeIs(1)) << "the new device is not asked for a name";
}

// The check's answer, a refusal here, finds no page to hide the loading view for; the show goes all the same.
JOURNEY(title, a_transfer_page_that_goes_while_its_code_is_checked_leaves_no_loading_view_behind) {
  Play({.device = "new device"}, [](Player& player) {
    ReachTitle(player);
    OpenTitleMenuEntry(player, "Transfer");
    Enter(player, "Input/Code", "0000000000");
    Enter(player, "Input/Password", "eight888");
    // Set before the tap, so that the answer cannot arrive while the page still exists.
    player.OnServer([](LocalServer& server) { server.StallNext("/api/transfer/change"); });
    player.Tap("Input/Ok");
    // The request must have reached the server before the page is destroyed, or there would be no
    // answer left to arrive late.
    player.WaitUntil("the code to be checked", [&player] {
      return player.OnServer([](LocalServer& server) { return server.StalledCount() > 0; });
    });
    // Without this, the last wait would pass even if the loading view had never been shown.
    ASSERT_TRUE(Root::Get().IsLoadingViewShowing());
    player.WaitFor("InheritanceManager")->Destroy();
    player.OnServer([](LocalServer& server) { server.ReleaseStalled(); });
    player.WaitUntil("the loading view to go", [] { return !Root::Get().IsLoadingViewShowing(); });
  });
}

}  // namespace
}  // namespace tunora::journey
