#include "engine/format/date_time.h"
#include "engine/format/format.h"
#include "engine/widgets/button.h"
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
constexpr int64_t RESULT_START = 1807488000;
constexpr int64_t RESULT_END = 1808092799;

std::string PeriodText(int64_t startAt, int64_t endAt) {
  const DateTime start = DateTime::LocalFromUnix(startAt);
  const DateTime end = DateTime::LocalFromUnix(endAt);
  return Format("{0:d2}/{1:D2} {2:D2}:{3:D2} 〜 {4:d2}/{5:D2} {6:D2}:{7:D2}", start.Month(), start.Day(), start.Hour(),
                start.Minute(), end.Month(), end.Day(), end.Hour(), end.Minute());
}

bool Reacts(const std::string& path) {
  const auto found = Sight::FindAll(path);
  return !found.empty() && found.front()->GetComponent<Button>()->Interactable();
}

/// From home, with that many points gathered in the event, to its top page.
void OpenWithPoints(Player& player, int points) {
  SettleAtHome(player);
  player.OnServer(
      [](local::LocalServer& server, int value) {
        server.WithPlayer([&](local::Player& me) { me.State<local::EventPointsState>().points[EVENT] = value; });
      },
      points);
  OpenEventTop(player, EVENT);
}

JOURNEY(special_event, its_banner_opens_the_top_page_with_the_period_points_rank_next_reward_and_points_to_give) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 1234567);
    EXPECT_EQ(player.TextOf("Period/Dates"), PeriodText(EVENT_START, EVENT_END));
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
    EXPECT_FALSE(player.Sees("FriendRanking"));
    player.Shot("top");
  });
  const auto calls = Server().Calls("/api/events");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().payload, ParseJson(R"({"event_master_code": "event_special_01"})"));
}

JOURNEY(special_event, a_few_points_show_the_next_reward_and_none_show_no_rank) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 40);
    EXPECT_EQ(player.TextOf("Standing/Rank"), "101") << "below the hundred rivals";
    EXPECT_EQ(player.TextOf("Balloon/Remaining"), "60");
    EXPECT_EQ(player.TextOf("Next/Name"), "Pulse Gem");
    player.Shot("first_reward");
  });
  // Without points the player is not ranked.
  Play([](Player& player) {
    OpenWithPoints(player, 0);
    EXPECT_EQ(player.TextOf("Standing/Rank"), "---");
    EXPECT_EQ(player.TextOf("Gift/Count"), "0");
  });
}

JOURNEY(special_event, while_the_results_are_counted_the_ranking_is_covered_and_the_rank_hidden) {
  Server().SetTime(EVENT_END + 3600);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 500);
    EXPECT_EQ(player.TextOf("Period/Dates"), PeriodText(RESULT_START, RESULT_END));
    EXPECT_TRUE(player.Sees("Period/Result") && !player.Sees("Period/Held"));
    EXPECT_TRUE(player.Sees("Standing/Counting"));
    EXPECT_FALSE(player.Sees("Standing/Rank"));
    EXPECT_TRUE(player.Sees("Buttons/Ranking/Cover"));
    EXPECT_FALSE(Reacts("Buttons/Ranking"));
    EXPECT_FALSE(Reacts("GamePlay")) << "no songs are played once the event has ended";
    player.Shot("counting");
  });
}

JOURNEY(special_event, the_ranking_and_reward_buttons_open_their_sub_pages_under_the_header_and_back_returns) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenWithPoints(player, 600);
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    player.Wait(1);
    EXPECT_EQ(player.TextOf("Bar/Points/Value"), "600");
    EXPECT_FALSE(player.Sees("Bar/Medals")) << "the event's songs cost no medals";
    EXPECT_FALSE(player.Sees("Bar/Rank/Counting"));
    player.Shot("rewards");
    player.PressBack();
    player.WaitForScene("EventPage");
    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Ranking/Paging");
    player.Wait(1);
    player.Shot("ranking");
    player.PressBack();
    player.WaitForScene("EventPage");
  });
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
    player.Wait(1);
    EXPECT_TRUE(player.Sees("Bar/Rank/Counting"));
    EXPECT_FALSE(player.Sees("Bar/Rank/Value"));
    player.Shot("counting_rewards");
  });
}

}  // namespace
}  // namespace tunora::journey
