#pragma once

#include "local_server/core/world.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/room_vo.h"

namespace tunora::local {

/// What one owned room object does over time: its level, a level-up under way and, for one that makes items, the count
/// of what waits. Objects without a row here stand at level 1 and do nothing.
struct ObjectWork {
  /// The possession's id, which is the object's roomObjectID.
  int64_t id = 0;
  int level = 1;
  /// The room in which a level-up runs; 0 while none does.
  int levelUpRoom = 0;
  int64_t levelUpStartedAt = 0;
  int levelUpSec = 0;
  /// The room in which the object makes items; 0 while it is not registered.
  int collectRoom = 0;
  /// The count runs from this moment, on top of what waited then.
  int64_t countFrom = 0;
  int waiting = 0;
  /// Of a time-limited object: when its next reward is handed out.
  int64_t nextRewardAt = 0;
  RECORD_FIELDS(id, level, levelUpRoom, levelUpStartedAt, levelUpSec, collectRoom, countFrom, waiting, nextRewardAt)
};

struct RoomWorkState {
  std::vector<ObjectWork> objects;
  RECORD_FIELDS(objects)
};

/// Made on first use.
ObjectWork& WorkOf(Player& player, int64_t id);
const ObjectWork* FindWork(Player& player, int64_t id);
int ObjectLevel(Player& player, int64_t id);

/// The row of the object's next level, or none at the top.
const RoomObjectGrowthMasterVO* NextGrowth(const Masters& masters, const RoomObjectMasterVO& row, int level);
/// How fast the object makes items at that level, or none when it makes none.
const RoomPopItemLevelMasterVO* PopRow(const Masters& masters, const RoomObjectMasterVO& row, int level);

/// A time-limited object hands out a reward once a game day while one of its terms runs.
bool IsTimeLimited(const Masters& masters, const RoomObjectMasterVO& row);
bool InTerm(const Masters& masters, const RoomObjectMasterVO& row, int64_t now);

/// What waits at `now`, and the seconds until the next (0 when full). Nothing moves while a level-up runs, nor in an
/// object that is not registered in a room.
struct WorkCount {
  int waiting = 0;
  int remainSec = 0;
};
WorkCount CountAt(const ObjectWork& work, const RoomPopItemLevelMasterVO& pop, int64_t now);
/// The count starts afresh from `now` with what waits, keeping the part of an interval already run unless full.
void SettleCount(ObjectWork& work, const RoomPopItemLevelMasterVO& pop, int64_t now, int taken);

/// The objects whose timers the rooms' answer carries: those levelling up and those making items.
std::vector<Shared<CampSetupObjectVO>> SetupObjects(Player& player);
/// "{work_category}_{level}" of every owned working object that stands in some room while its work period runs.
std::vector<std::string> StatusUpCodes(Player& player);

}  // namespace tunora::local
