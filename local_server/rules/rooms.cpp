/*
 * Creates a player's first room on demand, checks proposed layouts, and answers what stands in the
 * rooms, who lives there and who may look in. RoomsOf is the way in: if the player has no room
 * yet, it builds a layout, grants the pieces used, stores the room and then places characters. The
 * lookups that go through it can therefore change the player's state on their first call.
 * CheckLayout and its helpers return an empty text for a good layout, or else a message about the
 * first problem they meet.
 */
#include "local_server/rules/rooms.h"

#include "local_server/core/events.h"
#include "local_server/core/masters.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/tuning.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/profile_vo.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/system_master_vo.h"

namespace tunora::local {
namespace {

using namespace RoomRules;

// A block of cells whose far edges are exclusive. Two blocks that merely touch, such as x 0 to 12
// and x 12 to 24, do not overlap.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Overlaps(const Rect& other) const {
    return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
  }
  bool InsideGrid() const { return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= GRID && y + h <= GRID; }
};

/// The sides of the area kinds S, M, L and LL, in cells along x and y.
constexpr std::array<std::pair<int, int>, 4> AREA_SIZES{{{12, 12}, {24, 12}, {12, 24}, {24, 24}}};

/// How often each object stands in the layout. Backgrounds, pedestals, floors and wallpapers are not counted: owning
/// one covers any number of areas and rooms.
std::map<std::string, int> CountObjects(const CampDataVO& layout) {
  std::map<std::string, int> counts;
  for (const auto& object : layout.set_objects) {
    // Empty entries are skipped because layouts are also counted outside CheckObjects, which is
    // what refuses them.
    if (object && !object->room_object_master_code.empty()) ++counts[object->room_object_master_code];
  }
  return counts;
}

const RoomObjectMasterVO* Row(Player& player, const std::string& code) {
  return player.world.masters.Find<RoomObjectMasterVO>(code);
}

/// Empty when the code names a row of that kind that the player owns.
std::string CheckKind(Player& player, const std::string& code, int type, const char* what) {
  const RoomObjectMasterVO* row = Row(player, code);
  if (!row) return fmt::format("The room holds an unknown {} \"{}\".", what, code);
  if (row->object_type != type) return fmt::format("\"{}\" is no {}.", code, what);
  // One copy is enough here; whether there are enough for all rooms is settled at the end of
  // CheckLayout.
  if (OwnedCount(player, code) < 1) return fmt::format("You do not have \"{}\".", code);
  return "";
}

