#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/screen.h"
#include "foundation/localization/localization_manager.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/field/camp_floor_data.h"
#include "screens/room/world/field/camp_wall_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_control_menu.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

namespace Default = local::DefaultRoom;
constexpr char DESK[] = "room_11_100010_00";
constexpr char SOFA[] = "room_12_222010_00";
constexpr char TILES[] = "room_13_440020_00";
constexpr char STRIPES[] = "room_13_450020_00";
constexpr char PENNANTS[] = "room_12_330010_00";
constexpr char WAINSCOT[] = "room_13_450030_00";

/// Room 1 of areas of the given kinds at the given cells, with a sofa at (2, 2) and one more sofa to spare.
void SeedAreas(local::LocalServer& server, const std::vector<std::pair<int, Vec2>>& areas) {
  server.WithPlayer([&](local::Player& me) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, SOFA, 2);
    CampDataVO layout = local::DefaultLayout();
    layout.set_areas.clear();
    for (const auto& [kind, cell] : areas) {
      layout.set_areas.push_back(
          MakeShared<CampSetAreaVO>(CampSetAreaVO{Default::FLOOR, static_cast<int>(cell.x), static_cast<int>(cell.y),
                                                  kind, MakeShared<CampSetWallVO>(CampSetWallVO{Default::WALL})}));
    }
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{SOFA, 2, 2, 0, 0}));
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  });
}

bool AllOf(const std::vector<Color>& colours, const Color& colour) {
  return !colours.empty() && std::ranges::all_of(colours, [&](const Color& c) { return c == colour; });
}

const Color BLUE_PANEL{0, 0, 1, 0.3f};
const Color RED_PANEL{1, 0, 0, 0.3f};

/// Where a cell of the room is on the screen, in the journeys' points.
Vec2 ScreenPointOf(Vec2 cell) {
  const Vec3 at = RoomCamera()->WorldToScreenPoint(CampFieldManager::CellPosition(cell));
  return {at.x, at.y};
}

}  // namespace

