#pragma once

/// The numbers that the server both applies and announces in its configuration.
namespace tunora::local::Tuning {

inline constexpr int ACTION_POINT_RECOVERY_SECONDS = 300;
/// In gems.
inline constexpr int ACTION_POINT_RECOVERY_COST = 50;
inline constexpr int GAME_CONTINUE_COST = 50;
inline constexpr int SUBSTITUTE_PLAY_COST = 10;

inline constexpr int CARD_LIMIT = 500;
inline constexpr int PRESENT_LIFETIME_DAYS = 30;
inline constexpr int PRESENTS_PER_PAGE = 20;
inline constexpr int ROOM_OBJECT_LIMIT = 100;
inline constexpr int FRIEND_REQUEST_LIMIT = 20;

}  // namespace tunora::local::Tuning
