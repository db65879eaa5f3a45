/*
 * Checks the general event page against a small table of made-up events whose times are laid out
 * around the server's clock. SetUp fixes `start` first, because Event derives the other times from
 * it, then replaces the event table and logs in. Tests move the clock or write player state, then
 * go through Load for a page that should open or Refusal for one that should not. One test calls
 * the phase rule directly, without any request.
 */
#include "local_server/rules/events.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/items.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_point_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/story_master_dto.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr int64_t HOUR = 60 * 60;
constexpr char EVENT[] = "event_test_point";

class EventsHandlerTest : public ProxyTest {
 protected:
  void SetUp() override {
    // An hour in the past, so the events built from it are already open at login. It must be set
    // before the first call of Event, which reads it.
    start = Server().Now() - HOUR;
    EventMasterVO later = Event("event_test_later", 1);
    // Starts one second before its end, which is almost nine hours after the login, so it is known
    // to the server but not yet held.
    later.start_at = later.end_at - 1;
    // The table is replaced, not extended, so these three are the events that exist: a point
    // event, one of type 3, which has no page, and one still to come.
    Server().SetTable<EventMasterVO>({Event(EVENT, 1), Event("event_test_mission", 3), later});
    LogIn();
  }

  // Times run from `start`: open until +10 h, counting, then results from +12 h to +20 h. The
  // tests begin at +1 h.
  EventMasterVO Event(std::string code, int type) const {
    return {.code = std::move(code),
            .event_type = type,
            .opening_story_master_code = "story_test_opening",
            .start_at = start,
            .end_at = start + 10 * HOUR,
            .result_start_at = start + 12 * HOUR,
            .result_end_at = start + 20 * HOUR};
  }

  // A story that belongs to EVENT; the caller picks its type and whether it is locked, the two
  // things that the story count depends on.
  static StoryMasterVO Story(std::string code, int type, bool locked, std::string key = "") {
    return {.code = std::move(code),
            .chapter_master_code = "chapter_test",
            .target_category = "EventMaster",
            .target_master_code = EVENT,
            .story_type = type,
            .is_lock = locked,
            .require_item_master_code = std::move(key),
            .require_item_quantity = key.empty() ? 0 : 1};
  }

  EventProxy& Events() { return Proxy<EventProxy>(); }

  /// The table with these rows added to the sample's.
  template <class Row>
  void AddRows(std::vector<Row> rows) {
    // SetTable replaces a whole table, so the rows already there are copied behind the new ones
    // before it is called. Callers name Row themselves, because it can't be deduced from a braced
    // list.
    Server().WithWorld([&](local::World& world) {
      for (const auto& row : world.masters.All<Row>()) rows.push_back(row);
    });
    Server().SetTable(rows);
  }

  // For events whose page should open: the result of Await is dereferenced without a check, so a
  // refused event belongs in Refusal.
  Shared<EventPointDTO> Load(const std::string& code = EVENT) {
    const auto state = Events().RequestEventPoint(code);
    return *Await(state);
  }

  // Waits for the reported failure first, then checks that the request itself brought nothing, and
  // gives the message so that the test can tell one ground of refusal from another.
  std::string Refusal(const std::string& code) {
    const auto state = Events().RequestEventPoint(code);
    const auto failure = AwaitFailure();
    EXPECT_FALSE(Await(state));
    return failure.message;
  }

  int64_t start = 0;
};

TEST_F(EventsHandlerTest, ThePhaseFollowsTheClockThroughTheEventsTimes) {
  struct Case {
    int64_t at;
    local::EventPhase phase;
  };
  // Both ends of a period belong to it: at end_at the event is still OPEN and at result_end_at
  // still RESULT, and the change comes a second later. The cases therefore sit on each boundary
  // and one second beside it.
  const EventMasterVO event = Event(EVENT, 1);
  for (const Case& c :
       {Case{start - 1, local::EventPhase::OUTSIDE}, Case{start, local::EventPhase::OPEN},
        Case{event.end_at, local::EventPhase::OPEN}, Case{event.end_at + 1, local::EventPhase::COUNT},
        Case{event.result_start_at - 1, local::EventPhase::COUNT},
        Case{event.result_start_at, local::EventPhase::RESULT}, Case{event.result_end_at, local::EventPhase::RESULT},
        Case{event.result_end_at + 1, local::EventPhase::OUTSIDE}}) {
    // A failing case is named by its distance from `start` in seconds, which is easier to place
    // than the raw time.
    EXPECT_EQ(local::EventPhaseAt(event, c.at), c.phase) << c.at - start;
  }
}

