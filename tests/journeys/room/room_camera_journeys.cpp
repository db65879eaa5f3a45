#include "engine/input/raw_input.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

constexpr int FINGER = 7;

}  // namespace

// A finger that moved the camera is let go over the machine: that is the end of the move, not a choice of the
// machine. The next touch ends the move, and its release chooses what lies under it.
JOURNEY(room_camera, a_finger_let_go_while_the_camera_is_moved_chooses_no_object) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), 0);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const Ref<CampCameraManager> camera = RoomPart<CampCameraManager>();
    const Vec2 machine = RoomScreenPoint(BallMachine()->GetObject(), Vec3(-32, 80, 0));
    const auto chosenOnRelease = [&](bool cameraMoved) {
      RawInput::FingerDown(FINGER, machine);
      player.Step();
      camera->SetIsCameraMove(cameraMoved);
      RawInput::FingerUp(FINGER);
      player.Step(2);
      return Room()->ObjectManager()->CurrentObject() == BallMachine();
    };
    EXPECT_FALSE(chosenOnRelease(true)) << "the machine is chosen as the camera's move ends";
    EXPECT_TRUE(chosenOnRelease(false)) << "the machine is not chosen by a touch of its own";
  });
}

}  // namespace tunora::journey