std::string CheckAreas(Player& player, const CampDataVO& layout) {
  std::vector<Rect> placed;
  for (const auto& area : layout.set_areas) {
    if (!area) return "An area of the room is empty.";
    // This test must come before the table lookup, since the kind is used directly as an index.
    if (area->type < 0 || area->type >= static_cast<int>(AREA_SIZES.size())) return "An area has an unknown size.";
    const auto [w, h] = AREA_SIZES[area->type];
    const Rect rect{area->x, area->y, w, h};
    if (!rect.InsideGrid()) return "An area reaches beyond the room.";
    // Each area is compared only with those accepted before it, which still covers every pair
    // once.
    if (std::ranges::any_of(placed, [&](const Rect& other) { return other.Overlaps(rect); }))
      return "Two areas of the room overlap.";
    placed.push_back(rect);
    if (auto error = CheckKind(player, area->room_object_master_code, TYPE_FLOOR, "floor"); !error.empty())
      return error;
    // Wallpaper is optional: an area without a wall, or with an empty code, passes unchecked.
    const std::string wall = area->set_wall ? area->set_wall->room_object_master_code : "";
    if (!wall.empty()) {
      if (auto error = CheckKind(player, wall, TYPE_WALL, "wallpaper"); !error.empty()) return error;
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
    // The row can be dereferenced because CheckKind has just found it for this code.
    const RoomObjectMasterVO& row = *Row(player, code);
    if (object->rotate_state < 0 || object->rotate_state > 3) return fmt::format("\"{}\" is turned oddly.", code);
    if (row.target_type == ON_FLOOR) {
      // Odd rotations swap the sides: an object of 2 by 3 cells covers 3 by 2 in states 1 and 3.
      const bool turned = object->rotate_state % 2 == 1;
      const Rect rect{object->x, object->y, turned ? row.size_y : row.size_x, turned ? row.size_x : row.size_y};
      if (!rect.InsideGrid()) return fmt::format("\"{}\" stands beyond the floor.", code);
      if (std::ranges::any_of(onFloor, [&](const Rect& other) { return other.Overlaps(rect); }))
        return fmt::format("\"{}\" stands where another object stands.", code);
      onFloor.push_back(rect);
      continue;
    }
    // A wall piece has one coordinate exactly at GRID and the other below it, so the corner where
    // both equal GRID belongs to neither wall.
    const bool right = object->y == GRID && object->x >= 0 && object->x < GRID;
    const bool left = object->x == GRID && object->y >= 0 && object->y < GRID;
    if (!right && !left) return fmt::format("\"{}\" hangs off the walls.", code);
    const int along = right ? object->x : object->y;
    // A wall is treated as a strip one cell deep, so the floor's bounds and overlap tests serve
    // here too. Only the width matters, and a size of 0 still takes one cell.
    const Rect rect{along, 0, std::max(row.size_x, 1), 1};
    if (!rect.InsideGrid()) return fmt::format("\"{}\" reaches beyond the wall.", code);
    // Each wall has its own list, so pieces at the same distance along different walls do not
    // clash.
    auto& wall = right ? onRightWall : onLeftWall;
    if (std::ranges::any_of(wall, [&](const Rect& other) { return other.Overlaps(rect); }))
      return fmt::format("\"{}\" hangs where another object hangs.", code);
    wall.push_back(rect);
  }
  return "";
}

/// Whoever is described to another player shows the name of their main room and who may visit it.
const On<FriendVO> ADD_MAIN_ROOM([](Player& other, FriendVO& row) {
  // RoomsOf leaves at least one room in the list, which is what allows the fallback to the first
  // room when none is marked as main.
  const auto& rooms = RoomsOf(other).rooms;
  const auto main = std::ranges::find_if(rooms, [](const auto& room) { return room->is_main; });
  const CampParamVO& room = main == rooms.end() ? *rooms.front() : **main;
  row.room_name = room.name;
  row.room_disclosure_range = room.public_status;
});

/// FNV-1a of the player's name.
uint32_t NameSeed(Player& player) {
  uint32_t seed = 2166136261u;
  // Reading the characters as unsigned keeps bytes above 127 from being sign-extended, so the seed
  // does not depend on the platform's char type. The product is meant to wrap at 32 bits.
  for (const unsigned char c : player.State<UserState>().name) seed = (seed ^ c) * 16777619u;
  return seed;
}

// Grants only what is missing, so calling it again adds no second copies.
void GiveDefaults(Player& player) {
  for (const char* code : {DefaultRoom::BACKGROUND, DefaultRoom::PEDESTAL, DefaultRoom::FLOOR, DefaultRoom::WALL}) {
    if (OwnedCount(player, code) == 0) AddPossession(player, Category::ROOM_OBJECT, code);
  }
}

}  // namespace

// One area of kind 3, 24 by 24 cells, covers the whole floor. FurnishedLayout, ArrangedLayout and
// RoomsOf all use the first area and its wall without a check, so both must stay present.
CampDataVO DefaultLayout() {
  CampDataVO layout{.set_bg = MakeShared<CampSetBGVO>(CampSetBGVO{DefaultRoom::BACKGROUND}),
                    .set_pedestal = MakeShared<CampSetPedestalVO>(CampSetPedestalVO{DefaultRoom::PEDESTAL})};
  layout.set_areas.push_back(MakeShared<CampSetAreaVO>(
      CampSetAreaVO{DefaultRoom::FLOOR, 0, 0, 3, MakeShared<CampSetWallVO>(CampSetWallVO{DefaultRoom::WALL})}));
  return layout;
}