TEST_F(EventsHandlerTest, ANewPlayerOfAPointEventHasNoPointsNorRankAndTheStatusOfTheClock) {
  auto state = Load();
  EXPECT_EQ(state->EventStatus(), EventStatus::OPEN);
  EXPECT_EQ(state->Point(), 0);
  EXPECT_EQ(state->Rank(), 0);
  EXPECT_EQ(Server().LastCall("/api/events").payload, ParseJson(R"({"event_master_code": "event_test_point"})"));

  // Eleven hours lie between the end at 10 and the results at 12; fifteen lie within the results,
  // which last until 20.
  Server().SetTime(start + 11 * HOUR);
  EXPECT_EQ(Load()->EventStatus(), EventStatus::COUNT);
  Server().SetTime(start + 15 * HOUR);
  EXPECT_EQ(Load()->EventStatus(), EventStatus::RESULT);
}

TEST_F(EventsHandlerTest, RefusesEventsThatAreUnknownOutOfTheirTimesOrOfAKindWithoutAPage) {
  EXPECT_THAT(Refusal("event_nobody_knows"), testing::HasSubstr("not being held"));
  EXPECT_THAT(Refusal("event_test_mission"), testing::HasSubstr("no page"));
  EXPECT_THAT(Refusal("event_test_later"), testing::HasSubstr("not being held"));
  // One second past result_end_at, the event that opened in the other tests is refused with the
  // same words as an unknown one.
  Server().SetTime(start + 20 * HOUR + 1);
  EXPECT_THAT(Refusal(EVENT), testing::HasSubstr("not being held"));
}

TEST_F(EventsHandlerTest, RankFollowsPointsAmongThePlayersAndTheMedalsAreTheEventSongsItem) {
  // The page finds its medal by a chain: the event's music profile, the song with that profile,
  // and the item the song requires. All three rows are needed.
  AddRows<ItemMasterVO>({{.code = "item_test_medal", .name = "Medal", .category = "EVENT_ITEM"}});
  AddRows<MusicProfileMasterVO>({{.code = "profile_test", .event_master_code = EVENT}});
  AddRows<MusicMasterVO>(
      {{.code = "song_test", .music_profile_master_code = "profile_test", .required_item_code = "item_test_medal"}});
  // Without the sample's rivals, who would rank too.
  Server().SetTable(std::vector<local::EventRivalMasterVO>{});
  const auto give = [](local::Player& player, int points) {
    player.State<local::EventPointsState>().points[EVENT] = points;
  };
  // With 500 and 100 for the others and 200 for the logged-in player, exactly one player is ahead,
  // which makes the rank 2.
  Server().WithWorld([&](local::World& world) {
    give(world.AddPlayer(), 500);
    give(world.AddPlayer(), 100);
  });
  Server().WithPlayer([&](local::Player& player) {
    give(player, 200);
    local::AddItem(player, "item_test_medal", 7);
  });
  LogIn();
  auto state = Load();
  EXPECT_EQ(state->Point(), 200);
  EXPECT_EQ(state->Rank(), 2);
  EXPECT_EQ(state->Medal(), 7);
  ASSERT_TRUE(state->MedalItem());
  EXPECT_EQ(state->MedalItem()->Code(), "item_test_medal");
}

TEST_F(EventsHandlerTest, TheStoriesAreTheEventsReadableOnesWithTheirKeysAndTheOpeningUntilItIsPlayed) {
  AddRows<ItemMasterVO>({{.code = "item_test_key", .name = "Key", .category = "STORY_KEY"}});
  // Two of the four count at first: the opening and story_test_one. The locked story waits for its
  // unlocking, and the one of type 7 is not counted although it is open.
  Server().SetTable<StoryMasterVO>({Story("story_test_opening", 3, false), Story("story_test_one", 3, false),
                                    Story("story_test_two", 3, true, "item_test_key"),
                                    Story("story_test_other_kind", 7, false)});
  Server().WithPlayer([](local::Player& player) { local::AddItem(player, "item_test_key", 2); });
  LogIn();
  auto first = Load();
  EXPECT_EQ(first->StoryCount(), 2);
  EXPECT_EQ(first->StoryKeys(), (std::map<std::string, int>{{"item_test_key", 2}}));
  ASSERT_TRUE(first->PlayingStory());
  EXPECT_EQ(first->PlayingStory()->Code(), "story_test_opening");

  // Owning the locked story makes it readable, which raises the count from 2 to 3.
  Server().WithPlayer(
      [](local::Player& player) { local::AddPossession(player, local::Category::STORY, "story_test_two", 1); });
  // This request records the opening as played; the next load then has no story to play.
  const auto added = Events().RequestAddStory(EVENT);
  Await(added);
  auto second = Load();
  EXPECT_FALSE(second->PlayingStory());
  EXPECT_EQ(second->StoryCount(), 3);
}

}  // namespace
}  // namespace tunora