JOURNEY(room_gallery, a_shop_piece_in_hand_shows_its_size_turns_red_where_it_cannot_stand_and_is_set_for_the_purchase) {
  Play(EnterRoomFromHome);
  SeedAreas(Server(), {{0, {0, 0}}, {0, {12, 0}}, {0, {0, 12}}, {0, {12, 12}}});
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampObjectManager& objects = *Room()->ObjectManager();
    const Shared<CampObjectData> desk = objects.Records().GetCampShopObjectData(DESK);
    ASSERT_TRUE(desk) << "the desk is on sale";
    // The view's middle well inside an area, where the desk fits as it is and shows whole, clear of the sofa (the
    // room's first figure may have drawn the view to an area's edge).
    const Vec3 inside = CampFieldManager::CellPosition({6, 6});
    RoomPart<CampCameraManager>()->UpdateCameraPosition(inside.x, inside.y, 0);
    objects.SetIsShopObjectControl(true);
    bool added = false;
    objects.AddObject(desk, [&added](Ref<GameObject>) { added = true; });
    player.WaitUntil("the desk in hand", [&added] { return added; });
    ASSERT_TRUE(objects.CurrentObject());
    // What the placement controller does with a shop piece in hand: the bar shows the shop's commands.
    Room()->CanvasManager()->MainMenu()->SwitchCampMenuState(CampMainMenu::CampMenuType::CAMP_MENU_OBJECT_CONTROL);
    Room()->CanvasManager()->ObjectControlMenu()->SetObjectData(desk);
    Room()->CanvasManager()->ObjectControlMenu()->SetCommandState(CampObjectControlMenu::COMMAND_SHOP_NORMAL_STEP);
    const Vec3 centre = RoomPart<CampCameraManager>()->GetCameraCenterPos();
    EXPECT_EQ(objects.CurrentObject()->ReferenceCellID(), CampFieldManager::CalcCellID(centre))
        << "a new piece starts under the middle of the view";
    EXPECT_EQ(SizePanels().size(), 2u) << "one panel per cell of a 2 x 1 desk";
    EXPECT_TRUE(AllOf(SizePanels(), BLUE_PANEL));
    EXPECT_EQ(HandlingShown(), Handling::Carried);
    EXPECT_FALSE(Player::Sees("MainMenu/Shop")) << "the menus step aside while a piece is in hand";
    player.Shot("preview_at_its_start");

    objects.MoveObject({5, 7}, true);
    EXPECT_FALSE(PieceInHandRefused());
    // The bar is still on its way to the piece: the shot keeps that moment.
    player.Wait(0.2);
    player.ShotAsItIs("preview_moved");

    objects.MoveObject({2, 3}, true);
    EXPECT_TRUE(PieceInHandRefused()) << "the sofa stands there";
    EXPECT_TRUE(AllOf(SizePanels(), RED_PANEL));
    EXPECT_FALSE(objects.SetObject(false));
    EXPECT_EQ(HandlingShown(), Handling::Carried);
    // Come to rest, the bar would cover the red piece: the shot keeps it on its way again.
    player.Wait(0.2);
    player.ShotAsItIs("preview_on_the_sofa");

    // With the room's usable cells used up, even free cells refuse the piece and the alert says why.
    CampFieldManager& field = *Room()->FieldManager();
    const int used = field.UsefulCellNum_Now();
    const int overLimit = field.UsefulCellNum_Max() + 1 - used;
    field.UpdateUsefulCellNum(overLimit, false);
    objects.MoveObject({8, 8}, true);
    EXPECT_TRUE(PieceInHandRefused());
    EXPECT_TRUE(AllOf(SizePanels(), RED_PANEL));
    player.WaitFor("ObjectSetAlart/Text");
    EXPECT_EQ(player.TextOf("ObjectSetAlart/Text"), LocalizationManager::GetText("camp_set_alert/cell_limit"));
    player.Shot("preview_over_the_cell_limit");
    field.UpdateUsefulCellNum(overLimit, true);
    objects.MoveObject({2, 3}, true);
    EXPECT_FALSE(Player::Sees("ObjectSetAlart")) << "over a taken cell the tint says enough";

    objects.MoveObject({5, 7}, true);
    // The controller gives the purchase check its piece when it takes it into hand.
    Scene::FindComponent<CampShopPurchaseCheck>(Search::IncludeInactive)->Initialize(desk, nullptr);
    ASSERT_TRUE(objects.SetObject(true));
    EXPECT_EQ(HandlingShown(), Handling::Bought) << "a shop piece is bought next";
    EXPECT_FALSE(objects.CurrentObject()->IsMine);
    player.WaitFor("PurchaseCheck/Funds/After");
    EXPECT_FALSE(Player::Sees("camp_object_control_menu/Name")) << "the bar makes way for the purchase check";
    player.Shot("set_for_the_purchase");
    EXPECT_TRUE(SizePanels().empty()) << "set, the piece shows its size no more";

    // Another desk is offered while funds, limit, cells and the room's object count allow two more objects.
    CampShopPurchaseCheck& check = *Scene::FindComponent<CampShopPurchaseCheck>(Search::IncludeInactive);
    const Ref<CampFieldManager> grid = Room()->FieldManager();
    const int placed = static_cast<int>(objects.GetAllCampObject(true).size());
    const int limit = field.MaxObjectNum();
    ASSERT_GE(limit, placed + 2);
    check.Setup(true, 10'000, 0, CampShopPurchaseCheck::RoomForAnotherOf(grid));
    EXPECT_FALSE(Player::Sees("PurchaseCheck/Buttons/GoldMore/Mask"));
    field.SetMaxObjectNum(placed + 1);
    check.Setup(true, 10'000, 0, CampShopPurchaseCheck::RoomForAnotherOf(grid));
    EXPECT_TRUE(Player::Sees("PurchaseCheck/Buttons/GoldMore/Mask")) << "two more objects would pass the room's limit";
    field.SetMaxObjectNum(placed + 2);
    check.Setup(true, 10'000, 0, CampShopPurchaseCheck::RoomForAnotherOf(grid));
    EXPECT_FALSE(Player::Sees("PurchaseCheck/Buttons/GoldMore/Mask")) << "exactly at the limit is still allowed";
    field.SetMaxObjectNum(limit);
  });
}

JOURNEY(room_gallery, the_room_mirrors_and_back) {
  Play(EnterRoomFromHome);
  SeedAreas(Server(), {{1, {0, 0}}, {0, {0, 12}}});
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampFieldManager& field = *Room()->FieldManager();
    const auto references = [&field] {
      std::vector<Vec2> cells;
      for (const Ref<CampArea>& area : field.GetAreaList()) cells.push_back(area->ReferenceCellID());
      return cells;
    };
    const std::vector<Vec2> first = references();
    ASSERT_EQ(first, (std::vector<Vec2>{{0, 0}, {0, 12}}));
    field.ReverseField();
    EXPECT_EQ(references(), (std::vector<Vec2>{{0, 0}, {12, 0}})) << "the axes exchange";
    EXPECT_TRUE(field.GetArea({20, 3})) << "the mirrored small area covers its new cells";
    EXPECT_FALSE(field.GetArea({20, 20}));
    player.Shot("mirrored_once");
    field.ReverseField();
    EXPECT_EQ(references(), first);
    EXPECT_TRUE(field.GetArea({3, 20}));
    EXPECT_FALSE(field.GetArea({20, 20}));
    player.Shot("mirrored_back");
  });
}

