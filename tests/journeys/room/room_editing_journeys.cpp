/*
 * Plays the editing of a room from the player's side: objects are taken in hand, moved, turned,
 * set, cancelled and put away, and floors and wallpapers are laid. Each journey enters the room
 * once, seeds the local server's player, then enters again, so that the second visit shows the
 * seeded layout. Taps then lead from one handling state to the next, and a journey waits for the
 * new state before it presses on. Results are read in three places: the controls on the screen,
 * the live objects and field of the room, and the count of save calls at the server. That count
 * means something only after ClearCalls, which therefore comes before the steps whose saves are
 * checked.
 */
#include "engine/graphics/camera.h"
#include "engine/input/raw_input.h"
#include "foundation/localization/localization_manager.h"
#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/rooms.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

// These codes serve two ways: Placed compares them with an object's master code, and the storage's
// entries are found by the same code with its first five characters cut off.
constexpr char SOFA[] = "room_12_222010_00";
constexpr char DESK[] = "room_11_100010_00";
constexpr char CLOCK[] = "room_12_330020_00";
constexpr char SAVE[] = "/api/rooms";
/// A trim, above which objects hang on the walls.
constexpr char TRIM[] = "room_13_450030_00";
/// A floor, and a plain wallpaper on which nothing hangs.
constexpr char TILES[] = "room_13_440020_00";
constexpr char CREAM[] = "room_13_450010_00";

// Asks for the manager on every call instead of keeping it, so no reference outlives a room the
// player has left. It needs an open room, as Room() is dereferenced unchecked.
CampObjectManager& Objects() { return *Room()->ObjectManager(); }

// Finds the first object in the room with this code, or null when none is placed, which is how the
// journeys check that something was put away. With two of a kind in the room it can't tell them
// apart; the clock journey searches by cell for that reason.
Ref<CampObject> Placed(const std::string& code) {
  for (const Ref<CampObject>& object : Objects().GetAllCampObject(false))
    if (object->ObjectData() && object->ObjectData()->Master().Code() == code) return object;
  return nullptr;
}

/// Where the middle of a placed object's picture is on the screen.
Vec2 ScreenPointOfObject(const Ref<CampObject>& object) {
  // Needs the room's scene to be up, since front() on an empty list is undefined.
  const Ref<Camera> camera = Sight::FindAll("CampCamera").front()->GetComponent<Camera>();
  // Half the occupied cells, so that the offset below reaches from the object's reference cell to
  // the middle of its footprint.
  const Vec2 h = object->ObjectOccupancySize() / 2.0f;
  // On the floor, a cell along x goes 64 left and 32 up, and a cell along y goes 64 right and 32
  // up; the 20 lifts the point a little further. A footprint of 4 by 2 gives h = (2, 1) and so an
  // offset of (-64, 116). A wall object doesn't use its size: the point is 120 up and 32 to the
  // side it faces.
  const Vec3 offset = object->IsWallObject() ? Vec3(object->FacesLeft() ? -32 : 32, 120, 0)
                                             : Vec3(-64 * h.x + 64 * h.y, 32 * h.x + 32 * h.y + 20, 0);
  const Vec3 screen = camera->WorldToScreenPoint(object->GetTransform().WorldPosition() + offset);
  return {screen.x, screen.y};
}

// The code must be of an object that is placed, because the null that Placed gives otherwise would
// be dereferenced.
Vec2 ScreenPointOfObject(const std::string& code) { return ScreenPointOfObject(Placed(code)); }

/// A sofa at (14, 12), a desk at (10, 16), a clock on the right wall, and a second desk and clock in the storage.
void SeedRoom(local::LocalServer& server) {
  // The possessions come before the layout that uses them. Two desks and two clocks are owned and
  // one of each is placed, which leaves one of each free in the storage.
  server.WithPlayer([](local::Player& me) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, SOFA, 1);
    local::AddPossession(me, local::Category::ROOM_OBJECT, DESK, 2);
    local::AddPossession(me, local::Category::ROOM_OBJECT, CLOCK, 2);
    local::AddPossession(me, local::Category::ROOM_OBJECT, TRIM, 1);
    CampDataVO layout = local::DefaultLayout();
    // The clock below needs a wallpaper on which things can hang, so the trim goes on the first
    // area's wall.
    layout.set_areas.front()->set_wall = MakeShared<CampSetWallVO>(CampSetWallVO{TRIM});
    // The two numbers after the code are the reference cell, the same pair that the journeys
    // compare with ReferenceCellID().
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{SOFA, 14, 12, 0, 0}));
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{DESK, 10, 16, 0, 0}));
    // A y of 24 puts the clock on the right wall, with x as its place along it. The left wall has
    // it the other way round, with x at 24.
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{CLOCK, 20, 24, 0, 0}));
    // Room 1 must already exist, as the result is written through unchecked. The journeys enter
    // the room once before they seed it.
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  });
}

