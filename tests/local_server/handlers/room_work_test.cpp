/*
 * Follows an object that works in a room: it grows by timed level-ups, makes items while
 * registered, and may earn points for an event. SetUp gives the server small tables with easily
 * traced numbers and puts the machine into room 1 of a logged-in player. The tests then send
 * requests by possession id, move the server's clock between them, and read gold, level and items
 * from the player's state on the server. Order matters throughout: an object has to be registered
 * before it makes anything, and a level-up must be started before it can be cancelled or finished.
 */
#include "local_server/rules/room_work.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "proxies/room/camp_proxy.h"
#include "records/event/event_reward_dto.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_receipt_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/room_master_vo.h"
#include "server/vo/room_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using namespace local::RoomRules;
namespace Default = local::DefaultRoom;

constexpr char MACHINE[] = "room_machine";
constexpr char STOOL[] = "room_stool";

// A floor object of one cell, the smallest that can be placed; tests add the work category and
// times to the row they get.
RoomObjectMasterVO Piece(std::string code, int type) {
  RoomObjectMasterVO row;
  row.code = std::move(code);
  row.object_type = type;
  row.size_x = row.size_y = 1;
  row.target_type = ON_FLOOR;
  return row;
}

// The row of a level holds what it takes to reach that level: gold to start, seconds to wait, gems
// to finish at once, and the player's rank.
RoomObjectGrowthMasterVO Growth(int level, int gold, int seconds, int gems, int rank = 1) {
  RoomObjectGrowthMasterVO row;
  row.code = fmt::format("machine_{}", level);
  row.work_category = "machine";
  row.level = level, row.required_gold = gold, row.build_sec = seconds, row.complete_pulse_gem_num = gems;
  row.required_user_rank = rank;
  return row;
}

// At this level the machine makes an item every `seconds` and stops once `keep` of them wait.
RoomPopItemLevelMasterVO Pop(int level, int keep, int seconds) {
  RoomPopItemLevelMasterVO row;
  row.code = fmt::format("PIOLM_machine_{}", level);
  row.work_category = "machine";
  row.level = level, row.keep_num = keep, row.pop_interval_sec = seconds;
  return row;
}