// No screen turns the area layout mode on; the journey does, over a room of a medium area and a small one.
JOURNEY(room_gallery, in_layout_mode_a_new_area_stays_where_it_fits_and_a_placed_one_carried_off_the_grid_goes) {
  Play(EnterRoomFromHome);
  SeedAreas(Server(), {{1, {0, 0}}, {0, {0, 12}}});
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampFieldManager& field = *Room()->FieldManager();
    const auto zoom = [] { return RoomPart<CampCameraManager>()->CameraOrthographicSize(); };
    field.SetIsAreaLayoutMode(true);
    player.WaitUntil("the layout's zoom", [&] { return zoom() >= CampCameraManager::MAX_AREA_LAYOUT_CAMERA_SIZE; });
    player.Settle();
    EXPECT_EQ(field.GetAreaList().size(), 2u) << "the room's areas stay as the mode begins";

    // The finger holds a new area a quarter of the way along it, three cells nearer than the finger.
    field.AddLayoutArea(0);
    player.DragAt(ScreenPointOf({6, 6}), {0, 4}, 0.3);
    player.WaitUntil("the area over the medium one to go", [&] { return !field.CurrentArea(); });
    EXPECT_EQ(field.GetAreaList().size(), 2u) << "refused over taken cells";
    field.AddLayoutArea(0);
    player.DragAt(ScreenPointOf({17, 17}), {0, 4}, 0.3);
    player.WaitUntil("the area to be dropped", [&] { return !field.CurrentArea(); });
    ASSERT_EQ(field.GetAreaList().size(), 3u);
    EXPECT_EQ(field.GetAreaList().back()->ReferenceCellID(), Vec2(12, 12));
    EXPECT_FALSE(field.CheckEnableAreaCell(12, 12, 12, 12));
    player.Shot("layout_mode_area_dropped_in_the_corner");

    // The dropped area takes the finger, through the room's camera, and goes once carried off the grid.
    player.DragAt(ScreenPointOf({17, 17}), {380, 0}, 0.5);
    player.WaitUntil("the carried area to go", [&] { return field.GetAreaList().size() == 2; });
    EXPECT_TRUE(field.CheckEnableAreaCell(12, 12, 12, 12)) << "its cells are free again";

    field.SetIsAreaLayoutMode(false);
    player.WaitUntil("the normal zoom", [&] { return zoom() <= CampCameraManager::MAX_NORMAL_CAMERA_SIZE; });
    player.Shot("layout_mode_ended");
  });
}

