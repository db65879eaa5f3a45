/*
 * Places events around the server's clock and checks which of them count as running, lately over
 * or showing results, and how the coop, encounter, series and valentine data are read. Tables are
 * set before the login, and replies of the event and series requests are served as JSON. Some
 * tests also read back the last request, since the form of a number in it matters.
 */
#include "proxies/event/event_proxy.h"

#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/encounter/encounter_dto.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_rankings_dto.h"
#include "records/event/event_special_dto.h"
#include "records/friend/friend_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/event_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using Types = EventMasterDTO::Types;

constexpr int64_t HOUR = 60 * 60;

class EventProxyTest : public ProxyTest {
 protected:
  // Does nothing, so that each test can set its tables first and then log in by itself.
  void SetUp() override {}

  /// An event that ends so long from now.
  EventMasterVO Event(std::string code, Types type, int64_t endsIn) {
    // The other times hang on the end: the event starts 100 hours before it, and results show from
    // 1 to 10 hours after it. With -2 * HOUR the event is therefore within its results, while with
    // -5 * 60 it is over but its results have not begun.
    const int64_t end = Server().Now() + endsIn;
    return {.code = std::move(code),
            .event_type = static_cast<int>(type),
            .start_at = end - 100 * HOUR,
            .end_at = end,
            .result_start_at = end + HOUR,
            .result_end_at = end + 10 * HOUR};
  }

  void LogInWith(const std::vector<EventMasterVO>& events) {
    Server().SetTable(events);
    LogIn();
  }

  EventProxy& Events() { return Proxy<EventProxy>(); }
};

TEST_F(EventProxyTest, FindsTheEventsThatRunNow) {
  LogInWith({Event("over", Types::SPECIAL, -5 * 60), Event("sweets", Types::VALENTINE, HOUR),
             Event("results", Types::COOP, -2 * HOUR)});
  EXPECT_EQ(Events().CurrentEventMasters().size(), 1);
  EXPECT_EQ(EventProxy::GetSpecialEventMaster(Events().CurrentEventMasters())->Code(), "sweets");
  // The static lookup above accepts the running valentine event as special, but this one does not.
  // Passing true lets it find "over", which ended five minutes ago.
  EXPECT_FALSE(Events().GetSpecialEventMaster(false));
  EXPECT_EQ(Events().GetSpecialEventMaster(true)->Code(), "over");
  EXPECT_FALSE(Events().GetCurrentEventMasterByType(Types::COOP));
  // Makes the event whose results are showing the current one, in preference to "sweets", which
  // still runs.
  ASSERT_TRUE(Events().CheckForceTransition());
  EXPECT_EQ(Events().EventMasterData()->Code(), "results");
}

