#pragma once

#include "local_server/core/world.h"

// What a player has given to the characters of the special events.
namespace tunora::local {

/// A character's experience in one event.
struct SpecialCharacter {
  std::string character;
  int exp = 0;
  RECORD_FIELDS(character, exp)
};

struct SpecialEventState {
  /// Points already given away, by event master code.
  std::map<std::string, int> spent;
  /// By event master code, in the order in which the characters were first given points.
  std::map<std::string, std::vector<SpecialCharacter>> characters;
  RECORD_FIELDS(spent, characters)
};

}  // namespace tunora::local