// Counts the PUT calls to the rooms' address. Other calls to the same address don't count as
// saves.
int SavedCalls(Player& player) { return Calls(player, SAVE, "PUT"); }

/// Takes the tiles or the cream wallpaper out of the storage's tab of floors and walls, into hand.
void FromStorage(Player& player, const std::string& code) {
  // The storage may still be open from the last floor or wallpaper, as it comes back after a set.
  // The main menu is used only when the tab can't be tapped.
  if (!Player::CanTap("WarehouseMenu/MainTabs/Tab6")) player.Tap("MainMenu/Warehouse");
  player.WaitFor("WarehouseMenu/MainTabs/Tab6");
  player.Settle();
  player.Tap("WarehouseMenu/MainTabs/Tab6");
  player.Settle();
  // Any code other than the tiles goes to tab 50, so this helper fits just the two codes named
  // above.
  player.Tap(fmt::format("WarehouseMenu/SubCategory/Tab{}", code == TILES ? 40 : 50));
  player.Settle();
  // Cutting five characters drops "room_": "room_13_440020_00" becomes "13_440020_00", and the
  // entry is "room_cntent_13_440020_00". The odd spelling is part of the path and has to stay.
  player.Tap(fmt::format("WarehouseMenu/room_cntent_{}/Set/Button", code.substr(5)));
  // The bar's ImageChange slot shows that the piece is in hand; callers start their drag from that
  // slot.
  player.WaitFor("camp_object_control_menu/Slot/ImageChange");
  player.Settle();
}

}  // namespace