/// A machine that grows to level 3 (the third level wants rank 50) and makes a 10-point item every 100 s, keeping 3,
/// standing in room 1.
class RoomWorkHandlerTest : public ProxyTest {
 protected:
  void SetUp() override {
    RoomObjectMasterVO machine = Piece(MACHINE, TYPE_OBJECT);
    machine.work_category = "machine";
    // The working period has begun and lasts thirty days more, beyond the largest step that a test
    // moves the clock by.
    machine.work_start_at = Server().Now() - 10;
    machine.work_end_at = Server().Now() + 30 * 86400;
    // The default pieces have to be in the table too, since the machine is placed in a copy of the
    // default layout.
    Server().SetTable<RoomObjectMasterVO>({Piece(Default::BACKGROUND, TYPE_BACKGROUND),
                                           Piece(Default::PEDESTAL, TYPE_PEDESTAL), Piece(Default::FLOOR, TYPE_FLOOR),
                                           Piece(Default::WALL, TYPE_WALL), machine, Piece(STOOL, TYPE_OBJECT)});
    // The numbers are odd on purpose of the checks: half of 1001 shows the rounding, and 3725 s is
    // 1 h 2 min 5 s. Level 1 costs nothing, as objects begin there.
    Server().SetTable<RoomObjectGrowthMasterVO>(
        {Growth(1, 0, 0, 0), Growth(2, 1001, 3725, 30), Growth(3, 2001, 45, 10, 50)});
    // The interval stays at 100 s and only the number kept grows, from 3 to 5.
    Server().SetTable<RoomPopItemLevelMasterVO>({Pop(1, 3, 100), Pop(2, 4, 100), Pop(3, 5, 100)});
    Server().SetTable("room_pop_item_reward_masters", ParseJson(R"([{"code": "machine_growth",
        "work_category": "machine", "item_master_code": "GROWTH_POINT", "quantity": 10}])"));
    LogIn();
    // The player's state is written after the login, when there is a player to write to.
    Server().WithPlayer([&](local::Player& player) {
      local::AddPossession(player, local::Category::ROOM_OBJECT, MACHINE, 1);
      local::AddPossession(player, local::Category::ROOM_OBJECT, STOOL, 1);
      CampDataVO layout = local::DefaultLayout();
      layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{MACHINE, 5, 5, 0, 0}));
      // Called for its effect: it makes the player's rooms, without which FindRoom would have no
      // room 1 to give.
      local::RoomsOf(player);
      local::FindRoom(player, 1)->room_data = MakeShared<CampDataVO>(layout);
      local::UserState& user = player.State<local::UserState>();
      user.gold = 5000;
      // No gems, so that a test which needs them has to call SetGems and the unpaid case needs no
      // preparation.
      user.freeGems = user.paidGems = 0;
      // Requests name an object by the id of the possession, not by its code, and the id is known
      // once the object has been given.
      m_machine = static_cast<int>(local::FindPossession(player, local::Category::ROOM_OBJECT, MACHINE)->id);
      m_stool = static_cast<int>(local::FindPossession(player, local::Category::ROOM_OBJECT, STOOL)->id);
    });
  }

  CampProxy& Camp() { return Proxy<CampProxy>(); }

  Shared<CampDTO> Load() { return *Await(Camp().RequestCampData(0)); }

  /// Whether the server refused: the refusal is reported, and the request gives nothing.
  template <class T>
  bool Refused(const Answer<T>& answer) {
    // The failure has to be awaited before the answer is looked at; until then an answer that has
    // not arrived proves nothing.
    AwaitFailure();
    return !HasArrived(answer);
  }

  // The machine stands in room 1, the default; another number asks for a level-up in a room that
  // it is not in.
  Answer<Shared<CampObjectLevelupDTO>> Start(int id, int room = 1) {
    return Camp().RequestCampObjectLevelupStart(room, id);
  }
  Answer<Shared<CampObjectLevelupDTO>> Cancel(int id) { return Camp().RequestCampObjectLevelupCancel(id); }
  Answer<Shared<CampObjectLevelupCompDTO>> Finish(int id, bool force) {
    return Camp().RequestCampObjectLevelupComplete(id, force);
  }
  Answer<Shared<CampSetupObjectDTO>> Register(int id, int room = 1) {
    return Camp().RequestSetCampCollectObject(room, id, MACHINE);
  }
  Answer<Shared<CampObjectReceiveDTO>> Collect(int id) { return Camp().RequestReceiveCampCollectObject(id, Login()); }

  // Carries a value out of WithPlayer, whose callback hands over the player but whose own result
  // is not used. T needs a default value, and it should be a copy rather than a reference into the
  // player's state.
  template <class T>
  T FromPlayer(const std::function<T(local::Player&)>& read) {
    T value{};
    Server().WithPlayer([&](local::Player& player) { value = read(player); });
    return value;
  }
  int Gold() {
    return FromPlayer<int>([](local::Player& p) { return p.State<local::UserState>().gold; });
  }
  int Level() {
    return FromPlayer<int>([&](local::Player& p) { return local::ObjectLevel(p, m_machine); });
  }
  int Points() {
    return FromPlayer<int>([](local::Player& p) { return local::ItemCount(p, "GROWTH_POINT"); });
  }
  void SetGems(int gems) {
    Server().WithPlayer([&](local::Player& p) { p.State<local::UserState>().freeGems = gems; });
  }

  int m_machine = 0;
  int m_stool = 0;
};

TEST_F(RoomWorkHandlerTest, ALevelUpPaysItsGoldWaitsItsTimeAndACancelGivesBackHalfRoundedDown) {
  // The whole building time is left, as the clock stands still until a test moves it.
  EXPECT_EQ(Await(Start(m_machine))->remain_level_up_sec, 3725);
  EXPECT_EQ(Gold(), 5000 - 1001);
  auto again = Start(m_machine);
  // The second start must not be charged either: the balance checked after the cancel allows for
  // one payment.
  EXPECT_TRUE(Refused(again)) << "one level-up at a time";
  auto early = Finish(m_machine, false);
  EXPECT_TRUE(Refused(early)) << "before its time";
  EXPECT_EQ(Level(), 1);

  // Half of 1001 is 500.5, and 500 comes back: 5000 - 1001 + 500 = 4499.
  EXPECT_EQ(Await(Cancel(m_machine))->gold, 5000 - 1001 + 500);
  EXPECT_EQ(Gold(), 4499);
  auto none = Cancel(m_machine);
  EXPECT_TRUE(Refused(none)) << "nothing runs";

  // A cancel leaves nothing behind that blocks a new start, and the time runs from the beginning
  // again.
  ASSERT_TRUE(Await(Start(m_machine)));
  // Exactly the building time is enough; it need not be exceeded. Growing is not automatic, so
  // Finish must still be called.
  Server().AdvanceTime(3725);
  ASSERT_TRUE(Await(Finish(m_machine, false)));
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Load()->PossessionObjectDictionary.at(MACHINE)->RoomObjectLevel(), 2) << "the rooms show the level";
}