JOURNEY(room_gallery, a_floor_in_hand_waits_for_its_tile_to_be_dragged_and_a_wallpaper_says_so_too) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampObjectManager& objects = *Room()->ObjectManager();
    const auto take = [&](const std::string& code) {
      bool answered = false;
      Ref<GameObject> taken;
      objects.AddObject(objects.GetCampObjectData(code), [&](Ref<GameObject> node) {
        taken = std::move(node);
        answered = true;
      });
      player.WaitUntil(code, [&answered] { return answered; });
      return taken;
    };
    ASSERT_TRUE(take(TILES));
    const Ref<CampFloorData> floor = objects.CurrentFloorData();
    ASSERT_TRUE(floor);
    EXPECT_EQ(CampObjectPacks::FloorPieceName(TILES, 3), std::string(TILES).substr(5) + "_ll")
        << "the piece that the tile lays on the largest area";
    EXPECT_EQ(HandlingShown(), Handling::Floor);
    EXPECT_EQ(player.TextOf("FloorAndWallMessage/Text"), LocalizationManager::GetText("camp_set_alert/floor_change"));
    EXPECT_FALSE(take(Default::FLOOR)) << "one floor in hand at a time";
    EXPECT_EQ(objects.CurrentFloorData(), floor);
    player.Shot("floor_in_hand");

    // The tile follows the finger and is set when it lets go; zoomed in, carrying it does not pan the room.
    CampCameraManager& camera = *RoomPart<CampCameraManager>();
    CampMainMenu& menu = *Room()->CanvasManager()->MainMenu();
    camera.UpdateCameraSize(CampCameraManager::MIN_NORMAL_CAMERA_SIZE);
    const Vec3 still = camera.GetCameraCenterPos();
    menu.ActivateImageChangeObject();
    ASSERT_TRUE(floor->IsActiveSelf()) << "the tile is up, following the finger";
    const Vec2 middle = Screen::Size() / 2.f;
    player.DragAt(middle, {120, -60}, 0.4);
    player.WaitUntil("the area to show the dropped floor",
                     [] { return bool(NewFloorShownOn(*Room()->FieldManager()->GetAreaList().front())); });
    player.Settle();
    EXPECT_FALSE(floor->IsSet()) << "the placement took the drop";
    EXPECT_FALSE(floor->IsActiveSelf()) << "dropped, the tile hides while the area shows its piece";
    EXPECT_EQ(camera.GetCameraCenterPos(), still) << "in the middle of the screen the tile moves, not the room";
    objects.SetIsObjectDrag(false);

    // Carried near the right edge, the tile brings more of the room's right into view, and only that way.
    menu.ActivateImageChangeObject();
    // A drag's distance is in the units of the reference screen, which the layouts are scaled from.
    const float scale =
        std::min(Screen::Size().x / Screen::REFERENCE_WIDTH, Screen::Size().y / Screen::REFERENCE_HEIGHT);
    player.DragAt(middle, {middle.x / scale - 60, 0}, 0.5);
    player.WaitUntil("more of the room's right in view", [&] { return camera.GetCameraCenterPos().x > still.x; });
    EXPECT_EQ(camera.GetCameraCenterPos().y, still.y);
    objects.SetIsObjectDrag(false);
    camera.UpdateCameraSize(CampCameraManager::MAX_NORMAL_CAMERA_SIZE);

    ASSERT_TRUE(take(STRIPES));
    EXPECT_TRUE(objects.CurrentWallData());
    EXPECT_EQ(HandlingShown(), Handling::Wallpaper);
    menu.SwitchObjectControlMenu(CampObjectControlMenu::COMMAND_SHOP_WALL_STEP_1);
    EXPECT_EQ(player.TextOf("camp_object_control_menu/Name/Label"), objects.GetCampObjectData(STRIPES)->Master().Name())
        << "the bar names the wallpaper in hand";
    menu.SwitchObjectControlMenu(CampObjectControlMenu::COMMAND_SHOP_WALL_STEP_1);
    EXPECT_EQ(player.TextOf("FloorAndWallMessage/Text"), LocalizationManager::GetText("camp_set_alert/wall_change"));
    player.Shot("wallpaper_in_hand");

    // A wall piece comes in at the far end of the right wall once the camera has turned to the walls.
    ASSERT_TRUE(take(PENNANTS));
    ASSERT_TRUE(objects.CurrentObject());
    EXPECT_TRUE(objects.CurrentObject()->IsWallObject());
    EXPECT_EQ(objects.CurrentObject()->ReferenceCellID(), Vec2(22, 24)) << "24 less its width of 2";
    EXPECT_EQ(SizePanels().size(), 2u);
    EXPECT_TRUE(PieceInHandRefused()) << "a full wallpaper takes no pieces";
    EXPECT_FALSE(Player::Sees("ObjectSetAlart")) << "its area holds it: the tint says enough";
    player.Shot("wall_piece_in_hand");
  });
}

