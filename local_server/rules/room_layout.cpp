/*
 * Decides whether a room layout may stand, and gives the first reason against it. The checks run
 * from background and pedestal through areas and objects to the number owned. Their order matters,
 * since later steps dereference entries that earlier ones have found present.
 */
#include "local_server/rules/room_layout.h"

#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/tuning.h"
#include "server/vo/room_master_vo.h"

namespace tunora::local {
namespace {

using namespace RoomLayout;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Overlaps(const Rect& other) const {
    // Edges that only touch do not overlap: a rectangle 12 wide at x 0 and another at x 12 lie
    // side by side.
    return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
  }
  // The far edge may equal GRID: x 12 with w 12 ends at 24 and fits, while x 13 does not. A
  // rectangle without width or height is refused.
  bool InsideGrid() const { return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= GRID && y + h <= GRID; }
};

/// The sides of the area kinds S, M, L and LL, in cells along x and y.
constexpr std::array<std::pair<int, int>, 4> AREA_SIZES{{{12, 12}, {24, 12}, {12, 24}, {24, 24}}};

bool Taken(const std::vector<Rect>& placed, const Rect& rect) {
  return std::ranges::any_of(placed, [&](const Rect& other) { return other.Overlaps(rect); });
}

/// Empty when the code names an owned row of that kind.
std::string CheckKind(Player& player, const std::string& code, int type, const char* what) {
  const RoomObjectMasterVO* row = player.world.masters.Find<RoomObjectMasterVO>(code);
  if (!row) return fmt::format("The room holds an unknown {} \"{}\".", what, code);
  if (row->object_type != type) return fmt::format("\"{}\" is no {}.", code, what);
  if (!Owns(player, Category::ROOM_OBJECT, code)) return fmt::format("You do not have \"{}\".", code);
  return "";
}

std::string CheckAreas(Player& player, const CampDataVO& layout) {
  std::vector<Rect> placed;
  for (const auto& area : layout.set_areas) {
    if (!area) return "An area of the room is empty.";
    // The type indexes AREA_SIZES below, so its range has to be checked first.
    if (area->type < 0 || area->type >= static_cast<int>(AREA_SIZES.size())) return "An area has an unknown size.";
    const auto [w, h] = AREA_SIZES[area->type];
    const Rect rect{area->x, area->y, w, h};
    if (!rect.InsideGrid()) return "An area reaches beyond the room.";
    if (Taken(placed, rect)) return "Two areas of the room overlap.";
    placed.push_back(rect);
    if (auto error = CheckKind(player, area->room_object_master_code, TYPE_FLOOR, "floor"); !error.empty())
      return error;
    // Wallpaper is optional: a missing set_wall, or one with an empty code, passes.
    if (area->set_wall && !area->set_wall->room_object_master_code.empty()) {
      if (auto error = CheckKind(player, area->set_wall->room_object_master_code, TYPE_WALL, "wallpaper");
          !error.empty())
        return error;
    }
  }
  return "";
}

std::string CheckObjects(Player& player, const CampDataVO& layout) {
  std::vector<Rect> onFloor;
  // The right wall is row 24 (cells (i, 24)), the left wall column 24 (cells (24, i)).
  std::vector<Rect> onRightWall, onLeftWall;
  for (const auto& object : layout.set_objects) {
    if (!object) return "An object of the room is empty.";
    const std::string& code = object->room_object_master_code;
    if (auto error = CheckKind(player, code, TYPE_OBJECT, "object"); !error.empty()) return error;
    // CheckKind has just found this row, so the pointer is not null.
    const RoomObjectMasterVO& row = *player.world.masters.Find<RoomObjectMasterVO>(code);
    if (object->rotate_state < 0 || object->rotate_state > 3) return fmt::format("\"{}\" is turned oddly.", code);
    if (row.target_type == ON_FLOOR) {
      // An odd rotate_state swaps the sides: an object of 3 by 1 then takes 1 by 3.
      const bool turned = object->rotate_state % 2 == 1;
      const Rect rect{object->x, object->y, turned ? row.size_y : row.size_x, turned ? row.size_x : row.size_y};
      if (!rect.InsideGrid()) return fmt::format("\"{}\" stands beyond the floor.", code);
      if (Taken(onFloor, rect)) return fmt::format("\"{}\" stands where another object stands.", code);
      onFloor.push_back(rect);
      continue;
    }
    // x runs along the right wall and y along the left. The corner (24, 24) belongs to neither and
    // is refused.
    const bool right = object->y == GRID && object->x >= 0 && object->x < GRID;
    const bool left = object->x == GRID && object->y >= 0 && object->y < GRID;
    if (!right && !left) return fmt::format("\"{}\" hangs off the walls.", code);
    // A wall is treated as a strip one cell high, so only the width counts. An object of width 3
    // at (22, 24) would end at 25 and is refused; a size_x below 1 counts as 1.
    const Rect rect{right ? object->x : object->y, 0, std::max(row.size_x, 1), 1};
    if (!rect.InsideGrid()) return fmt::format("\"{}\" reaches beyond the wall.", code);
    // Each wall has its own list, so position 5 on the right and position 5 on the left do not
    // collide.
    std::vector<Rect>& wall = right ? onRightWall : onLeftWall;
    if (Taken(wall, rect)) return fmt::format("\"{}\" hangs where another object hangs.", code);
    wall.push_back(rect);
  }
  return "";
}

}  // namespace

std::string CheckLayout(Player& player, int roomIndex, const CampDataVO& layout) {
  if (!layout.set_bg || !layout.set_pedestal) return "The room lacks its background or pedestal.";
  if (auto error = CheckKind(player, layout.set_bg->room_object_master_code, TYPE_BACKGROUND, "background");
      !error.empty())
    return error;
  if (auto error = CheckKind(player, layout.set_pedestal->room_object_master_code, TYPE_PEDESTAL, "pedestal");
      !error.empty())
    return error;
  if (auto error = CheckAreas(player, layout); !error.empty()) return error;
  if (layout.set_objects.size() > static_cast<size_t>(Tuning::ROOM_OBJECT_LIMIT))
    return fmt::format("A room holds at most {} objects.", Tuning::ROOM_OBJECT_LIMIT);
  if (auto error = CheckObjects(player, layout); !error.empty()) return error;

  std::map<std::string, int> counts;
  // A null object cannot get here, as CheckObjects has refused it.
  for (const auto& object : layout.set_objects) ++counts[object->room_object_master_code];
  const RoomsState& rooms = Rooms(player);
  for (const auto& [code, count] : counts) {
    // The layout is to replace what this room holds, so the room's present objects are taken out
    // of the total. With 3 owned, 2 placed here and 1 elsewhere, the new layout may hold 2; a
    // third makes 4 against 3 and is refused.
    const int elsewhere = PlacedCount(rooms, code) - PlacedCount(rooms, code, roomIndex);
    const Possession* owned = FindPossession(player, Category::ROOM_OBJECT, code);
    if (count + elsewhere > (owned ? owned->quantity : 0))
      return fmt::format("You do not have that many \"{}\".", code);
  }
  return "";
}

}  // namespace tunora::local
