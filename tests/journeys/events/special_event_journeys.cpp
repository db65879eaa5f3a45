/*
 * Checks what a special event's top page and its ranking and reward sub-pages show while the event
 * runs and while its results are counted. Each journey first sets the local server's clock and
 * puts the event's banner first, then plays from there with a chosen number of points. The clock
 * decides which period the screens are in, and the points decide rank, next reward and the amount
 * to give. Where requests matter, the server's record of calls is read after the play ends.
 */
#include "local_server/core/world.h"
#include "local_server/rules/event_points.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"

// The special event's top page as a player meets it from the home screen's banner.
namespace tunora::journey {
namespace {

constexpr char EVENT[] = "event_special_01";
// The sample's special event (content/masters/events/special/event_masters.yaml).
constexpr int64_t EVENT_START = 1804636800;
constexpr int64_t EVENT_END = 1807401599;
// Starts 86,401 seconds after EVENT_END, which leaves one full day between the two periods. The
// counting journeys set their clock inside that gap.
constexpr int64_t RESULT_START = 1807488000;
constexpr int64_t RESULT_END = 1808092799;

void OpenWithPoints(Player& player, int points) { OpenEventTopWithPoints(player, EVENT, points); }

JOURNEY(special_event, its_banner_opens_the_top_page_with_the_period_points_rank_next_reward_and_points_to_give) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 1234567);
    EXPECT_EQ(player.TextOf("Period/Dates"), EventPeriodText(EVENT_START, EVENT_END));
    EXPECT_TRUE(player.Sees("Period/Held") && !player.Sees("Period/Result"));
    EXPECT_EQ(player.TextOf("Standing/Points"), "1,234,567");
    EXPECT_EQ(player.TextOf("Standing/Rank"), "1") << "the only player with points";
    EXPECT_EQ(player.TextOf("Gift/Count"), "1,234,567") << "nothing has been given yet";
    EXPECT_EQ(player.TextOf("Gift/Label"), "Cheers to give");
    EXPECT_EQ(player.TextOf("Gift/Heading"), "Cheer");
    // Past the last point reward, with no repeat, every reward is earned.
    EXPECT_FALSE(player.Sees("Next/Balloon"));
    EXPECT_EQ(player.TextOf("Next/Name"), "All rewards earned!");
    EXPECT_TRUE(Reacts("Buttons/Ranking"));
    EXPECT_FALSE(player.Sees("Standing/Counting"));
    EXPECT_TRUE(player.Sees("FriendRanking")) << "the event has a friends' ranking";
    player.ShotAsItIs("special_top");
  });
  const auto calls = Server().Calls("/api/events");
  // Asserts rather than expects, because front() below must not run on an empty list.
  ASSERT_EQ(calls.size(), 1u);
  // Repeats the code held in EVENT as a literal, so the two have to change together.
  EXPECT_EQ(calls.front().payload, ParseJson(R"({"event_master_code": "event_special_01"})"));
}

JOURNEY(special_event, a_few_points_show_the_next_reward_and_none_show_no_rank) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 40);
    EXPECT_EQ(player.TextOf("Standing/Rank"), "101") << "below the hundred rivals";
    // 40 points held and 60 remaining put the first reward at 100.
    EXPECT_EQ(player.TextOf("Balloon/Remaining"), "60");
    EXPECT_EQ(player.TextOf("Next/Name"), "Pulse Gem");
    player.ShotAsItIs("first_reward");
  });
  // Without points the player is not ranked.
  Play([](Player& player) {
    OpenWithPoints(player, 0);
    EXPECT_EQ(player.TextOf("Standing/Rank"), "---");
    EXPECT_EQ(player.TextOf("Gift/Count"), "0");
  });
}

JOURNEY(special_event, while_the_results_are_counted_the_ranking_is_covered_and_the_rank_hidden) {
  // One hour past the end is still 23 hours short of RESULT_START, so the event is over but its
  // results are not yet out.
  Server().SetTime(EVENT_END + 3600);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 500);
    // The dates already name the result period, although the clock has not reached it.
    EXPECT_EQ(player.TextOf("Period/Dates"), EventPeriodText(RESULT_START, RESULT_END));
    EXPECT_TRUE(player.Sees("Period/Result") && !player.Sees("Period/Held"));
    EXPECT_TRUE(player.Sees("Standing/Counting"));
    EXPECT_FALSE(player.Sees("Standing/Rank"));
    EXPECT_TRUE(player.Sees("Buttons/Ranking/Cover"));
    EXPECT_FALSE(Reacts("Buttons/Ranking"));
    EXPECT_FALSE(Reacts("GamePlay")) << "no songs are played once the event has ended";
    player.ShotAsItIs("special_counting");
  });
}

JOURNEY(special_event, the_ranking_and_reward_buttons_open_their_sub_pages_under_the_header_and_back_returns) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 600);
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    // Both buttons lead to the same scene, so the scene's name alone cannot tell which sub-page
    // opened; the tabs here and the paging below do.
    player.WaitFor("Rewards/Tabs");
    // The checks for absent parts further down would also pass on a bar that is not filled yet, so
    // the points are awaited first.
    player.WaitForTextOf("Bar/Points/Value", "600");
    player.Settle();
    EXPECT_FALSE(player.Sees("Bar/Medals")) << "the event's songs cost no medals";
    EXPECT_FALSE(player.Sees("Bar/Rank/Counting"));
    player.ShotAsItIs("special_rewards");
    player.PressBack();
    // The ranking button belongs to the top page, so that scene must be back before the next tap.
    player.WaitForScene("EventPage");
    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Ranking/Paging");
    player.Shot("special_ranking");
    player.PressBack();
    player.WaitForScene("EventPage");
  });
  // Passes once either of the two endpoints has been called; it does not ask for both.
  EXPECT_FALSE(Server().Calls("/api/events/ranking").empty() && Server().Calls("/api/events/my_ranking").empty());
}

JOURNEY(special_event, while_the_results_are_counted_the_sub_page_hides_the_rank_and_the_medals_read_dashes) {
  Server().SetTime(EVENT_END + 3600);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 500);
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    // Waiting for the counting mark first shows that the bar has taken its state, so the missing
    // rank value below means hidden rather than not loaded.
    player.WaitFor("Bar/Rank/Counting");
    player.Settle();
    EXPECT_FALSE(player.Sees("Bar/Rank/Value"));
    player.ShotAsItIs("counting_rewards");
  });
}

}  // namespace
}  // namespace tunora::journey
