/*
 * Checks how event records pick what applies to a player out of the masters: the next point
 * reward, the ranking band, the stories of a special event, the characters of a coop level and the
 * grade of an encounter. Each test adds rows, builds a record from a small server answer where one
 * is needed, and compares the choice at the edges of its ranges. Tables of cases carry the
 * numbers, with 0 or an empty code standing for nothing found.
 */
#include <gtest/gtest.h>

#include "records/coop/event_coop_master_dto.h"
#include "records/encounter/encounter_history_dto.h"
#include "records/event/event_point_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/series/event_series_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_dto.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

// Lets a test give only the fields it cares about, as the server would send them.
template <class T>
Shared<T> Read(std::string_view json) {
  return MakeShared<T>(FromJsonText<T>(json));
}

TEST(EventRecords, PointRewardsComeInTurnAndThenRepeat) {
  FakeMasters masters;
  for (const int point : {100, 500, 10000}) {
    masters.Add(
        EventPointRewardMasterVO{.code = std::to_string(point), .event_master_code = "e", .reach_point = point});
  }
  // Added before the row by points, so that taking simply the first repeat row of the event would
  // be noticed.
  masters.Add(
      EventRepeatMasterVO{.code = "by_rank", .event_master_code = "e", .repeat_target_type = 2, .repetition_value = 7});
  masters.Add(EventRepeatMasterVO{
      .code = "by_point", .event_master_code = "e", .repeat_target_type = 1, .repetition_value = 2000});

  struct Case {
    int point;
    int nextReward;
    int toNextRepeat;
  };
  // A reward is passed once its points are reached: 499 still waits for 500, while 500 already
  // waits for 10000. The repeat begins when no single reward is left. Every 2000 points earn it,
  // so 12000 starts a new round and 13500 is 500 short of 14000.
  for (const auto [point, nextReward, toNextRepeat] :
       {Case{0, 100, 0}, {499, 500, 0}, {500, 10000, 0}, {10000, 0, 2000}, {12000, 0, 2000}, {13500, 0, 500}}) {
    SCOPED_TRACE(point);
    const EventPointDTO event(MakeShared<EventPointVO>(EventPointVO{.point = point}), "e", masters, masters.now);
    // Both lookups may give an empty pointer, which the table writes as 0.
    EXPECT_EQ(event.NextPointReward() ? event.NextPointReward()->ReachPoint() : 0, nextReward);
    EXPECT_EQ(event.RepeatReward() ? event.RepeatReward()->GetRemainPoint(point) : 0, toNextRepeat);
  }
}

TEST(EventRecords, ARankingBandHoldsItsLastRankAndMayHaveNoEnd) {
  FakeMasters masters;
  // The code joins the event and the first rank, as in a101, so it is unique and tells the cases
  // which band was found. The detail row is tied to its band by that same code.
  const auto addBand = [&](const std::string& event, int first, int last) {
    const std::string code = fmt::format("{}{}", event, first);
    masters.Add(EventRankingRewardMasterVO{
        .code = code, .event_master_code = event, .reward_type = 3, .rank_start = first, .rank_end = last});
    masters.Add(EventRankingRewardDetailMasterVO{.code = code, .event_ranking_master_code = code});
  };
  addBand("a", 1, 1);
  addBand("a", 2, 100);
  // A last rank of -1 leaves the band open, so rank 9000 still falls into it.
  addBand("a", 101, -1);
  addBand("b", 1, 10);
  addBand("b", 11, 50);

  struct Case {
    std::string event;
    int rank;
    std::string band;
    int rankToReach;
  };
  // Inside a band there is no rank to reach. Outside all of them the target is the end of the last
  // band that has one: 100 for rank 0 in event a, whose final band is open, and 50 for rank 51 in
  // event b.
  for (const auto& [event, rank, band, rankToReach] :
       {Case{"a", 1, "a1", 0}, {"a", 100, "a2", 0}, {"a", 9000, "a101", 0}, {"a", 0, "", 100}, {"b", 51, "", 50}}) {
    SCOPED_TRACE(rank);
    // The doubled braces are literal ones for fmt; only the single pair takes the rank.
    const EventSeriesDTO series(Read<EventSeriesVO>(fmt::format(R"({{"high_score": {{"rank": {}}}}})", rank)), event,
                                masters, masters.now);
    EXPECT_EQ(series.RankingReward() ? series.RankingReward()->Code() : "", band);
    EXPECT_EQ(series.NextHiScoreRanking, rankToReach);
  }
}

