#include "scenes/root/root.h"
#include "screens/room/scene/camp_manager.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

/// The downloaded pack that publishes the room's menus and popups, and one of the popups' templates in it.
constexpr char INTERFACE_PACK[] = "in_game/camp/camp_ui.orvex3d";
constexpr char TIPS_TEMPLATE[] = "in_game/camp/ui/camp_tips_menu.prefab";

}  // namespace

// A popup's template in the room's interface pack cannot be read: the room's start-up stops at it, with the error,
// and takes the loading view down instead of leaving it over the room for good; the stored room is not loaded. The
// player is told, and the OK leads to the title rather than leaving them in a room without a way back.
JOURNEY(room, a_popup_template_that_cannot_be_read_ends_the_start_up_with_the_error_and_leads_to_the_title) {
  Play(ReachHome);
  SeedBallMachine(Server(), 1000);
  ServeDamaged(Server(), INTERFACE_PACK, {{TIPS_TEMPLATE, "not a template"}});
  Play([](Player& player) {
    player.ExpectError(TIPS_TEMPLATE);
    player.ExpectError("Null reference: Prefab");
    SettleAtHome(player);
    player.Tap("Bottom/Camp");
    player.WaitForScene("Camp");
    EXPECT_FALSE(Root::Get().IsLoadingViewShowing());
    EXPECT_TRUE(player.Sees("MainMenu/Shop")) << "the interface built before the template stands";
    EXPECT_FALSE(Room()->IsLoaded());
    EXPECT_FALSE(BallMachine()) << "the stored room's pieces are not made";
    player.WaitForText("The room could not be loaded.");
    player.Wait(1);
    EXPECT_TRUE(player.Sees("SystemDialog/Ok"));
    player.Shot("the_room_could_not_be_loaded");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
  });
}

}  // namespace tunora::journey