// Follows one sofa through the whole cycle: chosen, carried, dragged, turned, set, then taken
// again and cancelled over an occupied cell. A last visit checks that the set layout came back
// from the server.
JOURNEY(room_editing, a_tap_takes_an_object_in_hand_a_drag_moves_it_turn_turns_once_and_set_saves_once) {
  Play(EnterRoomFromHome);
  SeedRoom(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    // Cleared after the entry, so that the count of saves below covers the editing alone.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.TapAt(ScreenPointOfObject(SOFA));
    WaitForHandling(player, Handling::Chosen);
    player.WaitFor("camp_object_control_menu/Slot/Move");
    player.Settle();
    EXPECT_EQ(Objects().CurrentObject(), Placed(SOFA));
    EXPECT_TRUE(Player::Sees("camp_object_control_menu/Slot/Move"));
    EXPECT_TRUE(Player::Sees("camp_object_control_menu/Slot/Receipt"));
    player.ShotAsItIs("the_sofa_taken_in_hand");

    player.Tap("camp_object_control_menu/Slot/Move");
    WaitForHandling(player, Handling::Carried);
    player.Settle();
    const Vec2 from = ScreenPointOfObject(SOFA);
    player.DragAt(from, {-200, -60}, 0.6);
    // Any cell but the seeded one will do. Where the drag ends depends on the camera, and the
    // checks below read the cell instead of expecting a fixed one.
    player.WaitUntil("the drag to carry the sofa", [] { return Placed(SOFA)->ReferenceCellID() != Vec2(14, 12); });
    player.Shot("the_sofa_dragged");

    const int before = Placed(SOFA)->RotateStateID();
    CampObjectControlMenu& bar = *Room()->CanvasManager()->ObjectControlMenu();
    player.Tap("camp_object_control_menu/Slot/Rotate");
    // Past the bar's hold on its commands for two frames after the press, which would take the presses below for a
    // second one; the hold shows nothing.
    player.Step(2);
    // Waits for the state as well as the new face, so the next press finds the sofa in hand again.
    player.WaitUntil("the turn",
                     [&] { return Placed(SOFA)->RotateStateID() != before && HandlingShown() == Handling::Carried; });
    const int once = Placed(SOFA)->RotateStateID();
    EXPECT_NE(once, before) << "turn turns it";
    // Two presses in quick succession: the second comes while the first holds the bar, so it turns once.
    bar.SetState(static_cast<int>(CampObjectManager::ControlState::STATE_ROTATE));
    player.Step(1);
    bar.SetState(static_cast<int>(CampObjectManager::ControlState::STATE_ROTATE));
    // Time for a second turn, had the second press been taken.
    player.Wait(0.3);
    // With faces A and B, the first turn went from A to B. One more turn gives A, while two would
    // end on B again, so being back at A proves that the second press was dropped.
    EXPECT_NE(Placed(SOFA)->RotateStateID(), once) << "turned once more, not twice";
    EXPECT_EQ(Placed(SOFA)->RotateStateID(), before) << "a sofa has two faces";
    // The cell and the turn as they are about to be set; the cancel further down must bring back
    // these and not the seeded ones.
    const Vec2 cell = Placed(SOFA)->ReferenceCellID();
    const int turned = Placed(SOFA)->RotateStateID();
    player.ShotAsItIs("the_sofa_turned");
    player.Tap("camp_object_control_menu/Slot/Set");
    WaitForHandling(player, Handling::Nothing);
    player.WaitUntil("the layout is saved", [&] { return SavedCalls(player) >= 1; });
    player.Wait(1);  // time for a second save, had there been one
    EXPECT_EQ(SavedCalls(player), 1) << "one save for one set";
    player.ShotAsItIs("the_sofa_set");

    // Taken again and moved onto the desk: red, set disabled, and the alert says why; cancel puts it back as it was.
    player.TapAt(ScreenPointOfObject(SOFA));
    WaitForHandling(player, Handling::Chosen);
    player.Tap("camp_object_control_menu/Slot/Move");
    WaitForHandling(player, Handling::Carried);
    // Moved by the manager instead of a drag, to land exactly on the desk's seeded cell. The sofa
    // must already be carried.
    Objects().MoveObject({10, 16}, true);
    player.WaitFor("camp_object_control_menu/Slot/Set/Disable");
    player.Settle();
    EXPECT_TRUE(PieceInHandRefused());
    player.ShotAsItIs("the_sofa_over_the_desk");
    player.Tap("camp_object_control_menu/Slot/Cancel");
    WaitForHandling(player, Handling::Nothing);
    player.Settle();
    EXPECT_FALSE(Objects().CurrentObject());
    EXPECT_EQ(Placed(SOFA)->ReferenceCellID(), cell) << "cancel restores the cell";
    EXPECT_EQ(Placed(SOFA)->RotateStateID(), turned) << "and the turn";
    const Vec2 size = Placed(SOFA)->ObjectOccupancySize();
    // True means that the cells are taken. Cancel has to claim them again as well as move the
    // picture back, or another object could be set on the same place.
    EXPECT_TRUE(Room()->FieldManager()->CheckOccupancyCell(cell.x, cell.y, size.x, size.y))
        << "the sofa holds its cells again";
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    // ASSERT leaves this lambda on failure, so the lines below never dereference a missing sofa.
    ASSERT_TRUE(Placed(SOFA));
    EXPECT_NE(Placed(SOFA)->ReferenceCellID(), Vec2(14, 12)) << "left and back, the room is as it was set";
    player.ShotAsItIs("the_layout_after_coming_back");
  });
}

