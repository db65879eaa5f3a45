#pragma once

#include "local_server/core/world.h"
#include "local_server/rules/special_event.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"

// The characters of the events that points are given to (the special and the valentine event): who belongs to an
// event, how much experience each has been given (special_event.h), and the rank that it reaches.
namespace tunora::local {

/// The event's rank rows, lowest first.
std::vector<const EventCharacterRankMasterVO*> RankRows(const World& world, const std::string& eventCode);

/// The members of the event's character group, in the group's order.
std::vector<std::string> EventCharacters(const World& world, const EventMasterVO& event);

int ExpOf(Player& player, const std::string& eventCode, const std::string& character);

/// The rank that the experience reaches, from 1 up to the highest row.
EventCharactertListVO Describe(const World& world, const std::string& eventCode, const std::string& character, int exp);

}  // namespace tunora::local