TEST_F(RoomWorkHandlerTest, FinishingAtOncePaysGemsAndIsRefusedWhenShort) {
  ASSERT_TRUE(Await(Start(m_machine)));
  // The refusal leaves the level-up running, and the second Finish below relies on that, as there
  // is no second Start.
  auto unpaid = Finish(m_machine, true);
  EXPECT_TRUE(Refused(unpaid)) << "no gems";
  EXPECT_EQ(Level(), 1);
  SetGems(40);
  const Shared<CampObjectLevelupCompDTO> done = *Await(Finish(m_machine, true));
  // Level 2 costs 30 gems to finish at once: 40 - 30 = 10. The clock has not moved since the
  // start, so the gems alone brought the level.
  EXPECT_EQ(done->FreePulseGem, 10);
  EXPECT_EQ(Level(), 2);
}

TEST_F(RoomWorkHandlerTest, ALevelUpIsRefusedWithoutItsRankOrGoldAtTheTopOrOutOfTheRoom) {
  ASSERT_TRUE(Await(Start(m_machine)));
  Server().AdvanceTime(3725);
  ASSERT_TRUE(Await(Finish(m_machine, false)));
  // The player still has 5000 - 1001 = 3999 gold, more than the 2001 that level 3 asks, so the
  // rank is what stands in the way.
  auto rank = Start(m_machine);
  EXPECT_TRUE(Refused(rank)) << "level 3 wants rank 50";
  const int gold = Gold();

  // The stool has no work category and so no growth rows to climb.
  auto stool = Start(m_stool);
  EXPECT_TRUE(Refused(stool)) << "a stool does not grow";
  auto elsewhere = Start(m_machine, 2);
  EXPECT_TRUE(Refused(elsewhere)) << "not in that room";
  Server().WithPlayer([](local::Player& p) {
    // Now the rank suffices, 60 against 50, and the gold is one short.
    p.State<local::UserState>().rank = 60;
    p.State<local::UserState>().gold = 2000;
  });
  auto poor = Start(m_machine);
  EXPECT_TRUE(Refused(poor)) << "2,000 of 2,001 gold";
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Gold(), 2000) << "nothing was paid";
  EXPECT_GT(gold, 0);
}

TEST_F(RoomWorkHandlerTest, ARegisteredMachineMakesItemsByTheServerClockUpToWhatItKeepsAndPausesWhileGrowing) {
  const int points = Points();
  // Placing the machine in a room is not enough to make it work; it has to be registered first.
  auto unregistered = Collect(m_machine);
  EXPECT_TRUE(Refused(unregistered));
  const Shared<CampSetupObjectDTO> set = *Await(Register(m_machine));
  // The first item takes a full interval from the moment of registering.
  EXPECT_EQ(set->RemainPopItemReceiveSec, 100);
  EXPECT_EQ(set->ReceivePopItemQuantity, 0);
  // One second short of the first item. The refused collection must not restart the interval,
  // which the next step shows.
  Server().AdvanceTime(99);
  auto early = Collect(m_machine);
  EXPECT_TRUE(Refused(early)) << "nothing yet";

  Server().AdvanceTime(151);  // 250 s: two items, the third half made
  const Shared<CampObjectReceiveDTO> first = *Await(Collect(m_machine));
  ASSERT_EQ(first->PopItems().size(), 1u);
  // 99 + 151 = 250 s make two whole items of 10 points each. The 50 s of the third are kept, so it
  // needs 50 more.
  EXPECT_EQ(first->PopItems().front().quantity, 20);
  EXPECT_EQ(first->ReceiveData().remain_pop_item_receive_sec, 50) << "the interval under way goes on";
  EXPECT_EQ(Points(), points + 20);

  // Time enough for a hundred items, of which the machine at level 1 keeps three: 3 x 10 = 30.
  Server().AdvanceTime(10000);
  EXPECT_EQ(Await(Collect(m_machine))->PopItems().front().quantity, 30) << "it keeps 3";

  Server().AdvanceTime(150);  // one item waits when the level-up starts
  ASSERT_TRUE(Await(Start(m_machine)));
  // In these 1000 s a machine at work would have filled up to its three items, which makes the
  // pause visible in the last check.
  Server().AdvanceTime(1000);
  auto growing = Collect(m_machine);
  EXPECT_TRUE(Refused(growing)) << "refused while growing";
  // The cancel ends the growing, and the item made before it can be collected: 10 points, not 30.
  ASSERT_TRUE(Await(Cancel(m_machine)));
  EXPECT_EQ(Await(Collect(m_machine))->PopItems().front().quantity, 10) << "what waited stays, nothing more was made";
}