TEST_F(EventProxyTest, CoopLevelsAreThoseOfTheShownEvent) {
  Server().SetTable<EventCoopMasterVO>({{.code = "old", .event_master_code = "spring", .order_index = 4},
                                        {.code = "new", .event_master_code = "summer", .order_index = 1}});
  // Row "a" belongs to the other event and reaches 900, so a search across both events could
  // answer 501 with level 9 and stage 4. The rows of "summer" are also listed with the higher
  // level first.
  Server().SetTable<EventCoopLevelMasterVO>(
      {{.code = "a", .event_coop_master_code = "old", .level = 9, .point_max = 900},
       {.code = "b", .event_coop_master_code = "new", .level = 2, .point_min = 100, .point_max = 500},
       {.code = "c", .event_coop_master_code = "new", .level = 1, .point_min = 10, .point_max = 99}});
  LogInWith({Event("spring", Types::COOP, -900 * HOUR), Event("summer", Types::COOP, HOUR)});
  Events().SetEventData("summer");
  // 500 is the last point of row "b", and the upper end belongs to the range. The stage is the
  // order_index of the row's coop master, here 1.
  EXPECT_EQ(Events().GetEventCoopLevel(500), 2);
  EXPECT_EQ(Events().GetEventCoopStage(500), 1);
  // Past its last range the shared total stays at the last level, whatever another event's levels say.
  EXPECT_EQ(Events().GetEventCoopLevel(501), 2);
  // This total does not fit in 32 bits, so it must be carried in a 64-bit number.
  EXPECT_EQ(Events().GetEventCoopStage(5'000'000'000), 1);
  // The lowest range starts at 10, so 9 points have neither level nor stage, and both answers are
  // -1.
  EXPECT_EQ(Events().GetEventCoopLevel(9), -1);
  EXPECT_EQ(Events().GetEventCoopStage(9), -1);
}

TEST_F(EventProxyTest, TheDeviceRemembersWhatWasShown) {
  LogInWith({Event("one", Types::POINT, HOUR), Event("two", Types::POINT, HOUR)});
  EXPECT_EQ(Events().GetEventCoopLevel(), 1);
  // The arguments are the shared points, the player's own points, the level and the stage, as the
  // stored text below shows.
  Events().SetEventCoopPoint(4500, 120, 3, 2);
  Events().SetEventData("one");
  // Remembers the event selected just before, so after the new login "one" counts as shown and
  // "two" does not.
  Events().SaveDispStateInfo();

  QuitClient();
  LogIn();
  // Compared letter for letter: the key names, their order and the numbers written as strings are
  // the form kept on the device.
  EXPECT_EQ(Events().GetPersistentUserDefault("EventCoopStateInfo"),
            R"({"m_ownPoint":"120","m_allPoint":"4500","m_level":"3","m_stage":"2"})");
  EXPECT_EQ(Events().GetEventCoopAllPoint(), 4500);
  Events().SetEventData("one");
  EXPECT_TRUE(Events().IsDispEventInfo());
  Events().SetEventData("two");
  EXPECT_FALSE(Events().IsDispEventInfo());
}

TEST_F(EventProxyTest, NumbersTravelAsTheServerWantsThemAndFriendsAreRanked) {
  LogIn();
  Server().Serve("/api/events/use_point", R"({"character": {"rank": 4}, "usable_point": 7})");
  const auto spent = Events().RequestUsePoint("e", "chara_0101", 30);
  EXPECT_EQ(Await(spent)->EventCharacterListDTO()->Rank(), 4);
  // The points go out as the string "30", not as a number.
  EXPECT_EQ(Server().LastCall().payload.at("point"), "30");

  Server().Serve("/api/events/friend_character_ranking_list",
                 R"({"friend_ranking_list": [{"name": "Mio", "decoration_master_codes": ["deco_rookie"], "ranking": [
    {"rank": 9, "score": 3}, {"rank": 2, "score": 2, "character_master_code": "chara_0102"}, {"rank": 2, "score": 1, "character_master_code": "chara_0101"}]}]})");
  const auto friends = Events().RequestEventFriendCharacterRanking("e");
  const auto mio = Await(friends)->at(0);
  EXPECT_EQ(mio->UserData()->Name(), "Mio");
  // The reply has no status; the friend ranking itself must mark the user as a friend.
  EXPECT_EQ(mio->UserData()->Status(), FriendDTO::STATUS::FRIEND);
  // The rows are served in reverse. Scores 1, 2, 3 come out in order only when sorted by rank,
  // with the tie at rank 2 settled by character code, chara_0101 before chara_0102.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mio->CharacterRanking().at(i)->Score(), i + 1);
}

TEST_F(EventProxyTest, TheEventPageFeedsTheEncounterOnlyWhenItHasNoneOrIsForced) {
  LogInWith({Event("meet", Types::ENCOUNTER, -5 * 60)});
  EncounterProxy& encounter = Proxy<EncounterProxy>();
  // Serves a new count, requests the page and returns the count that the encounter then holds. The
  // first call fills an empty encounter with 1, the second leaves it at 1 although 2 was served,
  // and the forced third takes 3.
  const auto countAfter = [&](int count, bool forceUpdate) {
    Server().Serve("/api/events",
                   fmt::format(R"({{"event_master_code": "meet", "total_encounter_count": {}}})", count));
    const auto state = Events().RequestEventEncounter("meet", &encounter, forceUpdate);
    Await(state);
    return encounter.EncounterInfo()->TotalEncounterCount();
  };
  EXPECT_EQ(countAfter(1, false), 1);
  EXPECT_EQ(countAfter(2, false), 1);
  EXPECT_EQ(countAfter(3, true), 3);
  // The event ended five minutes ago, so its period is over unless the additional time is granted.
  EXPECT_FALSE(encounter.IsEncounterPeriod(0));
  EXPECT_TRUE(encounter.IsEncounterPeriod(EncounterDTO::AdditionalTime));
  EXPECT_FALSE(encounter.ExistsActiveContact());
}

