/*
 * Opens the web view dialogs over the gallery scene and at home, and checks their links, their
 * errors and above all that the loading view never outlasts them. CreateManager makes a fresh
 * manager for each dialog, and closing the dialog takes that manager away. The local server
 * supplies the pages and holds back or fails single ones, while the recording device notes which
 * addresses would have gone to a browser. The later journeys close a dialog, or leave its scene,
 * while it is still opening.
 */
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/device/recording_device.h"
#include "scenes/control/scene_base.h"
#include "scenes/root/root.h"
#include "scenes/web_view/web_view_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

using local::LocalServer;

// Waits for the scene first, because the manager is made as a child of the scene's object and goes
// when that goes.
Ref<WebViewManager> CreateManager(Player& player) {
  player.WaitForScene("SceneGallery");
  return Instantiate<WebViewManager>(Resources::Load<Prefab>("UI/Title/web_view_manager"),
                                     player.WaitFor("SceneGallery"));
}

JOURNEY(web_view, scrolls_follows_links_and_shows_an_error) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    // The margin of 600 pixels puts the second link out of view, so it can be tapped only after
    // the drag below. The first link leads off the site, the second stays on it.
    const std::string site = player.OnServer([](LocalServer& server) {
      server.Serve("/long",
                   "<p><a href='https://example.invalid/'>Elsewhere</a><p style='margin-top: 600px'>"
                   "<a href='/web/terms.html'>Onwards</a>");
      return server.Address();
    });
    CreateManager(player)->OpenWebViewDialog("Links", site + "/long");
    player.TapText("Elsewhere");
    EXPECT_THAT(RecordingDevice::Current().openedUrls, testing::ElementsAre("https://example.invalid/"));
    // Without a browser to open it, a box gives the address, and the page stays.
    RecordingDevice::Current().hasBrowser = false;
    player.TapText("Elsewhere");
    player.WaitFor("SystemDialog/Ok");
    EXPECT_TRUE(player.SeesText("https://example.invalid/"));
    player.Shot("no_browser");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
    RecordingDevice::Current().hasBrowser = true;
    // Still the one address from the first tap: without a browser nothing was opened.
    EXPECT_EQ(RecordingDevice::Current().openedUrls.size(), 1u);
    // Brings the lower link into view; it leads to a page of the same site, which opens in the
    // dialog itself.
    player.Drag("WebViewObject", {0, 300});
    player.TapText("Onwards");
    player.WaitForText("Welcome");
    player.ShotAsItIs("web_page");
    player.PressBack();
    player.WaitUntilGone("WebViewManager");

    // With no server the help page can't load, and the dialog has to say so instead of staying
    // empty.
    player.StopServer();
    CreateManager(player)->OpenHelp();
    player.WaitForText("loaded.");
  });
}

JOURNEY(web_view, the_loading_mark_shows_only_while_an_announcement_loads) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    bool isOpen = false;
    CreateManager(player)->OpenAnnounceDialog([&isOpen] { isOpen = true; });
    player.WaitUntil("the dialog open", [&isOpen] { return isOpen; });
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing()) << "the page was there before the dialog had opened";
    player.Shot("announcements");

    player.OnServer([](LocalServer& server) {
      // One tab gets a page that hangs and the other a page that fails, so the mark is seen both
      // while a load waits and after one has gone wrong.
      server.StallNext("/event");
      server.FailNext("/defect", 404);
    });
    player.Tap("ImportantTab");
    player.WaitUntil("the loading mark", [] { return Root::Get().IsLoadingViewShowing(); });
    player.OnServer([](LocalServer& server) { server.ReleaseStalled(); });
    // Announced before the tap that causes it, as the rig has to know of the error by the time it
    // is logged.
    player.ExpectError("OnWebViewHttpError: 404");
    player.Tap("DefectTab");
    player.WaitForText("loaded.");
    // A failed load has to take back its mark just as a finished one does.
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
  });
}

JOURNEY(web_view, a_loading_view_left_see_through_blocks_again_once_it_has_gone) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    const Ref<WebViewManager> manager = CreateManager(player);
    Root& root = Root::Get();
    // As a download page does while its pages may be swiped; a jump can end it before it blocks again.
    root.SetLoadingViewIsBlockRaycast(false);
    // A show that is taken back at once. Its end has to undo the see-through state set above, or
    // the next show would let taps pass.
    root.HoldLoadingView().Release();
    ASSERT_FALSE(root.IsLoadingViewShowing());

    // The next show covers the opening dialog, whose opening its shower waits for.
    root.ShowLoadingView(true, true);
    // The show is taken back only by the dialog's own callback, so the view covers the dialog for
    // as long as it opens.
    manager->OpenAnnounceDialog([&root] { root.ShowLoadingView(false, true); });
    // Two frames in, the dialog is there but still opening, so its button exists and only the
    // loading view can keep a tap from it.
    player.Step(2);
    EXPECT_FALSE(Player::CanTap("AnnounceDialog/CloseButton")) << "a tap went through the loading view";
    player.Settle();
    player.Tap("AnnounceDialog/CloseButton");
    player.WaitUntilGone("WebViewManager");
    EXPECT_FALSE(root.IsLoadingViewShowing());
  });
}

JOURNEY(web_view, a_dialog_closed_while_it_opens_still_tells_its_opener_once) {
  Play({.firstScene = "SceneGallery"}, [](Player& player) {
    using Open = void (*)(WebViewManager&, Action<>);
    // The two dialogs have different openers; the table gives them one shape. The lambdas capture
    // nothing, which is what lets them be plain function pointers.
    const std::pair<const char*, Open> dialogs[] = {
        {"AnnounceDialog", [](WebViewManager& page, Action<> opened) { page.OpenAnnounceDialog(std::move(opened)); }},
        {"WebViewDialog", [](WebViewManager& page, Action<> opened) { page.OpenHelp(std::move(opened)); }},
    };
    for (const auto& [name, open] : dialogs) {
      SCOPED_TRACE(name);
      // A count and not a flag, so that being told twice fails as well as not being told.
      int told = 0;
      open(*CreateManager(player), [&told] { ++told; });
      player.Step(2);
      // Closing must fall into the opening. Had the opener been told already, the check below
      // would prove nothing.
      ASSERT_EQ(told, 0) << "the dialog had opened already";
      player.PressBack();
      player.WaitUntilGone("WebViewManager");
      EXPECT_EQ(told, 1);
      EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
    }
  });
}

JOURNEY(web_view, the_news_opened_at_home_give_back_the_loading_view_when_their_scene_goes_as_they_open) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("Left/Notice");
    player.WaitFor("AnnounceDialog");
    // The news is still opening and holds the view, so the change of scene cuts it off in the
    // middle.
    ASSERT_TRUE(Root::Get().IsLoadingViewShowing());
    SceneBase::SceneControl().ChangeScene("Home", false);
    player.WaitForScene("Home");
    player.WaitUntil("the scene to be shown", [] { return Player::Sees("HomeManager"); });
    player.Wait(1);  // long enough for the news to have finished opening, had they gone on to hold the loading view
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
  });
}

}  // namespace
}  // namespace tunora::journey
