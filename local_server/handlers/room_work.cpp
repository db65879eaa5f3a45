/*
 * Levels up owned room objects, registers them in a room to make items, and hands over what they
 * made. Each handler resolves its object through Owned, whose references let it change the stored
 * work record directly. What an object has made is not ticked up anywhere: CountAt works it out
 * from that record and the current time, so every change of state has to settle or restart the
 * count. Collecting first grants the items and only gathers event points, which PayEventPoints
 * then pays in one go for the whole call.
 */
#include "local_server/rules/room_work.h"

#include "local_server/core/events.h"
#include "local_server/core/masters.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "server/vo/event_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

/// What each item that a working object makes is worth. Only the server reads this table.
struct RoomPopItemRewardMasterVO {
  std::string code;
  // Joins the row to the objects of the same work category. Several rows may share one, and
  // GrantRewards then gives them all rather than picking one.
  std::string work_category;
  std::string item_master_code;
  // Given for each item collected: with a quantity of 2 and 3 items waiting, the row yields 6.
  int quantity = 0;
  /// The items go to the present box rather than the bag.
  bool is_present_box = false;
  /// The points that each item brings in the object's event while that runs.
  int event_point = 0;
  RECORD_FIELDS(code, work_category, item_master_code, quantity, is_present_box, event_point)
};

constexpr char PRESENT_MESSAGE[] = "Made in your room";

// Holds references only: writing to `work` writes to the record that WorkOf returned. An
// OwnedObject must not outlive the possession, the master row or the work record it points to.
struct OwnedObject {
  Possession& possession;
  const RoomObjectMasterVO& row;
  ObjectWork& work;
};

// Turns an id into the object's records and refuses ids that the player does not hold, or holds
// with a quantity of zero, so that the handlers need no ownership check of their own. The check
// has to come before `possession` is dereferenced, as a failed search leaves it at the end of the
// list.
OwnedObject Owned(Call& call, int64_t id) {
  Player& player = call.Me();
  auto& owned = Possessions(player, Category::ROOM_OBJECT);
  const auto possession = std::ranges::find(owned, id, &Possession::id);
  Require(possession != owned.end() && possession->quantity > 0, "You do not have that.");
  return {*possession, call.masters.Get<RoomObjectMasterVO>(possession->code), WorkOf(player, id)};
}

// False when the room does not exist as well as when the object is not placed in it. The match is
// by master code and not by possession id, so any placed copy counts.
bool StandsIn(Player& player, int roomIndex, const std::string& code) {
  const CampParamVO* room = FindRoom(player, roomIndex);
  return room && PlacedCount(*room, code) > 0;
}

// Both ends belong to the period: with a start of 100 and an end of 200, the object works at 100
// and at 200 but not at 201.
bool InWorkPeriod(const RoomObjectMasterVO& row, int64_t now) {
  return row.work_start_at <= now && now <= row.work_end_at;
}

// Reads the balances at the moment of the call, so it has to come after the payment or refund that
// the answer should show.
CampObjectLevelupVO Funds(Player& player, int remainSec) {
  const UserState& user = player.State<UserState>();
  return {.remain_level_up_sec = remainSec,
          .gold = user.gold,
          .free_pulse_gem = user.freeGems,
          .paid_pulse_gem = user.paidGems};
}

CampObjectLevelupVO StartLevelUp(Call& call) {
  Player& player = call.Me();
  const int roomIndex = call.Int("room_index");
  const OwnedObject object = Owned(call, call.Id("room_object_id"));
  Require(StandsIn(player, roomIndex, object.row.code), "That object is not in the room.");
  const auto* next = NextGrowth(call.masters, object.row, object.work.level);
  Require(next != nullptr, "That object cannot grow any further.");
  Require(player.State<UserState>().rank >= next->required_user_rank, "Your rank is too low for that.");
  // A levelUpRoom above 0 marks an object as growing. The scan covers the player's work records
  // for every room and does not leave out the object asked for, so one level-up at a time is
  // allowed per player.
  Require(std::ranges::none_of(player.State<RoomWorkState>().objects,
                               [](const ObjectWork& work) { return work.levelUpRoom > 0; }),
          "Another object is growing already.");
  // Paid after the checks above, so a refusal by any of them costs nothing. CancelLevelUp finds
  // the same row again for its refund, since the level does not change until FinishLevelUp raises
  // it.
  PayGold(player, next->required_gold);
  // What the object has made so far waits, and it makes nothing more until the level-up ends.
  if (const auto* pop = PopRow(call.masters, object.row, object.work.level))
    SettleCount(object.work, *pop, call.now, 0);
  // The room index doubles as the sign that the object is growing, which the other handlers test.
  // The start and the duration are stored apart, and FinishLevelUp adds them up to learn whether
  // the time is over.
  object.work.levelUpRoom = roomIndex;
  object.work.levelUpStartedAt = call.now;
  object.work.levelUpSec = next->build_sec;
  return Funds(player, next->build_sec);
}