CampDataVO FurnishedLayout(const Masters& masters, const std::string& wallpaper) {
  CampDataVO layout = DefaultLayout();
  layout.set_areas.front()->set_wall = MakeShared<CampSetWallVO>(CampSetWallVO{wallpaper});
  // Floor objects go in rows from the far side, a cell apart and a border of three cells from the edges, so that
  // they stand apart whichever corner an object counts its cells from.
  constexpr int BORDER = 3, GAP = 1;
  int x = BORDER, y = BORDER, rowDepth = 0;
  // The next free cell along each wall, right then left. Pieces alternate: three of width 2 go to
  // cell 3 on the right, cell 3 on the left and cell 6 on the right.
  std::array<int, 2> wallNext{BORDER, BORDER};
  bool rightWall = true;
  for (const RoomObjectMasterVO& row : masters.All<RoomObjectMasterVO>()) {
    if (row.object_type != TYPE_OBJECT) continue;
    const int w = std::max(row.size_x, 1), h = std::max(row.size_y, 1);
    if (row.target_type != ON_FLOOR) {
      int& along = wallNext[rightWall ? 0 : 1];
      if (along + w > GRID - BORDER) continue;
      layout.set_objects.push_back(MakeShared<CampSetObjectVO>(
          CampSetObjectVO{row.code, rightWall ? along : GRID, rightWall ? GRID : along, 0, 0}));
      along += w + GAP;
      rightWall = !rightWall;
      continue;
    }
    // Starts a new row once the width runs out. Objects 6 wide stand at x 3 and 10; a third would
    // end at 23, past the limit of 21, so it returns to x 3. After a row 4 deep, y moves from 3 to
    // 8.
    if (x + w > GRID - BORDER) {
      x = BORDER;
      y += rowDepth + GAP;
      rowDepth = 0;
    }
    // An object too deep for the space left is passed over without moving x, so a shallower one
    // later can still take the spot.
    if (y + h > GRID - BORDER) continue;
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{row.code, x, y, 0, 0}));
    x += w + GAP;
    // The deepest object so far sets where the next row begins.
    rowDepth = std::max(rowDepth, h);
  }
  return layout;
}

