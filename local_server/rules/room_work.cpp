/*
 * Works out what room objects have produced without any running timer: the waiting items follow
 * from a start moment, an interval and a cap whenever someone asks. CountAt computes that figure
 * and SettleCount writes it back into the object's row. Settle before changing the level,
 * collectRoom or levelUpRoom, because time already passed is otherwise judged under the new
 * values. SetupObjects and StatusUpCodes turn the same rows into answers.
 */
#include "local_server/rules/room_work.h"

#include "local_server/core/masters.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rooms.h"

namespace tunora::local {

// The reference points into the vector, so a later call that adds a row for another id can leave
// it dangling.
ObjectWork& WorkOf(Player& player, int64_t id) {
  auto& objects = player.State<RoomWorkState>().objects;
  const auto found = std::ranges::find(objects, id, &ObjectWork::id);
  if (found != objects.end()) return *found;
  return objects.emplace_back(ObjectWork{.id = id});
}

const ObjectWork* FindWork(Player& player, int64_t id) {
  const auto& objects = player.State<RoomWorkState>().objects;
  const auto found = std::ranges::find(objects, id, &ObjectWork::id);
  return found == objects.end() ? nullptr : &*found;
}

int ObjectLevel(Player& player, int64_t id) {
  const ObjectWork* work = FindWork(player, id);
  // An object without a row gets the same level that a new ObjectWork starts with.
  return work ? work->level : 1;
}

const RoomObjectGrowthMasterVO* NextGrowth(const Masters& masters, const RoomObjectMasterVO& row, int level) {
  if (row.work_category.empty()) return nullptr;
  for (const auto* growth : masters.Where(&RoomObjectGrowthMasterVO::work_category, row.work_category))
    if (growth->level == level + 1) return growth;
  return nullptr;
}

const RoomPopItemLevelMasterVO* PopRow(const Masters& masters, const RoomObjectMasterVO& row, int level) {
  if (row.work_category.empty()) return nullptr;
  // Rows with a zero interval are passed over, which keeps CountAt from dividing by zero.
  for (const auto* pop : masters.Where(&RoomPopItemLevelMasterVO::work_category, row.work_category))
    if (pop->level == level && pop->pop_interval_sec > 0 && pop->keep_num > 0) return pop;
  return nullptr;
}

bool IsTimeLimited(const Masters& masters, const RoomObjectMasterVO& row) {
  return !masters.Where(&RoomObjectTermMasterVO::room_object_master_code, row.code).empty();
}

bool InTerm(const Masters& masters, const RoomObjectMasterVO& row, int64_t now) {
  return std::ranges::any_of(
      masters.Where(&RoomObjectTermMasterVO::room_object_master_code, row.code),
      [now](const auto* term) { return IsWithin(now, term->release_start_at, term->release_end_at); });
}

// With an interval of 60, a cap of 5, 1 waiting and 150 seconds elapsed, 1 + 150 / 60 gives 3
// waiting, and the next is due in 60 - 30 = 30 seconds.
WorkCount CountAt(const ObjectWork& work, const RoomPopItemLevelMasterVO& pop, int64_t now) {
  const int keep = pop.keep_num;
  // An object that no room has registered makes nothing.
  if (work.collectRoom <= 0) return {0, pop.pop_interval_sec};
  // During a level-up the elapsed time is ignored, so only what was settled beforehand shows, with
  // a whole interval still to run.
  if (work.levelUpRoom > 0) return {std::min(work.waiting, keep), pop.pop_interval_sec};
  const int64_t elapsed = std::max<int64_t>(now - work.countFrom, 0);
  const int64_t made = work.waiting + elapsed / pop.pop_interval_sec;
  // Only a full object reports 0 seconds; SettleCount relies on this to recognise one.
  if (made >= keep) return {keep, 0};
  return {static_cast<int>(made), pop.pop_interval_sec - static_cast<int>(elapsed % pop.pop_interval_sec)};
}

void SettleCount(ObjectWork& work, const RoomPopItemLevelMasterVO& pop, int64_t now, int taken) {
  const WorkCount count = CountAt(work, pop, now);
  // The elapsed time has to be read before countFrom is overwritten below. With 150 seconds run at
  // an interval of 60, countFrom becomes now - 30, so the next item still comes 30 seconds later.
  const int64_t elapsed = std::max<int64_t>(now - work.countFrom, 0);
  work.waiting = std::max(count.waiting - taken, 0);
  // A full object has stopped counting; otherwise the interval under way goes on.
  work.countFrom = count.remainSec == 0 || work.levelUpRoom > 0 ? now : now - elapsed % pop.pop_interval_sec;
}

std::vector<Shared<CampSetupObjectVO>> SetupObjects(Player& player) {
  const Masters& masters = player.world.masters;
  const int64_t now = player.world.now;
  std::vector<Shared<CampSetupObjectVO>> setups;
  for (const ObjectWork& work : player.State<RoomWorkState>().objects) {
    // A row kept only for its level has no timer to report.
    if (work.levelUpRoom <= 0 && work.collectRoom <= 0) continue;
    const auto& owned = Possessions(player, Category::ROOM_OBJECT);
    const auto possession = std::ranges::find(owned, work.id, &Possession::id);
    if (possession == owned.end()) continue;
    const auto* row = masters.Find<RoomObjectMasterVO>(possession->code);
    if (!row) continue;
    CampSetupObjectVO setup{.room_object_master_code = row->code,
                            .room_object_id = static_cast<int>(work.id),
                            .room_index = work.levelUpRoom > 0 ? work.levelUpRoom : work.collectRoom,
                            .level_up_status = work.levelUpRoom > 0 ? 1 : 0};
    // The time left stops at 0 once the level-up is due; the level itself is not raised here.
    if (work.levelUpRoom > 0)
      setup.remain_level_up_sec = static_cast<int>(std::max<int64_t>(work.levelUpStartedAt + work.levelUpSec - now, 0));
    // Time-limited objects are tested first, so their single daily reward takes the place of any
    // interval count.
    if (IsTimeLimited(masters, *row)) {
      setup.next_pop_item_receive_time = work.nextRewardAt;
      setup.receive_pop_item_quantity = work.nextRewardAt > 0 && now >= work.nextRewardAt ? 1 : 0;
    } else if (const auto* pop = PopRow(masters, *row, work.level)) {
      const WorkCount count = CountAt(work, *pop, now);
      setup.receive_pop_item_quantity = count.waiting;
      setup.remain_pop_item_receive_sec = count.remainSec;
    }
    setups.push_back(MakeShared<CampSetupObjectVO>(setup));
  }
  return setups;
}

std::vector<std::string> StatusUpCodes(Player& player) {
  const Masters& masters = player.world.masters;
  const int64_t now = player.world.now;
  std::vector<std::string> codes;
  for (const Possession& possession : Possessions(player, Category::ROOM_OBJECT)) {
    const auto* row = masters.Find<RoomObjectMasterVO>(possession.code);
    if (!row || row->work_category.empty() || possession.quantity <= 0) continue;
    // Both ends of the work period are inclusive.
    if (row->work_start_at > now || now > row->work_end_at) continue;
    if (PlacedCount(player, row->code) <= 0) continue;
    const std::string code = fmt::format("{}_{}", row->work_category, ObjectLevel(player, possession.id));
    // Two objects of the same category and level yield one code, and a code without a status row
    // is dropped.
    if (masters.Find<RoomStatusUpMasterVO>(code) && std::ranges::find(codes, code) == codes.end())
      codes.push_back(code);
  }
  return codes;
}

}  // namespace tunora::local