// With the sofa in hand, a tap on the desk puts the sofa back as it stood and takes the desk, without a second tap
// and without the room's menu showing in between.
JOURNEY(room_editing, a_tap_on_another_object_puts_the_first_back_and_takes_the_other) {
  Play(EnterRoomFromHome);
  SeedRoom(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.TapAt(ScreenPointOfObject(SOFA));
    WaitForHandling(player, Handling::Chosen);
    player.Settle();
    const Vec2 sofaCell = Placed(SOFA)->ReferenceCellID();
    const Vec2 sofaSize = Placed(SOFA)->ObjectOccupancySize();

    constexpr int FINGER = 7;
    // Pressed and lifted by hand with one frame between, so that the watch for the menu begins
    // straight after the lift.
    RawInput::FingerDown(FINGER, ScreenPointOfObject(DESK));
    player.Step();
    RawInput::FingerUp(FINGER);
    bool menuShown = false;
    player.WaitUntil("the desk in hand", [&] {
      // Looked at on each poll and kept once true: the menu could show for a moment and be gone
      // again by the time the desk is in hand, which a single check at the end would miss.
      menuShown = menuShown || Player::Sees("MainMenu/Shop");
      return Objects().CurrentObject() == Placed(DESK) && HandlingShown() == Handling::Chosen;
    });
    player.WaitFor("camp_object_control_menu/Slot/Move");
    player.Settle();
    EXPECT_FALSE(menuShown) << "the room's menu stays hidden in between";
    EXPECT_TRUE(Player::Sees("camp_object_control_menu/Slot/Move")) << "the bar is open for the desk";
    EXPECT_EQ(Placed(SOFA)->ReferenceCellID(), sofaCell) << "the sofa stands where it stood";
    // The sofa's picture could be back in place while its cells were left free, so the field is
    // asked separately.
    EXPECT_TRUE(Room()->FieldManager()->CheckOccupancyCell(sofaCell.x, sofaCell.y, sofaSize.x, sofaSize.y))
        << "and holds its cells";
    player.ShotAsItIs("the_desk_taken_after_the_sofa");

    // The tap that took the desk is spent: tapped again, the desk is put back, and the room takes nothing by itself.
    player.TapAt(ScreenPointOfObject(DESK));
    WaitForHandling(player, Handling::Nothing);
    player.Settle();
    EXPECT_EQ(HandlingShown(), Handling::Nothing) << "the desk's tap taken a second time";
  });
}

// Puts the desk away by its own popup, then the rest of the floor by the storage's boxes, and
// counts the saves of each separately.
JOURNEY(room_editing, one_object_is_put_away_with_its_word_and_all_by_the_boxes_with_one_save) {
  Play(EnterRoomFromHome);
  SeedRoom(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.TapAt(ScreenPointOfObject(DESK));
    WaitForHandling(player, Handling::Chosen);
    player.Tap("camp_object_control_menu/Slot/Receipt");
    player.WaitFor("receipt_popup/Ok");
    player.WaitForTextOf("receipt_popup/Said",
                         LocalizationManager::GetText("camp_receipt_popup/description", "Study Desk"));
    player.Shot("the_desk_put_away");
    player.Tap("receipt_popup/Ok");
    player.WaitUntil("the layout is saved", [&] { return SavedCalls(player) == 1; });
    EXPECT_FALSE(Placed(DESK));
    const Shared<CampObjectData> desk = Objects().GetCampObjectData(DESK);
    // The room held one desk, so after it is put away none is in use, though two are still owned.
    EXPECT_EQ(desk->roomObjectUseQuantity, 0);

    // All: the floor box only leaves the clock on its wall.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("MainMenu/Warehouse");
    player.WaitFor("WarehouseMenu/ReceiptAll");
    player.Settle();
    player.Tap("WarehouseMenu/ReceiptAll");
    player.WaitFor("all_receipt_popup/Buttons/Yes");
    player.Settle();
    // Both boxes start ticked, so these taps untick them. The next tap on the floor box then
    // leaves the floor ticked and the wall not.
    player.Tap("all_receipt_popup/Boxes/Wall");
    player.Tap("all_receipt_popup/Boxes/Floor");
    // The Modal lies over the Yes button while no box is ticked, and goes as soon as one is.
    EXPECT_TRUE(Player::Sees("all_receipt_popup/Buttons/Yes/Modal")) << "nothing ticked, nothing to put away";
    player.ShotAsItIs("nothing_ticked");
    player.Tap("all_receipt_popup/Boxes/Floor");
    EXPECT_FALSE(Player::Sees("all_receipt_popup/Buttons/Yes/Modal"));
    player.ShotAsItIs("the_floor_box_ticked");
    player.Tap("all_receipt_popup/Buttons/Yes");
    // The sofa is the last floor object left, as the desk was put away above.
    player.WaitUntil("the sofa is away", [] { return !Placed(SOFA); });
    player.WaitUntil("the layout is saved", [&] { return SavedCalls(player) >= 1; });
    player.Wait(1);  // time for a second save, had there been one
    EXPECT_EQ(SavedCalls(player), 1) << "one save for all";
    EXPECT_TRUE(Placed(CLOCK)) << "wall objects stay";
    player.ShotAsItIs("the_floor_put_away");
  });
}

