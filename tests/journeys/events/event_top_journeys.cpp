/*
 * Opens an event's top page from the home banners and checks what it shows in each phase: held,
 * counting, results and gone. The phase comes from the server's clock, which the journeys move
 * between sessions, while events and banners that the sample lacks are added to the master tables
 * before the game starts. The requests to the server are counted afterwards, to tell an event
 * turned away by the client from one that was asked for. Where a journey expects to land back at
 * home, it first waits for home to be left.
 */
#include "engine/text/text.h"
#include "local_server/local_server.h"
#include "records/event/event_master_dto.h"
#include "scenes/control/scene_base.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr char POINT_EVENT[] = "event_point_01";
constexpr char SONGLESS[] = "event_point_songless";
// The point event's times (content/masters/events/event_masters.yaml).
constexpr int64_t POINT_START = 1797724800;
// The results start a day and a second after the end: 1803945600 - 1803859199 = 86401. Any time
// within that gap is the counting phase.
constexpr int64_t POINT_END = 1803859199;
constexpr int64_t POINT_RESULT_START = 1803945600;
constexpr int64_t POINT_RESULT_END = 1804550399;

/// Pages through the three pictures of the information pop-up and closes it.
void CloseInformation(Player& player) {
  // Three pictures need two steps, and the third has Done in place of Next. Settling lets each
  // page come to rest before the next tap.
  for (int page = 1; page < 3; ++page) {
    player.Tap("Info/Next");
    player.Settle();
  }
  player.Tap("Info/Done");
  player.WaitUntilGone("Info/Done");
}

/// Adds a home banner that leads to the event page of that code, first in the turn.
void AddEventBanner(local::LocalServer& server, const std::string& eventCode) {
  // The new row joins the sample's banners. Its code is built from the event's, so banners for
  // different events do not collide.
  Json rows;
  server.WithWorld([&](local::World& world) {
    rows = ParseJson(world.masters.Tables().at("banner_masters").json).at("banner_masters");
  });
  rows.as_array().push_back(JsonObject{{"code", "journey_" + eventCode},
                                       {"file_name", "39_0002_0001"},
                                       {"link_type", 1},
                                       {"link_target", "EventPage"},
                                       {"link_param", eventCode},
                                       {"view_priority", 0}});
  server.SetTable("banner_masters", rows);
}

JOURNEY(event_top, a_banner_opens_the_point_event_which_explains_itself_once_and_shows_a_new_players_standing) {
  Play([](Player& player) {
    SettleAtHome(player);
    TapEventBanner(player, POINT_EVENT);
    player.WaitForScene("EventPage");
    // The information opens by itself on a first visit and covers the page, so it has to be closed
    // before the rest is used.
    player.WaitFor("Info/Next");
    player.Shot("information");
    CloseInformation(player);

    EXPECT_EQ(player.TextOf("Period/Dates"), EventPeriodText(POINT_START, POINT_END));
    EXPECT_TRUE(player.Sees("Period/Held") && !player.Sees("Period/Result"));
    // A player who has not taken part has no rank, which shows as dashes, and 0 points. The first
    // reward is at 100, so 100 - 0 = 100 remain.
    EXPECT_EQ(player.TextOf("Standing/Rank"), "---");
    EXPECT_EQ(player.TextOf("Standing/Points"), "0");
    EXPECT_TRUE(player.Sees("Logo"));
    EXPECT_FALSE(player.Sees("Standing/Counting"));
    EXPECT_EQ(player.TextOf("Story/Badge/Label"), "2") << "the prologue and the first episode are new";
    EXPECT_EQ(player.TextOf("Medals/Count"), "0");
    EXPECT_EQ(player.TextOf("Next/Name"), "Pulse Gem");
    EXPECT_EQ(player.TextOf("Balloon/Remaining"), "100");
    player.ShotAsItIs("top");

    player.PressBack();
    player.WaitForScene("Home");
    // A second visit opens no information.
    TapEventBanner(player, POINT_EVENT);
    player.WaitForScene("EventPage");
    // An absence cannot be waited for, so the pop-up is given a second in which it could still
    // appear.
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Info/Done"));
  });
  const auto calls = Server().Calls("/api/events");
  // One request for each of the two visits. The size is asserted first because front() needs an
  // entry, and the payload is compared as parsed JSON, so spacing does not matter.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls.front().payload, ParseJson(R"({"event_master_code": "event_point_01"})"));
}