TEST_F(RoomWorkHandlerTest, CollectingEverythingTakesFromEveryRoomAndTheLoginCountsTheWorkingObjects) {
  const int points = Points();
  // Without a registered object there is nothing to take, and the request is refused instead of
  // giving an empty list.
  const auto nothing = Camp().RequestReceiveCampAllCollectObject(Login());
  EXPECT_TRUE(Refused(nothing));
  ASSERT_TRUE(Await(Register(m_machine)));
  Server().AdvanceTime(200);
  const auto all = Camp().RequestReceiveCampAllCollectObject(Login());
  ASSERT_EQ(Await(all)->AllReceiveDatas().size(), 1u);
  // Awaiting the same answer a second time gives what has already arrived; no second collection is
  // sent.
  EXPECT_EQ(Await(all)->AllReceiveDatas().front().room_object_master_code, MACHINE);
  EXPECT_EQ(Points(), points + 20);

  // The row matches the machine by category and level, and its code is what StatusUpCodes has to
  // report.
  RoomStatusUpMasterVO boost;
  boost.code = "machine_1", boost.work_category = "machine", boost.level = 1;
  Server().SetTable<RoomStatusUpMasterVO>({boost});
  const auto codes = [&] {
    std::vector<std::string> found;
    Server().WithPlayer([&](local::Player& p) { found = local::StatusUpCodes(p); });
    return found;
  };
  EXPECT_EQ(codes(), std::vector<std::string>{"machine_1"}) << "placed and working";
  // Takes the machine out of the layout but not from the player, who still owns it at the same
  // level. The code must go all the same.
  Server().WithPlayer([](local::Player& p) { local::FindRoom(p, 1)->room_data->set_objects.clear(); });
  EXPECT_TRUE(codes().empty()) << "in no room";
}

TEST_F(RoomWorkHandlerTest, AnObjectOfARunningEventEarnsItsPointsForEachItemAndNoneOnceTheEventHasEnded) {
  EventMasterVO cup;
  cup.code = "cup", cup.event_type = 1;
  // Ends in 1000 s, while the machine works for thirty days, so the event is over long before the
  // machine stops.
  cup.start_at = Server().Now() - 10, cup.end_at = Server().Now() + 1000;
  Server().SetTable<EventMasterVO>({cup});
  // The same reward as in SetUp with 7 event points for each item added.
  Server().SetTable("room_pop_item_reward_masters", ParseJson(R"([{"code": "machine_growth",
      "work_category": "machine", "item_master_code": "GROWTH_POINT", "quantity": 10, "event_point": 7}])"));
  // A total other than zero shows that points are added to what is there and not set.
  Server().WithPlayer([](local::Player& p) { p.State<local::EventPointsState>().points["cup"] = 5; });
  // SetTable replaces the whole table, so the default pieces are listed again beside the machine,
  // which now names the event. The possession that SetUp gave stays valid, because the code is the
  // same.
  RoomObjectMasterVO machine = Piece(MACHINE, TYPE_OBJECT);
  machine.work_category = "machine", machine.event_master_code = "cup";
  machine.work_start_at = Server().Now() - 10, machine.work_end_at = Server().Now() + 30 * 86400;
  Server().SetTable<RoomObjectMasterVO>({Piece(Default::BACKGROUND, TYPE_BACKGROUND),
                                         Piece(Default::PEDESTAL, TYPE_PEDESTAL), Piece(Default::FLOOR, TYPE_FLOOR),
                                         Piece(Default::WALL, TYPE_WALL), machine});
  const auto cupPoints = [&] { return FromPlayer<int>([](local::Player& p) { return local::EventPoints(p, "cup"); }); };

  ASSERT_TRUE(Await(Register(m_machine)));
  Server().AdvanceTime(200);
  const Shared<CampObjectReceiveDTO> two = *Await(Collect(m_machine));
  // 200 s make two items, and the points follow the items made, not their quantity of 20: 5 + 2 x
  // 7 = 19.
  EXPECT_EQ(cupPoints(), 5 + 2 * 7) << "two items";
  EXPECT_EQ(two->EventTotalPoint(), 19);
  // Nothing has been spent, so the usable points equal the total.
  EXPECT_EQ(two->EventUsablePoint(), 19);
  ASSERT_TRUE(two->EventRewards());
  EXPECT_EQ(two->EventRewards()->TotalAddPoint(), 14);

  // 200 + 1000 = 1200 s after the start of the test, and the event ended at 1000. Some of these
  // items were made while it ran, yet the time of collecting decides.
  Server().AdvanceTime(1000);  // past the end of the cup
  const Shared<CampObjectReceiveDTO> late = *Await(Collect(m_machine));
  EXPECT_EQ(late->PopItems().front().quantity, 30) << "the items still come";
  EXPECT_EQ(cupPoints(), 19) << "but no points";
  // The answer names no total once the event is over, although the player's 19 points are still
  // stored.
  EXPECT_EQ(late->EventTotalPoint(), 0);
}

}  // namespace
}  // namespace tunora