/// The object makes items again from now on, at its present level, keeping what waited.
void EndLevelUp(Call& call, const OwnedObject& object) {
  // Serves both a finished and a cancelled level-up. The level must already be the one to go on
  // with, because the lookup of the pop row below depends on it.
  object.work.levelUpRoom = 0;
  object.work.levelUpStartedAt = 0;
  object.work.levelUpSec = 0;
  // Restarting here keeps the time spent growing from counting as working time.
  object.work.countFrom = call.now;
  // What waited may not exceed the limit of the present level: 12 waiting with a keep_num of 10
  // become 10. Without a pop row there is no limit to apply, and the number stays.
  if (const auto* pop = PopRow(call.masters, object.row, object.work.level))
    object.work.waiting = std::min(object.work.waiting, pop->keep_num);
}

CampObjectLevelupVO CancelLevelUp(Call& call) {
  Player& player = call.Me();
  const OwnedObject object = Owned(call, call.Id("room_object_id"));
  Require(object.work.levelUpRoom > 0, "That object is not growing.");
  // The refund does not depend on the time elapsed: a cost of 1,001 gives back 500 at any moment
  // before the finish. If there is no next row, the refund is skipped but the level-up still ends,
  // so the object cannot stay stuck as growing.
  const auto* next = NextGrowth(call.masters, object.row, object.work.level);
  // Half the cost comes back, rounded down.
  if (next) Deposit(player.State<UserState>().gold, next->required_gold / 2);
  EndLevelUp(call, object);
  return Funds(player, 0);
}

CampObjectLevelupCompVO FinishLevelUp(Call& call) {
  Player& player = call.Me();
  const OwnedObject object = Owned(call, call.Id("room_object_id"));
  Require(object.work.levelUpRoom > 0, "That object is not growing.");
  const auto* next = NextGrowth(call.masters, object.row, object.work.level);
  Require(next != nullptr, "That object cannot grow any further.");
  // The last second counts as done: started at 1,000 with 60 seconds to build, the object is ready
  // at 1,060.
  const bool done = call.now >= object.work.levelUpStartedAt + object.work.levelUpSec;
  if (!done) {
    // Finishing early needs the force_finish flag and costs the row's full gem price, however
    // little time is left. Once the time is over, the flag is not read and no gems are taken.
    Require(call.ValueOr<bool>("force_finish", false), "That object is still growing.");
    PayGems(player, next->complete_pulse_gem_num);
  }
  // Has to precede EndLevelUp and the lookup below, so that both use the pop row of the new level.
  object.work.level = next->level;
  EndLevelUp(call, object);
  CampObjectLevelupCompVO answer{
      .pulse_gem_detail = MakeShared<CampObjectLevelupCompVO::PulseGemDetail>(CampObjectLevelupCompVO::PulseGemDetail{
          .free_pulse_gem = player.State<UserState>().freeGems, .paid_pulse_gem = player.State<UserState>().paidGems}),
      .room_object = MakeShared<CampObjectLevelupCompVO::ObjectData>()};
  if (const auto* pop = PopRow(call.masters, object.row, object.work.level)) {
    const WorkCount count = CountAt(object.work, *pop, call.now);
    answer.room_object->pop_item_quantity = count.waiting;
    answer.room_object->remain_pop_item_receive_sec = count.remainSec;
  }
  return answer;
}

// Registers the object as handing out items in the given room and answers its present state.
// Time-limited objects follow game days through nextRewardAt, while the others follow the running
// count, so the two kinds fill different fields of the answer.
CampSetupObjectVO SetCollectObject(Call& call) {
  Player& player = call.Me();
  const int roomIndex = call.Int("room_index");
  const OwnedObject object = Owned(call, call.Id("room_object_id"));
  if (IsTimeLimited(call.masters, object.row)) {
    Require(InTerm(call.masters, object.row, call.now), "That object is not handing anything out now.");
    Require(StandsIn(player, roomIndex, object.row.code), "That object is not in the room.");
    // Registering again, even in another room, keeps a nextRewardAt that is already set, so moving
    // the object neither delays the reward nor brings it forward.
    object.work.collectRoom = roomIndex;
    // The first reward comes with the next game day.
    if (object.work.nextRewardAt <= 0) object.work.nextRewardAt = Calendar::NextDayStart(call.now);
    return {.receive_pop_item_quantity = call.now >= object.work.nextRewardAt ? 1 : 0,
            .next_pop_item_receive_time = object.work.nextRewardAt};
  }
  const auto* pop = PopRow(call.masters, object.row, object.work.level);
  Require(pop != nullptr, "That object makes nothing.");
  Require(InWorkPeriod(object.row, call.now), "That object is not working now.");
  Require(StandsIn(player, roomIndex, object.row.code), "That object is not in the room.");
  // Asking again for the same room only reads the count. Another room starts it afresh and gives
  // up what waited, and so does registering after RemoveCollectObject, which leaves collectRoom at
  // 0.
  if (object.work.collectRoom != roomIndex) {
    object.work.collectRoom = roomIndex;
    object.work.countFrom = call.now;
    object.work.waiting = 0;
  }
  const WorkCount count = CountAt(object.work, *pop, call.now);
  return {.receive_pop_item_quantity = count.waiting, .remain_pop_item_receive_sec = count.remainSec};
}