CampDataVO ArrangedLayout(const Masters& masters, uint32_t seed) {
  // A small generator of its own, so that a seed makes the same room on every machine.
  uint32_t state = seed | 1;
  // The xorshift steps would stay at zero forever from a zero state, hence the lowest bit forced
  // on above; seeds 6 and 7 thus give the same room. Every draw depends on those before it, so
  // adding, dropping or reordering a call changes the rooms made from then on.
  const auto next = [&state](int below) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Raising the bound to 1 avoids a division by zero when an object leaves no room to choose;
    // the draw is then 0.
    return static_cast<int>(state % static_cast<uint32_t>(std::max(below, 1)));
  };
  std::vector<const RoomObjectMasterVO*> wallpapers, floors, onFloor, onWall;
  for (const RoomObjectMasterVO& row : masters.All<RoomObjectMasterVO>()) {
    if (row.object_type == TYPE_WALL) wallpapers.push_back(&row);
    if (row.object_type == TYPE_FLOOR) floors.push_back(&row);
    // The lists hold pointers to the master rows, so the shuffle below moves only pointers.
    if (row.object_type == TYPE_OBJECT) (row.target_type == ON_FLOOR ? onFloor : onWall).push_back(&row);
  }
  CampDataVO layout = DefaultLayout();
  CampSetAreaVO& area = *layout.set_areas.front();
  // The wall object was made afresh by DefaultLayout, so its code can be changed in place.
  if (!wallpapers.empty()) area.set_wall->room_object_master_code = wallpapers[next(std::ssize(wallpapers))]->code;
  if (!floors.empty()) area.room_object_master_code = floors[next(std::ssize(floors))]->code;

  // Some of the floor objects, each tried at a few places until it stands a cell apart from the others.
  for (size_t i = onFloor.size(); i > 1; --i) std::swap(onFloor[i - 1], onFloor[next(static_cast<int>(i))]);
  // Keeps 5 to 8 objects, or all if there are fewer. The shuffle has to come first, or the same
  // leading rows would be chosen every time.
  onFloor.resize(std::min<size_t>(onFloor.size(), 5 + next(4)));
  std::vector<Rect> taken;
  for (const RoomObjectMasterVO* row : onFloor) {
    const int turn = next(2);
    // The sides are swapped for turn 1 just as CheckObjects does for odd rotations, so the cells
    // reserved here are the ones it will test.
    const int w = std::max(turn ? row->size_y : row->size_x, 1), h = std::max(turn ? row->size_x : row->size_y, 1);
    for (int attempt = 0; attempt < 40; ++attempt) {
      // Leaves a free cell at the room's edges: for a width of 4, x runs from 1 to 19, and the
      // object ends at 23 at most. The braces fix the order of the two draws.
      const Rect rect{1 + next(GRID - 1 - w), 1 + next(GRID - 1 - h), w, h};
      // The candidate is tested with a margin of one cell all round. At x 5, a neighbour ending at
      // 4 is accepted and one ending at 5 is not.
      const Rect apart{rect.x - 1, rect.y - 1, w + 2, h + 2};
      if (std::ranges::any_of(taken, [&](const Rect& other) { return other.Overlaps(apart); })) continue;
      // The bare block is stored, without the margin, or the gap would be demanded twice. An
      // object that fails all 40 attempts is left out.
      taken.push_back(rect);
      layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{row->code, rect.x, rect.y, turn, 0}));
      break;
    }
  }
  // Each wall piece on one of the two walls, or on neither.
  std::array<std::vector<Rect>, 2> hung;
  for (const RoomObjectMasterVO* row : onWall) {
    if (next(3) == 0) continue;
    const int side = next(2), w = std::max(row->size_x, 1);
    // A piece 3 wide starts between 2 and 19 and so ends by 22, clear of the corners.
    const Rect rect{2 + next(GRID - 3 - w), 0, w, 1};
    // There is only one try, and no gap is asked for: a piece that would overlap is dropped, while
    // neighbours may touch.
    if (std::ranges::any_of(hung[side], [&](const Rect& other) { return other.Overlaps(rect); })) continue;
    hung[side].push_back(rect);
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(
        CampSetObjectVO{row->code, side == 0 ? rect.x : GRID, side == 0 ? GRID : rect.x, 0, 0}));
  }
  return layout;
}

void PlaceFirstCharacters(Player& player) {
  const Masters& masters = player.world.masters;
  const auto* rank = masters.Find<UserRankMasterVO>(std::to_string(player.State<UserState>().rank));
  // Without a row for the rank, the limit is 0 and nobody is placed.
  const int most = rank ? rank->room_character_max : 0;
  // Until the room's lessons end, the room holds the one character whom its lesson has the player give a gift to.
  const auto* lessonCard = masters.Find<CardMasterVO>(TUTORIAL_CARD);
  // If the lesson's card is not in the masters, the ordinary rule applies and characters fill the
  // room up to the limit.
  const bool inLessons = player.State<UserState>().tutorialStatus < ROOM_LESSONS_END && lessonCard;
  auto& placed = player.State<RoomCharactersState>().characters;
  for (const auto& character : player.State<CharactersState>().characters) {
    // The limit counts characters already placed, not just those added by this call.
    if (std::ssize(placed) >= most) break;
    const std::string& code = character->character_master_code;
    if (inLessons && code != lessonCard->character_master_code) continue;
    if (std::ranges::any_of(placed, [&](const CampCharacterGetVO& in) { return in.character_master_code == code; }))
      continue;
    const auto* master = masters.Find<CharacterMasterVO>(code);
    const auto* chibi = master ? masters.Find<ChibiCharaMasterVO>(master->chibi_chara_master_code) : nullptr;
    // A character without a chibi row has no costume to wear in the room and is skipped.
    if (!chibi) continue;
    placed.push_back({.room_index = 1,
                      .character_master_code = code,
                      .costume_master_code = chibi->costume_master_code,
                      .voice_master_codes = Array<std::string>::Empty()});
  }
}