TEST(EventRecords, ASpecialEventListsOwnedStoriesOnceAndLocksTheRest) {
  FakeMasters masters;
  // A chain in which two requires one and three requires two, so only one link at a time can open.
  masters.Add(StoryMasterVO{.code = "one", .target_master_code = "e", .story_type = 7});
  masters.Add(
      StoryMasterVO{.code = "two", .target_master_code = "e", .story_type = 7, .require_story_master_code = "one"});
  masters.Add(
      StoryMasterVO{.code = "three", .target_master_code = "e", .story_type = 7, .require_story_master_code = "two"});
  // The player owns only the first story, and isNew tells whether it is still unread.
  const auto listed = [&](int isNew) {
    const EventSpecialDTO event(
        Read<EventSpecialVO>(fmt::format(R"({{"story": [{{"code": "one", "is_new": {}}}]}})", isNew)), "e", masters);
    std::vector<std::string> shown;
    for (const auto& story : event.EventChapter()->StoryList()) {
      // A locked story that could be opened now reads as next, and one whose required story is
      // missing or unread reads as locked.
      shown.push_back(story->StoryMaster()->Code() + (!story->IsLock()     ? ""
                                                      : story->IsRelease() ? " next"
                                                                           : " locked"));
    }
    return shown;
  };
  // Keys open a story only once the one that it requires has been read.
  EXPECT_EQ(listed(1), (std::vector<std::string>{"one", "two locked", "three locked"}));
  // Reading the first story moves two to next. Three stays locked, because the story it requires
  // is not owned yet.
  EXPECT_EQ(listed(0), (std::vector<std::string>{"one", "two next", "three locked"}));

  EventSpecialDTO event(
      Read<EventSpecialVO>(
          R"({"story": [{"code": "one", "is_new": 1}], "story_keys": [{"item_master_code": "KEY", "quantity": 2}]})"),
      "e", masters);
  // Counts the owned story alone, not the two locked ones that the chapter also shows.
  EXPECT_EQ(event.StoryCount(), 1);

  event.UpdateStoryKeys("KEY", 1);
  // This item is not among the event's keys, so the update must not add it.
  event.UpdateStoryKeys("OTHER", 5);
  EXPECT_EQ(event.StoryKeys(), (std::map<std::string, int>{{"KEY", 1}}));
}

TEST(EventRecords, ACoopLevelGivesNoMoreCharactersThanItHas) {
  FakeMasters masters;
  masters.Add(EventCoopLevelMasterVO{.code = "level"});
  for (const char* code : {"a", "b", "c"})
    masters.Add(EventCoopCharacterMasterVO{.code = code, .event_coop_level_master_code = "level"});
  const auto level = masters.FindMaster<EventCoopLevelMasterDTO>("level");
  // Asking for five of three characters gives the three there are, without repeats to fill the
  // rest.
  EXPECT_EQ(level->GetEventCoopCharacterMasters(5).size(), 3);
  const auto two = level->GetEventCoopCharacterMasters(2);
  // Checked before the two are read by index. They must differ, but which two come back is left
  // open.
  ASSERT_EQ(two.size(), 2);
  EXPECT_NE(two[0]->Code(), two[1]->Code());
}

TEST(EventRecords, AFinishedEncounterIsGradedByItsRaritysThresholds) {
  FakeMasters masters;
  masters.Add(FromJsonText<EventEncounterLevelMasterVO>(R"({"code": "1", "level": 1,
    "normal_point_rank_c": 100, "normal_point_rank_b": 200, "normal_point_rank_a": 300, "normal_point_rank_s": 400,
    "special_point_rank_c": 200, "special_point_rank_b": 400, "special_point_rank_a": 600, "special_point_rank_s": 800})"));
  using enum EncounterHistoryDTO::ResultStatus;
  struct Case {
    int status;
    int rarity;
    int point;
    EncounterHistoryDTO::ResultStatus result;
  };
  // Rarity 0 is graded by the normal thresholds and rarity 1 by the special ones, so 250 points
  // give B in one and C in the other. Reaching a threshold is enough: 400 is S, while 99 falls
  // below C. With status 2 or 3 the points no longer matter, and the same 400 ends as retired or
  // timed up.
  for (const auto [status, rarity, point, result] : {Case{1, 0, 99, CLEARED_LOWER_C},
                                                     {1, 0, 250, CLEARED_B},
                                                     {1, 0, 400, CLEARED_S},
                                                     {1, 1, 250, CLEARED_C},
                                                     {2, 0, 400, RETIRED},
                                                     {3, 0, 400, TIMED_UP}}) {
    // The level of 1 leads to the threshold row above, whose code and level are both 1.
    const auto vo = MakeShared<EncounterHistoryVO>(
        EncounterHistoryVO{.status = status, .rarity = rarity, .level = 1, .point = point});
    EXPECT_EQ(EncounterHistoryDTO(vo, masters).HistoryResultStatus(), result) << point;
  }
}

}  // namespace
}  // namespace tunora