JOURNEY(event_top, a_banner_of_no_event_leads_home_and_a_failed_request_to_the_title_then_the_page) {
  AddEventBanner(Server(), "event_nobody_holds");
  Play([](Player& player) {
    SettleAtHome(player);
    TapEventBanner(player, "event_nobody_holds");
    // Home is the active scene when the banner is tapped, so waiting for Home alone would succeed
    // before anything had happened.
    player.WaitUntil("the way out of home", [] { return SceneBase::ActiveSceneName() != SceneName::Home; });
    player.WaitForScene("Home");
  });
  // The client finds no such event in its masters and turns back without a request.
  EXPECT_TRUE(Server().Calls("/api/events").empty());
  Play([](Player& player) {
    SettleAtHome(player);
    // Only the next request fails. The same banner works on the second try, with no state left
    // over from the refusal.
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/events", 500, "The cup is resting."); });
    TapEventBanner(player, POINT_EVENT);
    player.WaitForText("The cup is resting.");
    player.ShotAsItIs("refused");
    player.Tap("SystemDialog/Ok");
    SettleAtHome(player);
    TapEventBanner(player, POINT_EVENT);
    player.WaitFor("Info/Next");
    CloseInformation(player);
    EXPECT_EQ(player.TextOf("Standing/Points"), "0");
  });
  // The refused request counts too: one failed and one answered.
  EXPECT_EQ(Server().Calls("/api/events").size(), 2u);
}

// A mission event has no top page: its banner leads home without asking for it, as a banner of no event does.
JOURNEY(event_top, a_mission_events_banner_leads_home_without_asking_for_the_event) {
  std::vector<EventMasterVO> events;
  Server().WithWorld([&](local::World& world) { events = world.masters.All<EventMasterVO>(); });
  const int64_t now = Server().Now();
  // The event is running, from an hour ago until a day from now, so its type and not its time is
  // what sends the player home.
  events.push_back({.code = "event_mission_journey",
                    .title = "Daily Drills",
                    .event_type = static_cast<int>(EventMasterDTO::Types::MISSION),
                    .start_at = now - 3600,
                    .end_at = now + 24 * 3600,
                    .result_start_at = now + 25 * 3600,
                    .result_end_at = now + 26 * 3600});
  Server().SetTable(events);
  AddEventBanner(Server(), "event_mission_journey");
  Play([](Player& player) {
    SettleAtHome(player);
    TapEventBanner(player, "event_mission_journey");
    player.WaitUntil("the way out of home", [] { return SceneBase::ActiveSceneName() != SceneName::Home; });
    player.WaitForScene("Home");
  });
  EXPECT_TRUE(Server().Calls("/api/events").empty());
}

// A point event without songs of its own has no medal: a single play button, no medal box, and no medals in the
// sub page's header. Nor has it rewards or a chapter.
JOURNEY(event_top, a_point_event_without_songs_offers_one_play_button_which_closes_while_counting) {
  std::vector<EventMasterVO> events;
  Server().WithWorld([&](local::World& world) { events = world.masters.All<EventMasterVO>(); });
  const int64_t now = Server().Now();
  // It ends in 24 hours and its results start in 48, which leaves a full day of counting for the
  // second session to fall into.
  events.push_back({.code = SONGLESS,
                    .top_file_name = "point_01",
                    .description_file_name = "point_01",
                    .bgm_file_name = "32_0001_0018",
                    .title = "Open Practice",
                    .event_type = static_cast<int>(EventMasterDTO::Types::POINT),
                    .start_at = now - 3600,
                    .end_at = now + 24 * 3600,
                    .result_start_at = now + 48 * 3600,
                    .result_end_at = now + 72 * 3600});
  Server().SetTable(events);
  AddEventBanner(Server(), SONGLESS);
  Play([](Player& player) {
    OpenEventTop(player, SONGLESS);
    // The single button replaces the pair for event songs and normal songs, so those two must both
    // be missing.
    EXPECT_TRUE(player.Sees("GamePlay") && Reacts("GamePlay"));
    EXPECT_FALSE(player.Sees("EventPlay") || player.Sees("NormalPlay") || player.Sees("Medals"));
    EXPECT_FALSE(player.Sees("GamePlay/Closed"));
    EXPECT_FALSE(player.Sees("Story")) << "no chapter, no story button";
    EXPECT_EQ(player.TextOf("Next/Name"), "All rewards earned!") << "no reward is left to reach";
    EXPECT_FALSE(player.Sees("Balloon"));
    player.ShotAsItIs("songless_top");
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    EXPECT_FALSE(player.Sees("Bar/Medals"));
    EXPECT_EQ(player.TextOf("Bar/Points/Value"), "0");
    player.ShotAsItIs("songless_sub_header");
  });
  // 25 hours on is one hour past the end and 23 before the results, so the event is counting. The
  // page is opened in a new session to show it.
  Server().AdvanceTime(25 * 3600);
  Play([](Player& player) {
    OpenEventTop(player, SONGLESS);
    EXPECT_TRUE(player.Sees("GamePlay/Closed"));
    EXPECT_FALSE(Reacts("GamePlay"));
    EXPECT_TRUE(player.Sees("Standing/Counting"));
    player.ShotAsItIs("songless_counting");
  });
}