RoomsState& RoomsOf(Player& player) {
  RoomsState& state = player.State<RoomsState>();
  // The list stays empty until the new room is pushed, so nothing run before that point may call
  // RoomsOf for the same player, or the creation would start again.
  if (state.rooms.empty()) {
    GiveDefaults(player);
    const std::string& wallpaper = player.world.conditions.furnishedRoomWallpaper;
    // A rival's room depends on the name, which must therefore be set before the first call. For
    // others a wallpaper in the world's conditions asks for the furnished room.
    auto layout = MakeShared<CampDataVO>(IsRival(player)     ? ArrangedLayout(player.world.masters, NameSeed(player))
                                         : wallpaper.empty() ? DefaultLayout()
                                                             : FurnishedLayout(player.world.masters, wallpaper));
    std::vector<std::string> pieces{layout->set_areas.front()->room_object_master_code,
                                    layout->set_areas.front()->set_wall->room_object_master_code};
    for (const auto& object : layout->set_objects) pieces.push_back(object->room_object_master_code);
    for (const std::string& code : pieces) {
      // One copy of each piece suffices, because the layout builders use each object row at most
      // once. The new room thus meets the ownership rules that CheckLayout applies.
      if (OwnedCount(player, code) == 0) AddPossession(player, Category::ROOM_OBJECT, code);
    }
    state.rooms.push_back(MakeShared<CampParamVO>(CampParamVO{.room_index = 1,
                                                              .room_order = 1,
                                                              .name = "Room 1",
                                                              .is_main = true,
                                                              .room_data = layout,
                                                              .last_updated_at = player.world.now}));
    state.currentRoomIndex = 1;
    PlaceFirstCharacters(player);
  }
  return state;
}

// The pointer refers to the stored room, so changes made through it alter the player's state; an
// unknown index gives null.
CampParamVO* FindRoom(Player& player, int roomIndex) {
  for (const auto& room : RoomsOf(player).rooms) {
    if (room->room_index == roomIndex) return room.Get();
  }
  return nullptr;
}

int UnlockedRoomCount(Player& player) {
  const int rank = player.State<UserState>().rank;
  const auto* row = player.world.masters.Find<UserRankMasterVO>(std::to_string(rank));
  // A missing rank row or a maximum of 0 still leaves one room open, and no rank opens more than
  // ROOM_COUNT.
  return std::clamp(row ? row->room_index_max : 1, 1, ROOM_COUNT);
}

bool IsUnlocked(Player& player, int roomIndex) { return roomIndex >= 1 && roomIndex <= UnlockedRoomCount(player); }

int OwnedCount(Player& player, const std::string& code) {
  const Possession* possession = FindPossession(player, Category::ROOM_OBJECT, code);
  return possession ? possession->quantity : 0;
}

int PlacedCount(const CampParamVO& room, const std::string& code) {
  // A room without a layout counts as empty.
  if (!room.room_data) return 0;
  const auto counts = CountObjects(*room.room_data);
  const auto found = counts.find(code);
  return found == counts.end() ? 0 : found->second;
}

int PlacedCount(Player& player, const std::string& code) {
  int count = 0;
  // Two in room 1 and one in room 3 give 3.
  for (const auto& room : RoomsOf(player).rooms) count += PlacedCount(*room, code);
  return count;
}

