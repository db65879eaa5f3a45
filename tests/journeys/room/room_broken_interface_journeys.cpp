#include "proxies/tips/first_time_tip_proxy.h"
#include "scenes/root/root.h"
#include "screens/room/scene/camp_manager.h"
#include "server/vo/local_master_vo.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

/// The downloaded pack that publishes the room's menus and popups, and one of the popups' templates in it.
constexpr char INTERFACE_PACK[] = "in_game/camp/camp_ui.orvex3d";
constexpr char BROKEN_TEMPLATE[] = "in_game/camp/ui/receive_info_popup.prefab";

}  // namespace

// A popup's template in the room's interface pack cannot be read: the room's start-up stops at it, with the error,
// and takes the loading view down instead of leaving it over the room for good; the stored room is not loaded. The
// player is told, and the OK leads to the title rather than leaving them in a room without a way back.
JOURNEY(room, a_popup_template_that_cannot_be_read_ends_the_start_up_with_the_error_and_leads_to_the_title) {
  Play(ReachHome);
  SeedBallMachine(Server(), 1000);
  ServeDamaged(Server(), INTERFACE_PACK, {{BROKEN_TEMPLATE, "not a template"}});
  Play([](Player& player) {
    player.ExpectError(BROKEN_TEMPLATE);
    player.ExpectError("Null reference: Prefab");
    SettleAtHome(player);
    player.Tap("Bottom/Camp");
    player.WaitForScene("Camp");
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
    EXPECT_TRUE(player.Sees("MainMenu/Shop")) << "the interface built before the template stands";
    EXPECT_FALSE(Room()->IsLoaded());
    EXPECT_FALSE(BallMachine()) << "the stored room's pieces are not made";
    player.WaitForText("The room could not be loaded.");
    player.Settle();
    EXPECT_TRUE(player.Sees("SystemDialog/Ok"));
    player.ShotAsItIs("the_room_could_not_be_loaded");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
  });
}

// The room's first-visit tips wait for the room to stand. A start-up that stops on its error opens none of them over
// or under the error and marks none seen: the next visit of a sound room shows them from the first page.
JOURNEY(room, a_start_up_that_ends_with_the_error_shows_no_tips_and_the_next_visit_shows_them) {
  Play(ReachHome);
  ServeDamaged(Server(), INTERFACE_PACK, {{BROKEN_TEMPLATE, "not a template"}});
  Play([](Player& player) {
    player.ExpectError(BROKEN_TEMPLATE);
    player.ExpectError("Null reference: Prefab");
    SettleAtHome(player);
    ASSERT_TRUE(Proxy<FirstTimeTipProxy>().HasTips(SceneName::Camp));
    player.Tap("Bottom/Camp");
    player.WaitForText("The room could not be loaded.");
    player.Wait(2);  // the tips came half a second after the fade; that none comes shows nothing to wait for
    EXPECT_FALSE(player.Sees("Tip")) << "no tips beside the error";
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    EXPECT_TRUE(Proxy<FirstTimeTipProxy>().HasTips(SceneName::Camp)) << "the tips are still to be seen";
  });
  // The pack mended, as a new version of it.
  ServeDamaged(Server(), INTERFACE_PACK, {});
  std::vector<AssetsMasterVO> downloads;
  Server().WithWorld([&downloads](local::World& world) { downloads = world.masters.All<AssetsMasterVO>(); });
  std::ranges::find(downloads, INTERFACE_PACK, &AssetsMasterVO::code)->version += ".1";
  Server().SetTable(downloads);
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("Bottom/Camp");
    player.WaitForScene("Camp");
    player.WaitForTextOf("Tip/TipTitle", "Your room");
    EXPECT_TRUE(Room()->IsSetupEnd()) << "the tips open over the room once it stands";
    EXPECT_TRUE(player.Sees("MainMenu/Shop"));
    player.WaitForText("1/2");
    player.Shot("first_visit_tips_after_a_failed_start_up");
    player.Tap("Tip/Next");
    player.WaitForText("2/2");
    player.Tap("Tip/Next");
    player.WaitUntil("the tips marked seen", [] { return !Proxy<FirstTimeTipProxy>().HasTips(SceneName::Camp); });
  });
}

}  // namespace tunora::journey