// A one-wide piece from the far end of the left wall goes back there when its move is cancelled, and the right wall's
// last place stays free. The sample's rooms have their door there, so the wall is opened for the piece.
JOURNEY(room_editing, a_clock_from_the_far_end_of_the_left_wall_goes_back_there_on_cancel) {
  Play(EnterRoomFromHome);
  SeedRoom(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampFieldManager& field = *Room()->FieldManager();
    // The wall piece at place 23 of the left wall, where false stands for left, must be active
    // before the clock can hang there.
    field.GetWall(false, 23)->SetActive(true);
    player.Tap("MainMenu/Warehouse");
    player.WaitFor("WarehouseMenu/MainTabs/Tab5");
    player.Settle();
    player.Tap("WarehouseMenu/MainTabs/Tab5");
    player.Settle();
    // An object taken from the storage is carried at once, without first being chosen.
    player.Tap(fmt::format("WarehouseMenu/room_cntent_{}/Set/Button", std::string(CLOCK).substr(5)));
    WaitForHandling(player, Handling::Carried);
    const Ref<CampObject> clock = Objects().CurrentObject();
    ASSERT_TRUE(clock);
    // Carried along the left wall to its far end.
    Objects().MoveWallObject({24, 23}, true);
    player.Tap("camp_object_control_menu/Slot/Set");
    WaitForHandling(player, Handling::Nothing);
    player.WaitFor("WarehouseMenu/Close");
    player.Settle();
    // Two clocks are owned: the seeded one hangs on the right wall and the other has just been set
    // on the left, so none is free.
    EXPECT_EQ(player.TextOf(ListEntry("WarehouseMenu", CLOCK) + "/Free/Count"), "0") << "both clocks hang";
    // One sofa, one desk and two clocks make four; wallpaper and floor don't count here.
    EXPECT_EQ(player.TextOf("WarehouseMenu/Placed/Count"), "4") << "with the sofa and the desk";
    player.Tap("WarehouseMenu/Close");
    player.Settle();
    // Tells the two clocks apart by x, which is 24 on the left wall and 20 for the seeded clock.
    // Asked anew each time, it gives null while no clock hangs on the left wall.
    const auto onLeftWall = [] {
      for (const Ref<CampObject>& object : Objects().GetAllCampObject(false))
        if (object->ObjectData()->Master().Code() == CLOCK && object->ReferenceCellID().x == 24) return object;
      // A typed empty Ref, because a plain nullptr would give the lambda two different return
      // types and not compile.
      return Ref<CampObject>();
    };
    ASSERT_TRUE(onLeftWall());
    const Vec2 at = onLeftWall()->ReferenceCellID();
    ASSERT_EQ(at, Vec2(24, 23));
    // The starting point for the checks after the cancel: place 23 is free on the right wall
    // (true) and taken on the left (false), for a piece one wide.
    ASSERT_FALSE(field.CheckOccupancyWall(true, 23, 1));
    ASSERT_TRUE(field.CheckOccupancyWall(false, 23, 1));
    // The player zooms in on the corner.
    CampCameraManager& camera = *RoomPart<CampCameraManager>();
    camera.UpdateCameraSize(CampCameraManager::MIN_NORMAL_CAMERA_SIZE + 200);
    const Vec3 corner = onLeftWall()->GetTransform().WorldPosition();
    // Centres the view on the clock, so that the tap below lands on it in the closer view.
    camera.UpdateCameraPosition(corner.x, corner.y, 0);
    player.Settle();

    player.TapAt(ScreenPointOfObject(onLeftWall()));
    WaitForHandling(player, Handling::Chosen);
    player.Tap("camp_object_control_menu/Slot/Move");
    WaitForHandling(player, Handling::Carried);
    player.Tap("camp_object_control_menu/Slot/Cancel");
    WaitForHandling(player, Handling::Nothing);
    // If cancel hung the clock on the right wall instead, its x would not be 24 and this wait
    // would fail.
    player.WaitUntil("the clock back on the left wall", [&] { return bool(onLeftWall()); });
    player.Settle();
    EXPECT_EQ(onLeftWall()->ReferenceCellID(), at);
    EXPECT_FALSE(field.CheckOccupancyWall(true, 23, 1)) << "the right wall's last place stays free";
    EXPECT_TRUE(field.CheckOccupancyWall(false, 23, 1));
    player.ShotAsItIs("the_clock_back_on_the_left_wall");
  });
}