// A collectRoom of 0 is what the collecting handlers read as not registered, and items still
// waiting are lost. The level-up fields and nextRewardAt are left alone, so growth goes on and a
// time-limited object keeps its day.
void RemoveCollectObject(Call& call) {
  const OwnedObject object = Owned(call, call.Id("room_object_id"));
  object.work.collectRoom = 0;
  object.work.waiting = 0;
}

/// The event that the object gathers points for, while it runs.
const EventMasterVO* RunningEventOf(Call& call, const RoomObjectMasterVO& row) {
  // Null also stands for a code without a master row and for a time outside the event. The first
  // and the last moment of the event both belong to it.
  if (row.event_master_code.empty()) return nullptr;
  const auto* event = call.masters.Find<EventMasterVO>(row.event_master_code);
  return event && event->start_at <= call.now && call.now <= event->end_at ? event : nullptr;
}

/// Event points that a collection has earned, by event.
using EarnedPoints = std::map<std::string, int>;

/// The rows of the object's reward, `times` over: into the bag, or the present box where the table says so.
void GrantRewards(Call& call, const OwnedObject& object, int times, CampObjectReceiveDataVO& data,
                  EarnedPoints& earned) {
  Player& player = call.Me();
  const EventMasterVO* event = RunningEventOf(call, object.row);
  for (const auto* reward : call.masters.Where(&RoomPopItemRewardMasterVO::work_category, object.row.work_category)) {
    // Points depend on the number of items made and not on the row's quantity: 3 points each for 4
    // items add 12. They are only summed here, so several rows and objects can add to the same
    // event before anything is paid.
    if (event && reward->event_point > 0) earned[event->code] += reward->event_point * times;
    const RewardVO gain{Category::ITEM, reward->item_master_code, reward->quantity * times};
    if (reward->is_present_box) {
      SendPresent(player, gain, PRESENT_MESSAGE);
    } else {
      Grant(player, gain);
    }
    // Presents are listed as well, with the flag telling them from the items that went into the
    // bag.
    data.pop_items.push_back(MakeShared<CampObjectReceiveItemVO>(
        CampObjectReceiveItemVO{reward->item_master_code, gain.gain_quantity, reward->is_present_box}));
  }
}

/// A time-limited object's reward of the day, once its time has come.
Shared<CampObjectReceiveDataVO> CollectTimeLimited(Call& call, const OwnedObject& object, EarnedPoints& earned) {
  Require(object.work.collectRoom > 0 && InTerm(call.masters, object.row, call.now),
          "That object is not handing anything out now.");
  Require(object.work.nextRewardAt > 0 && call.now >= object.work.nextRewardAt, "Nothing is ready yet.");
  auto data = MakeShared<CampObjectReceiveDataVO>();
  GrantRewards(call, object, 1, *data, earned);
  // Counted from now and not from the old time, so missed days do not add up: a reward ready since
  // Monday and taken on Wednesday is a single one, and the next comes on Thursday.
  object.work.nextRewardAt = Calendar::NextDayStart(call.now);
  data->next_pop_item_receive_time = object.work.nextRewardAt;
  return data;
}

/// Takes what waits in the object.
Shared<CampObjectReceiveDataVO> Collect(Call& call, const OwnedObject& object, EarnedPoints& earned) {
  // Has to come first, because the checks below are about pop rows and counts, which the daily
  // reward does not use.
  if (IsTimeLimited(call.masters, object.row)) return CollectTimeLimited(call, object, earned);
  const auto* pop = PopRow(call.masters, object.row, object.work.level);
  Require(pop != nullptr && object.work.collectRoom > 0, "That object makes nothing.");
  Require(object.work.levelUpRoom == 0, "That object is growing.");
  const WorkCount count = CountAt(object.work, *pop, call.now);
  Require(count.waiting > 0, "Nothing is ready yet.");
  auto data = MakeShared<CampObjectReceiveDataVO>();
  GrantRewards(call, object, count.waiting, *data, earned);
  // Passes the number handed out, where StartLevelUp passes 0 to keep everything waiting. The
  // seconds left are worked out again afterwards, because `count` describes the record before it
  // was settled.
  SettleCount(object.work, *pop, call.now, count.waiting);
  data->remain_pop_item_receive_sec = CountAt(object.work, *pop, call.now).remainSec;
  return data;
}