JOURNEY(event_top, the_ranking_and_reward_buttons_open_their_sub_pages_and_back_returns_to_the_top) {
  Play([](Player& player) {
    OpenEventTop(player, POINT_EVENT);
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    player.Settle();
    EXPECT_EQ(player.TextOf("Bar/Points/Value"), "0");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), "---");
    player.ShotAsItIs("rewards");
    player.PressBack();
    player.WaitForScene("EventPage");
    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Ranking/Paging");
    player.Shot("ranking");
    player.PressBack();
    player.WaitForScene("EventPage");
    // Reading the points lets the last top page fill in before the session ends and its requests
    // are counted.
    player.WaitUntil("no points", [&] { return player.TextOf("Standing/Points") == "0"; }, 0.5);
  });
  // Top, rewards, top, ranking, top: five scenes with one request each.
  EXPECT_EQ(Server().Calls("/api/events").size(), 5u) << "each scene asks again, the top on its return too";
}

JOURNEY(event_top, counting_then_results_switch_the_top_and_past_them_the_banner_is_gone) {
  // A minute past the end, well within the day before the results start.
  Server().SetTime(POINT_END + 60);
  Play([](Player& player) {
    OpenEventTop(player, POINT_EVENT);
    // The page already gives the dates of the results, although they are still being counted.
    EXPECT_EQ(player.TextOf("Period/Dates"), EventPeriodText(POINT_RESULT_START, POINT_RESULT_END));
    EXPECT_TRUE(player.Sees("Period/Result") && !player.Sees("Period/Held"));
    EXPECT_TRUE(player.Sees("Standing/Counting"));
    EXPECT_FALSE(player.Sees("Standing/Rank"));
    EXPECT_TRUE(player.Sees("Standing/Buttons/Ranking/Cover"));
    EXPECT_FALSE(Reacts("Standing/Buttons/Ranking"));
    // Closed play buttons stay visible under their cover but no longer react, so both are checked.
    EXPECT_TRUE(player.Sees("EventPlay/Closed") && player.Sees("NormalPlay/Closed"));
    EXPECT_FALSE(Reacts("EventPlay") || Reacts("NormalPlay") || player.Sees("Medals") || player.Sees("GamePlay"));
    // While the results are counted, nothing says that they are on show yet.
    EXPECT_EQ(player.TextOf("Period/Result"), "Results period");
    player.ShotAsItIs("counting");

    // The sub page's header while counting: no medals, and the calculating text centred and moved right.
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    player.WaitForTextOf("Bar/Rank/Value", "Counting…");
    player.Settle();
    EXPECT_EQ(player.TextOf("Bar/Medals/Value"), "---");
    const auto& rank = *player.WaitFor("Bar/Rank/Value");
    // The usual place of -22 moved right by 15 gives -7.
    EXPECT_EQ(rank.GetTransform().AnchoredPosition().x, -22 + 15);
    EXPECT_EQ(rank.GetComponent<Text>()->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(player.Sees("Bar/Rank/Counting"));
    player.ShotAsItIs("counting_sub_header");
    player.PressBack();
    player.WaitForScene("EventPage");
  });
  // A minute into the results the rank and the ranking button are back, while play stays closed
  // for good.
  Server().SetTime(POINT_RESULT_START + 60);
  Play([](Player& player) {
    OpenEventTop(player, POINT_EVENT);
    EXPECT_TRUE(player.Sees("Standing/Rank") && !player.Sees("Standing/Counting"));
    EXPECT_FALSE(player.Sees("Standing/Buttons/Ranking/Cover"));
    EXPECT_TRUE(Reacts("Standing/Buttons/Ranking"));
    EXPECT_TRUE(player.Sees("EventPlay/Closed") && !Reacts("EventPlay"));
    player.ShotAsItIs("results");
    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Ranking/Paging");
    player.Settle();
    EXPECT_EQ(player.TextOf("Bar/Medals/Value"), "---");
    // The player has earned no points, so dashes stand where a rank would be even though the
    // counting is over.
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), "---") << "an unranked player's results";
    EXPECT_FALSE(player.Sees("Bar/Rank/Counting"));
    EXPECT_FALSE(player.Sees("Bar/Mine")) << "no own place to jump to";
    EXPECT_TRUE(player.Sees("Players/RankingNode")) << "the rivals stay ranked";
    player.ShotAsItIs("results_ranking");
  });
  Server().SetTime(POINT_RESULT_END + 60);
  Play([](Player& player) {
    SettleAtHome(player);
    // The banners take turns, so one look would prove little. The loop steps through 16 of them
    // and expects the event on none.
    for (int turn = 0; turn < 16; ++turn) {
      ShowNextBanner(player);
      EXPECT_NE(ShownEventBanner(), POINT_EVENT);
    }
  });
}

}  // namespace
}  // namespace tunora::journey
