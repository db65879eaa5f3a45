#pragma once

#include "local_server/core/world.h"
#include "server/vo/room_vo.h"

namespace tunora::local {

/// What a layout names when it names nothing else, and what every player owns from the start.
namespace DefaultRoom {
inline constexpr char BG[] = "room_13_470020_00";
inline constexpr char PEDESTAL[] = "room_13_460010_00";
inline constexpr char FLOOR[] = "room_14_440010_00";
inline constexpr char WALL[] = "room_14_450010_00";
}  // namespace DefaultRoom

/// Who may look at a room: its `public_status`.
enum RoomRange { ROOM_OPEN = 0, ROOM_FRIENDS, ROOM_PRIVATE };

/// A player's rooms. Only rooms that have been made are kept, in the order of their index (1 to 10).
struct RoomsState {
  std::vector<CampParamVO> rooms;
  /// The room shown last.
  int current = 0;
  /// Codes of the shop's favourites, oldest first.
  std::vector<std::string> favorites;
  /// When the player last looked at the shop's new goods.
  int64_t shopCheckedAt = 0;
  std::vector<CampCharacterGetVO> characters;
  RECORD_FIELDS(rooms, current, favorites, shopCheckedAt, characters)
};

/// The first use makes room 1, the main one, with the default layout, and gives the player the default objects.
RoomsState& Rooms(Player& player);
CampParamVO* FindRoom(RoomsState& rooms, int index);
/// Refuses the call unless the room has been made.
CampParamVO& OwnRoom(Player& player, int index);
/// One area over the whole grid, with the default floor and wallpaper; no objects.
Shared<CampDataVO> DefaultLayout();
CampParamVO NewRoom(int index, int64_t now);

/// How many of the object stand in that room, or in all rooms with index 0. Floors, wallpapers, backgrounds and
/// pedestals are not counted: one of them covers any number of rooms.
int PlacedCount(const RoomsState& rooms, const std::string& code, int index = 0);
/// "room:count" for every room in which it stands.
Array<std::string> UseQuantityAll(const RoomsState& rooms, const std::string& code);
/// Of every room object that the player owns.
Array<Shared<CampPossessionObjectVO>> RoomPossessions(Player& player);

/// Whether `viewer` may see a room of `owner` with that range.
bool MaySeeRoom(Player& viewer, Player& owner, int publicStatus);

/// The longest picture that a room keeps, in Base64.
inline constexpr size_t MAX_CAPTURE_LENGTH = 512 * 1024;
/// Refuses a picture that is too long.
void CheckCapture(const std::string& captureData);

}  // namespace tunora::local
