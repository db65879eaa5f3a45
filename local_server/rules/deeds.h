#pragma once

#include "local_server/core/events.h"

namespace tunora::local {

/// Something that a player has done and that missions may count. The handler that did it raises it:
///   Raise(player, Deed{Deed::DRAW_GACHA, 10});
struct Deed {
  /// The numbers are those of a mission's action_type.
  enum Kind {
    LOG_IN = 1,  // once a game day
    CLEAR_SONG = 2,
    FULL_COMBO = 3,
    DRAW_GACHA = 4,
    LEVEL_UP_CARD = 5,
    TRAIN_CARD = 6,
    EDIT_DECK = 7,
    READ_STORY = 8,
    BUY_IN_SHOP = 9,
    RECEIVE_PRESENT = 10,
    EDIT_HOME = 11,
    EDIT_PROFILE = 12,
    MAKE_FRIEND = 13,
    VISIT_ROOM = 14,
  };

  Kind kind;
  int count = 1;
  /// The master row that it was done with; for a play, the song's row of music_masters.
  std::string code;
  /// Of a play.
  int score = 0;
};

}  // namespace tunora::local
