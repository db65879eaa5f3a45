#pragma once

#include "local_server/core/world.h"
#include "server/vo/room_vo.h"

namespace tunora::local {

namespace RoomLayout {
inline constexpr int GRID = 24;
/// object_type of room_object_masters.
inline constexpr int TYPE_BACKGROUND = 1;
inline constexpr int TYPE_PEDESTAL = 2;
inline constexpr int TYPE_WALL = 3;
inline constexpr int TYPE_FLOOR = 4;
inline constexpr int TYPE_OBJECT = 5;
/// target_type of an object that stands on the floor; anything else hangs on a wall.
inline constexpr int ON_FLOOR = 1;
}  // namespace RoomLayout

/// An empty text when the layout may stand in that room of the player; otherwise why not. Every code must name a row
/// of its kind that the player owns; areas stay inside the grid and apart; objects stand on cells 0 to 23 (and hang on
/// the walls, row or column 24) without sharing any; a room holds at most the configured number of objects, and no
/// object stands in all the rooms together more often than it is owned.
std::string CheckLayout(Player& player, int roomIndex, const CampDataVO& layout);

}  // namespace tunora::local