// What the placement controller does when the player sets a wallpaper: a full one sends what hangs on its wall to
// the storage and saves once after the last piece; a trim leaves the pieces where they hang.
JOURNEY(room_gallery, a_full_wallpaper_sends_what_hangs_on_its_wall_to_the_storage_and_a_trim_leaves_it_there) {
  Play(EnterRoomFromHome);
  Server().WithPlayer([](local::Player& me) {
    for (const char* code : {PENNANTS, STRIPES, WAINSCOT}) local::AddPossession(me, local::Category::ROOM_OBJECT, code);
    // Pieces hang on the room's own wall, which only a trim lets show.
    CampDataVO layout = local::DefaultLayout();
    layout.set_areas.front()->set_wall->room_object_master_code = WAINSCOT;
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{PENNANTS, 5, 24, 0, 0}));
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    CampObjectManager& objects = *Room()->ObjectManager();
    const auto hanging = [&] {
      return std::ranges::count_if(objects.GetAllCampObject(false), [](const Ref<CampObject>& object) {
        return object->ObjectData()->Master().Code() == PENNANTS;
      });
    };

    ASSERT_EQ(hanging(), 1);
    const Ref<CampArea> area = Room()->FieldManager()->GetArea(Vec2(5, 23));
    ASSERT_TRUE(area);
    const auto lay = [&](const char* code) {
      bool answered = false;
      objects.AddObject(objects.GetCampObjectData(code), [&answered](Ref<GameObject>) { answered = true; });
      player.WaitUntil(code, [&answered] { return answered; });
      const Ref<CampWallData> wall = objects.CurrentWallData();
      ASSERT_TRUE(wall);
      ASSERT_TRUE(area->SetNewWall(wall, true));
      player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
      area->ConfirmNewWall(code, true);
      player.WaitUntil("the save", [&] { return Calls(player, "/api/rooms", "PUT") >= 1; });
      player.Wait(0.5);  // time for a second save, had there been one
      EXPECT_EQ(Calls(player, "/api/rooms", "PUT"), 1) << "one save for " << code;
    };

    lay(WAINSCOT);
    EXPECT_EQ(hanging(), 1) << "a trim leaves the pennants up";
    lay(STRIPES);
    EXPECT_EQ(hanging(), 0) << "full stripes leave no room for them";
    EXPECT_EQ(objects.GetCampObjectData(PENNANTS)->roomObjectUseQuantity, 0) << "they are free in the storage";
    player.Shot("full_wallpaper_set");
  });
  Server().WithPlayer([](local::Player& me) {
    const CampDataVO& stored = *local::FindRoom(me, 1)->room_data;
    EXPECT_TRUE(stored.set_objects.empty());
    ASSERT_FALSE(stored.set_areas.empty());
    EXPECT_EQ(stored.set_areas.front()->set_wall->room_object_master_code, STRIPES);
  });
}

}  // namespace tunora::journey