std::vector<Shared<CampPossessionObjectVO>> RoomObjectPossessions(Player& player) {
  // The rooms are fetched before the walk over the possessions, because creating the first room
  // adds to them.
  const RoomsState& rooms = RoomsOf(player);
  std::vector<Shared<CampPossessionObjectVO>> owned;
  for (const Possession& possession : Possessions(player, Category::ROOM_OBJECT)) {
    if (possession.quantity <= 0) continue;
    auto vo = MakeShared<CampPossessionObjectVO>(CampPossessionObjectVO{
        .room_object_master_code = possession.code,
        .level = ObjectLevel(player, possession.id),
        .quantity = possession.quantity,
        .purchase_quantity = PurchasedCount(player, possession.code),
        .id = static_cast<int>(possession.id),
        .last_gain_at = static_cast<int>(possession.acquiredAt),
    });
    for (const auto& room : rooms.rooms) {
      // An object that stands in no room gets no entries, though the possession itself is still
      // listed.
      if (const int placed = PlacedCount(*room, possession.code); placed > 0)
        vo->use_quantity_all.push_back(fmt::format("{}:{}", room->room_index, placed));
    }
    owned.push_back(std::move(vo));
  }
  return owned;
}

std::string CheckLayout(Player& player, int roomIndex, const CampDataVO& layout) {
  // Both parts are dereferenced just below, so their absence has to be caught first.
  if (!layout.set_bg || !layout.set_pedestal) return "The room lacks its background or pedestal.";
  if (auto error = CheckKind(player, layout.set_bg->room_object_master_code, TYPE_BACKGROUND, "background");
      !error.empty())
    return error;
  if (auto error = CheckKind(player, layout.set_pedestal->room_object_master_code, TYPE_PEDESTAL, "pedestal");
      !error.empty())
    return error;
  if (auto error = CheckAreas(player, layout); !error.empty()) return error;
  // The limit is tested before CheckObjects, which compares each object with all those placed
  // earlier.
  if (layout.set_objects.size() > static_cast<size_t>(Tuning::ROOM_OBJECT_LIMIT))
    return fmt::format("A room holds at most {} objects.", Tuning::ROOM_OBJECT_LIMIT);
  if (auto error = CheckObjects(player, layout); !error.empty()) return error;

  for (const auto& [code, count] : CountObjects(layout)) {
    int elsewhere = 0;
    for (const auto& room : RoomsOf(player).rooms) {
      // The stored version of the edited room is left out, since the new layout would replace it.
      // With 3 owned and 2 in another room, a layout using 2 is refused, as 2 + 2 exceeds 3.
      if (room->room_index != roomIndex) elsewhere += PlacedCount(*room, code);
    }
    if (count + elsewhere > OwnedCount(player, code)) return fmt::format("You do not have that many \"{}\".", code);
  }
  return "";
}

CampCharactersGetVO CharactersInRoom(Player& player, int roomIndex) {
  CampCharactersGetVO answer{.room_characters = Array<Shared<CampCharacterGetVO>>::Empty()};
  const Masters& masters = player.world.masters;
  for (const CampCharacterGetVO& character : player.State<RoomCharactersState>().characters) {
    if (character.room_index != roomIndex) continue;
    // With the room lines that the player has unlocked for the character.
    auto entry = MakeShared<CampCharacterGetVO>(character);
    // The entry is a copy, so filling its voice list leaves the saved character alone. Starting
    // from an empty list keeps codes already stored there from appearing twice.
    entry->voice_master_codes = Array<std::string>::Empty();
    for (const auto& line : masters.All<RoomCharacterVoiceMasterVO>()) {
      if (line.character_master_code != character.character_master_code || !line.is_check) continue;
      const auto* voice = masters.Find<VoiceMasterVO>(line.voice_master_code);
      // A line without a lock is open to everyone; a locked one needs its voice among the player's
      // possessions.
      if (voice && (!voice->is_lock || Owns(player, Category::VOICE, voice->code)))
        entry->voice_master_codes.push_back(voice->code);
    }
    answer.room_characters.push_back(entry);
  }
  return answer;
}

bool MayView(Player& viewer, Player& owner, int publicStatus) {
  // Owners see their own rooms whatever the setting, so this comes before the switch.
  if (viewer.id == owner.id) return true;
  switch (publicStatus) {
    case PUBLIC_ALL: return true;
    case PUBLIC_FRIENDS: return RelationTo(viewer, owner) == FRIEND;
    // Any other setting, including an unknown value, keeps visitors out.
    default: return false;
  }
}

}  // namespace tunora::local
