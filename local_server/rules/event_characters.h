#pragma once

#include "local_server/core/world.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"

// The characters of the events that points are given to (the special and the valentine event): who belongs to an
// event, how much experience each has been given, and the rank that it reaches.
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

/// The event's rank rows, lowest first.
std::vector<const EventCharacterRankMasterVO*> RankRows(const World& world, const std::string& eventCode);

/// The members of the event's character group, in the group's order.
std::vector<std::string> EventCharacters(const World& world, const EventMasterVO& event);

int ExpOf(Player& player, const std::string& eventCode, const std::string& character);

/// The rank that the experience reaches, from 1 up to the highest row.
EventCharactertListVO Describe(const World& world, const std::string& eventCode, const std::string& character, int exp);

}  // namespace tunora::local