// Lays a floor, then a wallpaper that can't hold the clock. Both are dragged from the bar and
// shown on the area first, and count as laid only after Set.
JOURNEY(room_editing, a_floor_is_laid_by_dragging_its_tile_and_a_full_wallpaper_asks_before_it_takes_down_the_clock) {
  Play(EnterRoomFromHome);
  SeedRoom(Server());
  Server().WithPlayer([](local::Player& me) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, TILES, 1);
    local::AddPossession(me, local::Category::ROOM_OBJECT, CREAM, 1);
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    FromStorage(player, TILES);
    EXPECT_EQ(HandlingShown(), Handling::Floor);
    player.ShotAsItIs("a_floor_in_hand");
    player.DragAt(player.PointOf("camp_object_control_menu/Slot/ImageChange"), {0, 300}, 0.6);
    // The first area is the one whose wall SeedRoom papered with the trim.
    const Ref<CampArea> area = Room()->FieldManager()->GetAreaList().front();
    // Only a preview so far: the area's own floor code is checked after Set, once the state is
    // back to Nothing.
    player.WaitUntil("the area under the tile to show the new floor", [&] { return bool(NewFloorShownOn(*area)); });
    player.Shot("the_floor_dropped");
    player.Tap("camp_object_control_menu/Slot/Set");
    WaitForHandling(player, Handling::Nothing);
    EXPECT_EQ(area->FloorObjectMasterCode(), TILES);
    player.WaitUntil("the layout is saved", [&] { return SavedCalls(player) >= 1; });
    player.Wait(1);  // time for a second save, had there been one
    EXPECT_EQ(SavedCalls(player), 1) << "one save for the floor";
    player.ShotAsItIs("the_floor_laid_and_the_storage_back");
    EXPECT_TRUE(Shown(ListEntry("WarehouseMenu", TILES) + "/InUse")) << "the floor laid is in use";
    EXPECT_FALSE(Shown(ListEntry("WarehouseMenu", local::DefaultRoom::FLOOR) + "/InUse"))
        << "the floor taken up is not";

    // The floor's save is dropped from the count, so that the wallpaper is checked for a single
    // save of its own.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    FromStorage(player, CREAM);
    EXPECT_EQ(HandlingShown(), Handling::Wallpaper);
    player.DragAt(player.PointOf("camp_object_control_menu/Slot/ImageChange"), {-200, 420}, 0.6);
    // The clock is marked for removal while the wallpaper is merely shown. It stays on the wall
    // until the question is answered with yes.
    player.WaitUntil("the clock to be found unable to hang on it", [&] { return area->HasRemoveObject(); });
    player.Shot("the_wallpaper_dropped");
    // With an object to take down, Set opens the question instead of laying the wallpaper.
    player.Tap("camp_object_control_menu/Slot/Set");
    player.WaitFor("object_set_alert/Buttons/Yes");
    player.Shot("the_wallpaper_asks");
    EXPECT_EQ(player.TextOf("object_set_alert/Said"),
              LocalizationManager::GetText("camp_set_alert/wall_change_alert", "Cream Wallpaper"));
    player.Tap("object_set_alert/Buttons/No");
    // No goes back to the wallpaper in hand, not to an empty hand, so Set can be pressed again
    // without another drag.
    WaitForHandling(player, Handling::Wallpaper);
    EXPECT_TRUE(Placed(CLOCK)) << "no leaves the clock up";
    player.Tap("camp_object_control_menu/Slot/Set");
    player.WaitFor("object_set_alert/Buttons/Yes");
    player.Settle();
    player.Tap("object_set_alert/Buttons/Yes");
    WaitForHandling(player, Handling::Nothing);
    EXPECT_FALSE(Placed(CLOCK)) << "the clock went into the storage";
    EXPECT_EQ(area->WallObjectMasterCode(), CREAM);
    player.WaitUntil("the layout is saved", [&] { return SavedCalls(player) >= 1; });
    player.Wait(1);  // time for a second save, had there been one
    // Taking down the clock and putting up the wallpaper go to the server together; a save for
    // each would make two.
    EXPECT_EQ(SavedCalls(player), 1) << "one save for the wallpaper and the clock";
    EXPECT_TRUE(Shown(ListEntry("WarehouseMenu", CREAM) + "/InUse")) << "the wallpaper put up is in use";
    EXPECT_FALSE(Shown(ListEntry("WarehouseMenu", TRIM) + "/InUse")) << "the wallpaper taken down is not";
    player.Tap("WarehouseMenu/Close");
    player.Shot("the_wallpaper_up");
  });
}

