/*
 * Stores room layouts straight on the local server, enters the room as a player, and compares what
 * stands there with what was stored. Each journey plays once, changes the server's data through
 * Seed, and plays again, so that the next entry into the room loads the seeded layout.
 * ExpectStandingAsStored does the main comparison, of cells, turns and drawing depth, and serves
 * full, four-area and mirrored layouts alike. Two further journeys load layouts that cannot be
 * shown whole: one with overlapping and unknown pieces, one with a wallpaper that has no file.
 */
#include "engine/graphics/sprite_renderer.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "server/vo/room_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"

namespace tunora::journey {
namespace {

namespace Default = local::DefaultRoom;
using local::RoomRules::GRID;

// TRIM and STRIPES hang as wallpapers and TILES lies as a floor; the other codes are placed as
// objects, CLOCK with one coordinate at GRID because it hangs on a wall.
constexpr char TRIM[] = "room_13_450030_00";
constexpr char STRIPES[] = "room_13_450020_00";
constexpr char TILES[] = "room_13_440020_00";
constexpr char SOFA[] = "room_12_222010_00";
constexpr char DESK[] = "room_11_100010_00";
constexpr char LANTERN[] = "room_12_222020_00";
constexpr char CLOCK[] = "room_12_330020_00";

/// Makes the layout room 1's, as an older game might have stored it, and gives the player every piece that it holds.
void Seed(local::LocalServer& server, const CampDataVO& layout) {
  // The layout is written without passing CheckLayout, which lets a journey store one that breaks
  // the rules, such as two sofas on one cell.
  server.WithPlayer([&](local::Player& me) {
    std::map<std::string, int> pieces;
    for (const auto& object : layout.set_objects) ++pieces[object->room_object_master_code];
    for (const auto& area : layout.set_areas) {
      // Set to one, not counted up: a floor or wallpaper needs a single owned piece however many
      // areas use it. In TwoByTwoAreas two areas share TILES, and one piece is given.
      pieces[area->room_object_master_code] = 1;
      if (area->set_wall) pieces[area->set_wall->room_object_master_code] = 1;
    }
    for (const auto& [code, count] : pieces) {
      // A code without a master record cannot be owned, so it stays in the layout but no piece is
      // given for it.
      if (!me.world.masters.Find<RoomObjectMasterVO>(code)) continue;
      // Only the shortfall is added. With two sofas in the layout and one owned, one more is
      // given; with two owned, none.
      const int more = count - local::OwnedCount(me, code);
      if (more > 0) local::AddPossession(me, local::Category::ROOM_OBJECT, code, more);
    }
    local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  });
}

Shared<CampSetObjectVO> Placed(const std::string& code, int x, int y, int rotate = 0) {
  return MakeShared<CampSetObjectVO>(CampSetObjectVO{code, x, y, rotate, 0});
}

/// The cells that a floor object takes, as [x0, x1) and [y0, y1).
struct Footprint {
  int x0, x1, y0, y1;
};

// The reference cell is the corner with the lowest x and y. An object at 2,3 that occupies 2 by 1
// cells gives [2, 4) and [3, 4).
Footprint FootprintOf(const CampObject& object) {
  const Vec2 cell = object.ReferenceCellID(), size = object.ObjectOccupancySize();
  return {static_cast<int>(cell.x), static_cast<int>(cell.x + size.x), static_cast<int>(cell.y),
          static_cast<int>(cell.y + size.y)};
}

// World z of the group shown at present; a smaller value is nearer to the viewer.
float DepthOf(const CampObject& object) { return object.GetCurrentGroup()->GetTransform().WorldPosition().z; }

/// Every object of the layout stands where it was stored and floor objects turned as stored, and of two floor objects
/// side by side along an axis the nearer one is drawn over the other.
void ExpectStandingAsStored(const CampDataVO& layout) {
  std::vector<Ref<CampObject>> shown = Room()->ObjectManager()->GetAllCampObject(true);
  // The loop below only looks up stored objects among the shown ones, so an extra object in the
  // room is caught here.
  ASSERT_EQ(shown.size(), layout.set_objects.size());
  for (const auto& stored : layout.set_objects) {
    const auto found = std::ranges::find_if(shown, [&](const Ref<CampObject>& object) {
      return object->ObjectData()->Master().Code() == stored->room_object_master_code &&
             object->ReferenceCellID() == Vec2(stored->x, stored->y);
    });
    ASSERT_NE(found, shown.end()) << stored->room_object_master_code << " at " << stored->x << "," << stored->y;
    // A wall object faces away from its wall, whatever was stored.
    if (!(*found)->IsWallObject())
      EXPECT_EQ((*found)->RotateStateID(), stored->rotate_state) << stored->room_object_master_code;
  }
  // The ranges are half-open, so touching is not overlapping: [2, 4) and [4, 6) give 4 < 4, which
  // is false.
  const auto overlaps = [](int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; };
  int pairs = 0;
  // Both orders of a pair are visited, and the test below picks the one where the first object is
  // nearer. An object paired with itself drops out, since its end is never at or before its own
  // start.
  for (const Ref<CampObject>& near : shown) {
    for (const Ref<CampObject>& far : shown) {
      if (near->IsWallObject() || far->IsWallObject()) continue;
      const Footprint a = FootprintOf(*near), b = FootprintOf(*far);
      // Lower x or y is nearer. With a on x [2, 4), y [2, 4) and b on x [4, 6), y [3, 5), a ends
      // where b begins and their y ranges overlap, so a must have the smaller depth. Objects that
      // are only diagonal to each other overlap on neither axis and are not compared.
      const bool inFront =
          (a.x1 <= b.x0 && overlaps(a.y0, a.y1, b.y0, b.y1)) || (a.y1 <= b.y0 && overlaps(a.x0, a.x1, b.x0, b.x1));
      if (!inFront) continue;
      ++pairs;
      EXPECT_LT(DepthOf(*near), DepthOf(*far))
          << near->ObjectData()->Master().Code() << " before " << far->ObjectData()->Master().Code();
    }
  }
  // Without a single pair the depth checks above would pass without having compared anything, so a
  // layout given to this function needs two floor objects in line.
  EXPECT_GT(pairs, 0) << "the layout sets objects one behind another";
}

/// The pictures that the furniture of the room shows, term marks too, come from a few shared textures, so that
/// neighbours share draw calls.
void ExpectFurnitureSharingTextures() {
  std::set<std::string> textures;
  int pictures = 0;
  for (const Ref<CampObject>& object : Room()->ObjectManager()->GetAllCampObject(true)) {
    for (const auto& renderer : object->GetCurrentGroup()->GetComponentsInChildren<SpriteRenderer>()) {
      // A renderer may have no sprite at the moment; it draws no picture and has no texture to ask
      // for.
      if (!renderer->Sprite()) continue;
      textures.insert(renderer->Sprite()->GetTexture()->Name());
      ++pictures;
    }
  }
  // The lower bound keeps the texture limit meaningful: a nearly empty room would stay within two
  // textures anyway.
  EXPECT_GT(pictures, 30);
  EXPECT_LE(textures.size(), 2u) << fmt::format("{}", fmt::join(textures, ", "));
}

// Four areas with their corners 12 cells apart, each with a different pair of floor and wallpaper,
// and floor and wall objects spread over them.
CampDataVO TwoByTwoAreas() {
  CampDataVO layout = local::DefaultLayout();
  layout.set_areas.clear();
  const std::pair<int, int> corners[] = {{0, 0}, {12, 0}, {0, 12}, {12, 12}};
  for (int i = 0; i < 4; ++i) {
    // The floor alternates with i and the wallpaper changes at i = 2, giving floor and stripes,
    // tiles and stripes, floor and trim, tiles and trim. No pair repeats, which the count of
    // distinct pairs in the journey relies on.
    layout.set_areas.push_back(
        MakeShared<CampSetAreaVO>(CampSetAreaVO{i % 2 ? TILES : Default::FLOOR, corners[i].first, corners[i].second, 0,
                                                MakeShared<CampSetWallVO>(CampSetWallVO{i < 2 ? STRIPES : TRIM})}));
  }
  layout.set_objects = {Placed(SOFA, 2, 2),         Placed(DESK, 14, 3, 1), Placed(LANTERN, 5, 15),
                        Placed(LANTERN, 16, 16, 1), Placed(CLOCK, 6, GRID), Placed(CLOCK, GRID, 18)};
  return layout;
}

/// The whole room in sight.
void ZoomOut(Player& player) {
  for (int notch = 0; notch < 30; ++notch) player.Wheel({640, 360}, -1);
  player.Settle();
}

}  // namespace

// Three layouts are seeded and entered in turn: a full room, four areas, and the same four areas
// mirrored.
JOURNEY(room, a_stored_layout_stands_as_stored_full_mirrored_or_of_four_areas) {
  Play(SettleAtHome);
  // Every sample object; the single-cell ones turned to face right.
  CampDataVO full;
  Server().WithWorld([&](local::World& world) { full = local::FurnishedLayout(world.masters, TRIM); });
  int turned = 0;
  Server().WithWorld([&](local::World& world) {
    for (auto& object : full.set_objects) {
      const auto* row = world.masters.Find<RoomObjectMasterVO>(object->room_object_master_code);
      // A single-cell object covers the same cell whichever way it faces, so turning it cannot
      // make it overlap a neighbour and spoil the layout.
      if (row->target_type == local::RoomRules::ON_FLOOR && row->size_x == 1 && row->size_y == 1) {
        object->rotate_state = 1;
        ++turned;
      }
    }
  });
  // Makes sure that the comparison of turns meets stored states other than the default.
  ASSERT_GT(turned, 1);
  Seed(Server(), full);
  Play([&full](Player& player) {
    EnterRoomFromHome(player);
    ExpectStandingAsStored(full);
    ExpectFurnitureSharingTextures();
    EXPECT_FALSE(Room()->FieldManager()->FieldReverseState());
    player.ShotAsItIs("every_object_as_stored");
    ZoomOut(player);
    player.ShotAsItIs("every_object_as_stored_zoomed_out");

    // The atlas goes with the room.
    player.PressBack();
    player.WaitForScene("Home");
    // Waited for, not checked at once, because the textures may still be held when the home scene
    // is already up.
    player.WaitUntil("the room's atlas to go", [] {
      return std::ranges::none_of(
          Texture::Census(), [](const Texture::Holding& texture) { return texture.name.starts_with("room_objects"); });
    });
  });

  const CampDataVO quarters = TwoByTwoAreas();
  Seed(Server(), quarters);
  Play([&quarters](Player& player) {
    EnterRoomFromHome(player);
    const auto areas = Room()->FieldManager()->GetAreaList();
    ASSERT_EQ(areas.size(), 4u);
    // A set keeps equal pairs once, so it reaches four only if no area took over the floor and
    // wallpaper of another.
    std::set<std::pair<std::string, std::string>> pieces;
    for (const Ref<CampArea>& area : areas) pieces.emplace(area->FloorObjectMasterCode(), area->WallObjectMasterCode());
    EXPECT_EQ(pieces.size(), 4u) << "each area keeps its own floor and wallpaper";
    ExpectStandingAsStored(quarters);
    ZoomOut(player);
    player.ShotAsItIs("four_areas");
  });

  CampDataVO mirrored = quarters;
  mirrored.reverse = true;
  Seed(Server(), mirrored);
  Play([&mirrored](Player& player) {
    EnterRoomFromHome(player);
    EXPECT_TRUE(Room()->FieldManager()->FieldReverseState());
    // Mirroring leaves the cells that objects report as stored, so the same comparison holds
    // without converting coordinates.
    ExpectStandingAsStored(mirrored);
    ZoomOut(player);
    player.ShotAsItIs("mirrored");
  });
}

JOURNEY(room, of_two_floor_objects_stored_on_one_cell_the_second_goes_to_the_warehouse_and_the_room_is_saved_once) {
  Play(EnterRoomFromHome);  // the first visit of a device saves at once
  CampDataVO layout = local::DefaultLayout();
  // The sofas at 6,6 and 7,6 share a cell because a sofa is more than one cell long in x. The
  // earlier entry keeps its place. Seed counts both, so the player owns at least two, and the one
  // put away is still theirs.
  layout.set_objects = {Placed(SOFA, 6, 6), Placed("room_11_999990_00", 9, 9), Placed(SOFA, 7, 6), Placed(DESK, 12, 4)};
  Seed(Server(), layout);
  // Drops the calls of the first visit, whose own save would otherwise be counted below.
  Server().ClearCalls();
  Play([](Player& player) {
    EnterRoomFromHome(player);
    std::vector<std::string> shown;
    for (const Ref<CampObject>& object : Room()->ObjectManager()->GetAllCampObject(true))
      shown.push_back(fmt::format("{}@{},{}", object->ObjectData()->Master().Code(), object->ReferenceCellID().x,
                                  object->ReferenceCellID().y));
    EXPECT_THAT(shown, testing::UnorderedElementsAre(fmt::format("{}@6,6", SOFA), fmt::format("{}@12,4", DESK)))
        << "the unknown code is skipped and the second sofa put away";
    player.WaitUntil("the save", [&] { return Calls(player, "/api/rooms", "PUT") >= 1; });
    player.Wait(1);  // time for a second save, had there been one
    EXPECT_EQ(Calls(player, "/api/rooms", "PUT"), 1) << "the room is saved once";
    EXPECT_EQ(Room()->ObjectManager()->GetCampObjectData(SOFA)->roomObjectUseQuantity, 1)
        << "one sofa is free in the warehouse";
    player.Tap("MainMenu/Warehouse");
    player.WaitFor("WarehouseMenu/MainFrame");
    player.Shot("the_second_sofa_in_the_warehouse");
  });
  Server().WithPlayer([](local::Player& me) {
    const auto& stored = local::FindRoom(me, 1)->room_data->set_objects;
    // The save replaced the four seeded entries with the two that stand in the room; the server's
    // own layout check is then run on them.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(local::CheckLayout(me, 1, *local::FindRoom(me, 1)->room_data), "");
  });
}

// A stored wallpaper whose record names no file leaves its wall bare, and the room's load still ends.
JOURNEY(room, a_stored_wallpaper_whose_record_names_no_file_leaves_the_wall_bare_and_the_room_opens) {
  Play(SettleAtHome);
  std::vector<RoomObjectMasterVO> rows;
  Server().WithWorld([&](local::World& world) { rows = world.masters.All<RoomObjectMasterVO>(); });
  const auto stripes = std::ranges::find(rows, std::string(STRIPES), &RoomObjectMasterVO::code);
  ASSERT_NE(stripes, rows.end());
  stripes->file_name = "";
  // The changed table has to be in place before the room is entered again. The record itself
  // remains, so Seed still finds the wallpaper and gives it to the player; only its file name is
  // gone.
  Server().SetTable(rows);
  CampDataVO layout = local::DefaultLayout();
  layout.set_areas.front()->set_wall = MakeShared<CampSetWallVO>(CampSetWallVO{STRIPES});
  layout.set_objects = {Placed(SOFA, 6, 6)};
  Seed(Server(), layout);
  Play([](Player& player) {
    EnterRoomFromHome(player);
    // The area reports what hangs, not what was stored: the layout still names STRIPES here.
    EXPECT_EQ(Room()->FieldManager()->GetAreaList().front()->WallObjectMasterCode(), "") << "no wallpaper hangs";
    const std::vector<Ref<CampObject>> shown = Room()->ObjectManager()->GetAllCampObject(true);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->ObjectData()->Master().Code(), SOFA) << "the rest of the room stands";
    player.ShotAsItIs("a_wallpaper_without_a_file");
  });
}

}  // namespace tunora::journey