/// Adds the points earned to the player's and answers the points after, and what they reached. A collection earns
/// for one event at most, as only one runs at a time; should two, the answer names the last.
void PayEventPoints(Call& call, const EarnedPoints& earned, Shared<CampObjectEventReceiveDataVO>& points,
                    Shared<EventRewardVO>& rewards) {
  // The map has one entry for each event, so two objects that earned 12 and 6 points for it are
  // paid as a single gain of 18. With nothing earned, both output parameters stay as they were.
  for (const auto& [code, gain] : earned) {
    const auto* event = call.masters.Find<EventMasterVO>(code);
    if (!event || gain <= 0) continue;
    // Must run before EventPoints is read, so that the total in the answer includes the gain.
    rewards = MakeShared<EventRewardVO>(AddEventPoints(call.Me(), *event, gain));
    const int total = EventPoints(call.Me(), code);
    points = MakeShared<CampObjectEventReceiveDataVO>(CampObjectEventReceiveDataVO{total, total});
  }
}

CampObjectReceiveVO CollectItem(Call& call) {
  const OwnedObject object = Owned(call, call.Id("room_object_id"));
  EarnedPoints earned;
  CampObjectReceiveVO answer{.items = Collect(call, object, earned)};
  PayEventPoints(call, earned, answer.event_data, answer.point_event);
  // Read last, so that the figures include the items granted and whatever the event points
  // reached.
  answer.user = MakeShared<UserParamVO>(UserParams(call.Me()));
  return answer;
}

/// Every registered object of every room that has something waiting.
CampObjectReceiveAllVO CollectAllItems(Call& call) {
  Player& player = call.Me();
  CampObjectReceiveAllVO answer;
  // The work is done in two passes: this one only notes ids, because collecting changes the very
  // records being looped over.
  std::vector<int64_t> ready;
  for (const ObjectWork& work : player.State<RoomWorkState>().objects) {
    if (work.collectRoom <= 0 || work.levelUpRoom > 0) continue;
    // Searched by hand instead of through Owned, which would fail the whole call. Here an object
    // that is gone merely drops out.
    const Possession* possession = nullptr;
    for (const Possession& owned : Possessions(player, Category::ROOM_OBJECT))
      if (owned.id == work.id && owned.quantity > 0) possession = &owned;
    if (!possession) continue;
    const auto* row = call.masters.Find<RoomObjectMasterVO>(possession->code);
    // Time-limited objects are left out, so their daily reward is taken through CollectItem alone.
    if (!row || IsTimeLimited(call.masters, *row)) continue;
    const auto* pop = PopRow(call.masters, *row, work.level);
    // The same conditions that Collect requires, evaluated at the same call.now, so that one
    // unready object does not spoil the collection of the others.
    if (pop && CountAt(work, *pop, call.now).waiting > 0) ready.push_back(work.id);
  }
  Require(!ready.empty(), "Nothing is ready yet.");
  EarnedPoints earned;
  for (const int64_t id : ready) {
    const OwnedObject object = Owned(call, id);
    answer.collect_items.push_back(
        MakeShared<CampObjectReceiveAllDataVO>(CampObjectReceiveAllDataVO{.room_object_id = static_cast<int>(id),
                                                                          .room_object_master_code = object.row.code,
                                                                          .items = Collect(call, object, earned)}));
  }
  PayEventPoints(call, earned, answer.event_data, answer.point_event);
  answer.user = MakeShared<UserParamVO>(UserParams(player));
  return answer;
}

// Hooked up by the construction of this constant, so no handler here calls it. It adds the
// status-up codes to the login answer.
const On<LoginVO> ROOM_STATUS_UP([](Player& player, LoginVO& login) {
  login.user_room_status_up_master_codes = StatusUpCodes(player);
});

const Routes ROUTES{
    Post("/api/room_objects/start_level_up", StartLevelUp),
    Put("/api/room_objects/cancel_level_up", CancelLevelUp),
    Put("/api/room_objects/finish_level_up", FinishLevelUp),
    Put("/api/room_objects/set_collect_object", SetCollectObject),
    Put("/api/room_objects/remove_collect_object", RemoveCollectObject),
    Put("/api/room_objects/collect_item", CollectItem),
    Put("/api/room_objects/collect_all_item", CollectAllItems),
};

}  // namespace
}  // namespace tunora::local