// Shows that a machine at work blocks a new floor: the preview appears, but Set is covered and an
// alert gives the reason. Cancel then removes the preview without a save.
JOURNEY(room_editing, a_floor_over_a_machine_that_is_levelling_up_cannot_be_set_and_says_why) {
  Play(EnterRoomFromHome);
  SeedBallMachine(Server(), 10000);
  Server().WithPlayer([](local::Player& me) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, TILES, 1);
    // The machine must be owned by now, since its id is read unchecked; SeedBallMachine therefore
    // comes first.
    const local::Possession* machine = local::FindPossession(me, local::Category::ROOM_OBJECT, BALL_MACHINE);
    local::ObjectWork& work = local::WorkOf(me, machine->id);
    work.levelUpRoom = 1;
    // Begun 600 before now with a length of 3725, the level-up has 3125 left, so it is still going
    // on when the room is entered.
    work.levelUpStartedAt = me.world.now - 600;
    work.levelUpSec = 3725;
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    // The floor is taken only once the machine is known to be building, as the alert depends on
    // that state.
    player.WaitUntil("the machine's level-up goes on", [] { return BallMachine()->ObjectGrowth()->IsBuilding(); });
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    FromStorage(player, TILES);
    player.DragAt(player.PointOf("camp_object_control_menu/Slot/ImageChange"), {0, 300}, 0.6);
    const Ref<CampArea> area = Room()->FieldManager()->GetAreaList().front();
    player.WaitUntil("the area under the tile to show the new floor", [&] { return bool(NewFloorShownOn(*area)); });
    player.WaitForTextOf("ObjectSetAlart/Text", LocalizationManager::GetText("camp_set_alert/levelup"));
    player.Shot("a_floor_over_the_machine_levelling_up");
    EXPECT_FALSE(Player::Sees("FloorAndWallMessage")) << "the alert stands in the floor message's place";
    EXPECT_TRUE(Player::Sees("camp_object_control_menu/Slot/Set/Disable")) << "the set button is covered";
    player.Tap("camp_object_control_menu/Slot/Set");
    player.Settle();
    // The preview still shows and the area's own code is unchanged, so the tap neither laid the
    // floor nor dropped it.
    EXPECT_TRUE(NewFloorShownOn(*area)) << "the tap on set lays nothing";
    EXPECT_NE(area->FloorObjectMasterCode(), TILES);
    player.Tap("camp_object_control_menu/Slot/Cancel");
    WaitForHandling(player, Handling::Nothing);
    player.Settle();
    EXPECT_FALSE(Player::Sees("ObjectSetAlart"));
    EXPECT_FALSE(NewFloorShownOn(*area));
    // Counted after the cancel has settled, so a save made by giving up the floor would show here
    // too.
    EXPECT_EQ(SavedCalls(player), 0) << "nothing was laid";
    player.ShotAsItIs("the_floor_given_up");
  });
}

// Leaves the room with a move unfinished, then enters again to see which layout was kept.
JOURNEY(room_editing, leaving_with_an_object_carried_off_puts_it_back_and_saves_the_room_as_it_stood) {
  Play(EnterRoomFromHome);
  SeedRoom(Server());
  Play([](Player& player) {
    EnterRoomFromHome(player);
    player.TapAt(ScreenPointOfObject(SOFA));
    WaitForHandling(player, Handling::Chosen);
    player.Tap("camp_object_control_menu/Slot/Move");
    WaitForHandling(player, Handling::Carried);
    // A cell well away from the seeded (14, 12), so a carried position kept by mistake would show
    // on the next visit.
    Objects().MoveObject({2, 2}, true);
    player.Settle();
    // Back is pressed with the sofa still carried, without Set or Cancel, so leaving has to deal
    // with the piece by itself.
    player.PressBack();
    player.WaitForScene("Home");
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    ASSERT_TRUE(Placed(SOFA));
    // The second visit must show (14, 12); a result of (2, 2) would mean that the unfinished move
    // had been kept.
    EXPECT_EQ(Placed(SOFA)->ReferenceCellID(), Vec2(14, 12)) << "the sofa was carried off, not set";
  });
}

}  // namespace tunora::journey