TEST_F(EventProxyTest, ADrawOfSongsEndsTheIntervalOfASeries) {
  LogInWith({Event("series", Types::SERIES, HOUR)});
  Server().Serve("/api/series", R"({"play_info": {"play_status": 2, "lower_level": 10, "upper_level": 15},
    "special_match_music_info": {"music_profile_master_code": "music_profile_30_0101_0001"}})");
  // This reply has no play_info, so the proxy must leave the interval because songs were drawn,
  // not because a new status arrived.
  Server().Serve("/api/series/choice_music", R"({"current_action_point": 3,
    "music_profiles": [{"music_master_code": "music_30_0101_0001_1"}, {"music_master_code": "music_30_0101_0001_2"}]})");
  const auto login = Proxy<UserProxy>().LoginInfo();
  SeriesProxy& proxy = Proxy<SeriesProxy>();
  const auto loaded =
      proxy.RequestSeries("series", [=](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates());
  const auto series = *Await(loaded);
  EXPECT_TRUE(proxy.IsIntervalSeries());

  series->SetSelectedMinDifficulty(2);
  const auto drawn = proxy.RequestChoiceMusic("series", login->User());
  Await(drawn);
  // The chosen minimum replaces the served lower level of 10, and here it is sent as a number,
  // unlike the points of an event.
  EXPECT_EQ(Server().LastCall().payload.at("lower_level"), 2);
  EXPECT_FALSE(proxy.IsIntervalSeries());
  EXPECT_EQ(series->SeriesMusicList()->MusicList().size(), 2);
  // The action points of the reply are written into the user that was passed to the request.
  EXPECT_EQ(login->User()->CurrentActionPoint(), 3);
}

TEST_F(EventProxyTest, TheValentineCalendarAndGrades) {
  Server().SetTable<EventDetailMasterVO>({{.code = "detail", .countdown_target_at = Server().Now() + 30 * HOUR}});
  // Listed as grades 1, 3, 2, so the lookups below cannot lean on the order of the rows.
  Server().SetTable<EventCharacterGradeMasterVO>(
      {{.code = "a", .event_master_code = "v", .grade = 1},
       {.code = "c", .event_master_code = "v", .grade = 3, .reach_rank = 10, .is_action = 1},
       {.code = "b", .event_master_code = "v", .grade = 2, .reach_rank = 5, .is_action = 1}});
  LogInWith({Event("v", Types::VALENTINE, HOUR)});
  Server().Serve("/api/events", R"({"event_detail_master_code": "detail"})");
  EventValentineProxy& proxy = Proxy<EventValentineProxy>();
  const auto daysShownLast = [&] {
    const auto state = proxy.RequestEventValentine("v");
    Await(state);
    return proxy.EventValentineUserData()->remain_days;
  };
  // Nothing has been shown yet, so the remembered value is the largest 32-bit integer. Requesting
  // the page does not change it; UpdateValentineRemainDays does.
  EXPECT_EQ(daysShownLast(), 2147483647);
  proxy.UpdateValentineRemainDays(proxy.SpanOfDays());
  // The target is 30 hours ahead, which counts as 2 days and not 1.
  EXPECT_EQ(daysShownLast(), 2);
  // Rank 7 has reached the 5 of grade 2 but not the 10 of grade 3.
  EXPECT_EQ(proxy.GetEventCharacterGradeMaster(7)->Grade(), 2);
  // Of the two grades that allow an action, the one with the lower rank counts: 5, not 10.
  EXPECT_EQ(proxy.GetActionPossibleRankForEventCharacterGradeMaster(), 5);
}

}  // namespace
}  // namespace tunora
