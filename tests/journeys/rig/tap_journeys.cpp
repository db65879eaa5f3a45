#include "engine/core/task.h"
#include "foundation/utils/orvex_utils.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

Task HoldTouchOff(double seconds) {
  const OrvexUtils::InputOffHold deaf = OrvexUtils::HoldInputOff();
  co_await Seconds{seconds};
}

}  // namespace

// A tap on a control while the game holds touch off, as a stamp's show does, waits until touch is back and lands
// then, instead of being lost.
JOURNEY(rig, a_tap_while_the_game_holds_touch_off_lands_once_touch_is_back) {
  Play({.firstScene = "KitGallery"}, [](Player& player) {
    player.WaitForText("Kit Gallery");
    player.Settle();
    ASSERT_FALSE(Player::Sees("Songs"));
    StartGlobalTask(HoldTouchOff(0.5));
    player.Step();
    player.Tap("Tab2");
    player.WaitFor("Songs", 1);
  });
}

}  // namespace tunora::journey
