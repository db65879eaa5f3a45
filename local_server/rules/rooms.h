#pragma once

#include "local_server/core/world.h"
#include "server/vo/room_vo.h"

namespace tunora::local {

/// What a room is made of when the player has chosen nothing, and what every player owns from the start.
namespace DefaultRoom {
inline constexpr char BACKGROUND[] = "room_13_470020_00";
inline constexpr char PEDESTAL[] = "room_13_460010_00";
inline constexpr char FLOOR[] = "room_13_440010_00";
inline constexpr char WALL[] = "room_13_450010_00";
}  // namespace DefaultRoom

namespace RoomRules {
inline constexpr int ROOM_COUNT = 10;
inline constexpr int GRID = 24;
/// Of a room's picture, as Base64 text.
inline constexpr size_t MAX_CAPTURE_LENGTH = 1 << 20;
/// Who may visit: anyone, friends, or nobody but the owner.
inline constexpr int PUBLIC_ALL = 0;
inline constexpr int PUBLIC_FRIENDS = 1;
inline constexpr int PUBLIC_NOBODY = 2;
/// object_type of room_object_masters.
inline constexpr int TYPE_BACKGROUND = 1;
inline constexpr int TYPE_PEDESTAL = 2;
inline constexpr int TYPE_WALL = 3;
inline constexpr int TYPE_FLOOR = 4;
inline constexpr int TYPE_OBJECT = 5;
/// target_type of an object that stands on the floor; anything else hangs on a wall.
inline constexpr int ON_FLOOR = 1;
}  // namespace RoomRules

/// A player's rooms. A room exists once it has been created; the first look at the rooms creates room 1.
struct RoomsState {
  std::vector<Shared<CampParamVO>> rooms;
  /// The room shown last.
  int currentRoomIndex = 0;
  int visitedCount = 0;
  RECORD_FIELDS(rooms, currentRoomIndex, visitedCount)
};

/// The characters placed in the player's rooms.
struct RoomCharactersState {
  std::vector<CampCharacterGetVO> characters;
  RECORD_FIELDS(characters)
};

/// The characters standing in that room of the player.
CampCharactersGetVO CharactersInRoom(Player& player, int roomIndex);

/// The default layout under that wallpaper with one of every object of the tables in it: floor objects apart on the
/// floor, wall objects along both walls.
CampDataVO FurnishedLayout(const Masters& masters, const std::string& wallpaper);

/// A room as a player might have furnished it: one of the wallpapers and floors of the tables, a handful of floor
/// objects each turned either way and apart from the others, and a few pieces on the walls. The same seed makes the
/// same room.
CampDataVO ArrangedLayout(const Masters& masters, uint32_t seed);

/// The tutorial's room lesson: the object that it buys, the gift that it gives, and the step that ends it.
inline constexpr char ROOM_LESSON_OBJECT[] = "room_13_111130_00";
inline constexpr char ROOM_LESSON_GIFT[] = "RANK_UP_S";
inline constexpr int ROOM_LESSONS_END = 80;

/// The player's rooms, creating room 1 with the default layout (and giving its pieces) when there is none yet. A
/// rival's room 1 is arranged by a seed of their name instead, so that visitors find a room that its owner made.
RoomsState& RoomsOf(Player& player);
/// A first room is not empty: the player's first characters live in room 1, as many as the rank lets a room hold,
/// each in its figure's own costume. Those already there stay.
void PlaceFirstCharacters(Player& player);
CampParamVO* FindRoom(Player& player, int roomIndex);
/// The highest room index that the player's rank opens.
int UnlockedRoomCount(Player& player);
bool IsUnlocked(Player& player, int roomIndex);

/// The default layout; the pedestal and background as well as the floor and wall of one area over the whole grid.
CampDataVO DefaultLayout();

/// How many of that object the player holds, and how many stand in one room or in all the player's rooms.
/// Backgrounds, pedestals, floors and wallpapers are not counted: owning one covers any number of rooms.
int OwnedCount(Player& player, const std::string& code);
int PlacedCount(const CampParamVO& room, const std::string& code);
int PlacedCount(Player& player, const std::string& code);

/// What the player owns, with where each stands ("room:count").
std::vector<Shared<CampPossessionObjectVO>> RoomObjectPossessions(Player& player);

/// An empty text when the layout may be stored in that room of that player; otherwise why not. Every code must name
/// an owned row of its kind; areas (kinds 0 S 12 x 12, 1 M 24 x 12, 2 L 12 x 24, 3 LL 24 x 24) stay inside the grid
/// and apart; objects stand on cells 0 to 23 or hang on the walls (row or column 24) without sharing cells; a room
/// holds at most the configured number of objects, and no object stands in all rooms together more often than owned.
std::string CheckLayout(Player& player, int roomIndex, const CampDataVO& layout);

/// Whether `viewer` may look at the rooms (and their pictures) of `owner` with that public status.
bool MayView(Player& viewer, Player& owner, int publicStatus);

}  // namespace tunora::local
