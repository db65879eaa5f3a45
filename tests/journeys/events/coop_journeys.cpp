#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/device/file_io.h"
#include "engine/device/recording_device.h"
#include "engine/format/format.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/raycast.h"
#include "foundation/files/file_utils.h"
#include "local_server/local_server.h"
#include "local_server/rules/coop.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/user.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/coop/event_coop_dto.h"
#include "records/coop/event_coop_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "screens/events/coop/event_coop_page_manager.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

constexpr char COOP_EVENT[] = "event_coop_01";

int64_t TotalOnServer(local::LocalServer& server) {
  int64_t total = 0;
  server.WithWorld([&](local::World& world) { total = local::CoopTotal(world, COOP_EVENT); });
  return total;
}

/// The shared total of the last answer: the rivals' points move on with the clock.
int64_t AnsweredTotal() { return Proxy<EventProxy>().EventCoopData()->TotalPoint(); }

int OwnPointsOnServer(local::LocalServer& server) {
  int points = 0;
  server.WithPlayer([&](local::Player& me) { points = local::EventPoints(me, COOP_EVENT); });
  return points;
}

std::string Comma(int64_t value) { return Format("{0:#,0}", value); }

/// Waits until both counters have stopped where the server's numbers are.
void WaitForCounts(Player& player, int64_t own, int64_t total) {
  player.WaitUntil("the counters", [&] {
    return player.TextOf("Personal/Points") == Comma(own) && player.TextOf("All/Points") == Comma(total);
  });
}

/// Back from the song list to the co-op top, through Home when the list leads there.
void BackToTop(Player& player) {
  player.PressBack();
  player.WaitUntil("the way back", [] { return CurrentScene() == "EventPage" || CurrentScene() == "Home"; });
  if (CurrentScene() == "Home") return OpenEventTop(player, COOP_EVENT);
  player.WaitFor("Personal/Points");
}

JOURNEY(coop_event, the_top_counts_up_from_the_last_visit_a_song_adds_lemons_and_a_refresh_moves_the_total) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    SettleAtHome(player);
    TapEventBanner(player, COOP_EVENT);
    player.WaitForScene("EventPage");
    player.WaitFor("Info/Next");
    player.Shot("coop_information");
    // The counters wait for the information.
    EXPECT_EQ(player.TextOf("All/Points"), "0");
    player.Tap("Info/Next");
    player.Settle();
    player.Tap("Info/Done");
    player.WaitUntilGone("Info/Done");
    const int64_t total = AnsweredTotal();
    ASSERT_GT(total, 0) << "the rivals have filled some of the balloon";
    // The gain floats over the shared total.
    player.WaitFor("All/PointUp");
    WaitForCounts(player, 0, total);
    EXPECT_EQ(player.TextOf("Personal/Next/Name"), "Pulse Gem");
    EXPECT_EQ(player.TextOf("Personal/Next/Remaining"), "100 lemons");
    EXPECT_EQ(player.TextOf("Personal/Unit"), "lemons");
    player.ShotAsItIs("coop_top");

    // A co-op song adds the player's own lemons, which the next visit counts up from where the last one ended.
    player.Tap("EventPlay");
    player.WaitForScene("MusicSelect");
    player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
    player.Shot("coop_event_song");
    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    player.WaitForScene("Result");
    LeaveResults(player);
    player.WaitForScene("MusicSelect");
    BackToTop(player);
    const int own = player.OnServer([](local::LocalServer& server) { return OwnPointsOnServer(server); });
    ASSERT_GE(own, 100) << "a cleared co-op song earns at least its base points";
    player.WaitFor("Personal/PointUp");
    EXPECT_EQ(player.TextOf("Personal/PointUp/Text"), std::to_string(own) + "L");
    const int64_t after = AnsweredTotal();
    EXPECT_GT(after, total);
    WaitForCounts(player, own, after);
    player.ShotAsItIs("coop_top_after_play");

    // An hour later the rivals have added more: the refresh moves the total and rests for ten seconds.
    player.OnServer([](local::LocalServer& server) { server.AdvanceTime(3600); });
    player.Tap("Refresh");
    player.WaitFor("Refresh/Disabled");
    const int64_t later = AnsweredTotal();
    ASSERT_GT(later, after + 100) << "an hour of the rivals' points";
    EXPECT_LE(later, player.OnServer([](local::LocalServer& server) { return TotalOnServer(server); }));
    WaitForCounts(player, own, later);
    // From the second stage the balloon's string reaches down to the cheer's pill, and stops at its top.
    const Rect hose = ScreenRectOf(player.WaitFor("Hose")->GetTransform());
    const Rect cheer = ScreenRectOf(player.WaitFor("Cheer/Label")->GetTransform());
    EXPECT_GE(hose.min.y, cheer.Max().y - 0.5f) << "the string runs through the cheer";
    player.ShotAsItIs("refreshed");
    // The refresh's ten seconds of rest, and a margin.
    player.Wait(10.5);
    EXPECT_FALSE(player.Sees("Refresh/Disabled"));

    // The controls hide to show the picture, and a touch brings them back.
    player.Tap("Hide");
    player.WaitUntilGone("Panels");
    player.ShotAsItIs("picture");
    player.Tap("FullScreen");
    player.WaitFor("Panels");

    // The reward lists start at the last reward reached; the shared one is reached by the rivals' lemons.
    player.Tap("Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Tabs/Own");
    player.WaitForTextOf("Bar/Own/Value", std::to_string(own));
    EXPECT_TRUE(player.SeesText("Lemons: 100 lemons"));
    player.Shot("own_rewards");
    player.Tap("Tabs/All");
    player.WaitFor("Panel/All");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("Panel/Own"));
    player.ShotAsItIs("all_rewards");
    player.PressBack();
    player.WaitForScene("EventPage");
    player.WaitFor("Personal/Points");
    player.Settle();

    player.Tap("Contribution");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Tabs/Friends");
    player.Shot("contribution");
    player.Tap("Tabs/Friends");
    player.Shot("contribution_friends");
    player.PressBack();
    player.WaitForScene("EventPage");
    player.WaitFor("Personal/Points");
    player.Settle();

    player.Tap("Home");
    player.WaitForScene("Home");
  });
  EXPECT_EQ(Server().Calls("/api/events/coop_total_point").size(), 1u);
}

// Own points beyond what 32 bits hold reach every own reward, as far fewer do.
JOURNEY(coop_event, own_points_beyond_two_billion_reach_every_own_reward) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenEventTop(player, COOP_EVENT);
    const EventCoopDTO& coop = *Proxy<EventProxy>().EventCoopData();
    const std::string answer = fmt::format(
        R"({{"event_status": {}, "rank": 1, "point": 3000000000, "total_point": {}, "event_coop_master_code": "{}",
            "event_coop_level_master_code": "{}"}})",
        static_cast<int>(coop.EventStatus()), coop.TotalPoint(), coop.EventCoopMaster()->Code(),
        coop.EventCoopLevelMaster()->Code());
    player.OnServer([](local::LocalServer& server, std::string json) { server.Serve("/api/events", json); }, answer);
    player.Tap("Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Tabs/Own");
    player.Shot("own_rewards_beyond_two_billion");
    const size_t rows = Sight::FindAll("Panel/Own/Name").size();
    ASSERT_GT(rows, 0u);
    EXPECT_EQ(Sight::FindAll("Panel/Own/Reached").size(), rows);
  });
}

JOURNEY(coop_event, the_shared_rewards_dialog_lists_what_everyone_reached_and_calls_back_once_closed) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenEventTop(player, COOP_EVENT);
    player.Settle();
    const EventProxy& events = Proxy<EventProxy>();
    // Every shared reward, as a total that has passed them all would list them.
    const auto rewards = events.GetEventCoopPointRewardMasters(COOP_EVENT, 1'000'000'000'000, 0);
    ASSERT_GE(rewards.size(), 2u);

    int closes = 0;
    player.WaitFor("EventCoopPageManager")
        ->GetComponent<EventCoopPageManager>()
        ->OpenEventPointRewardDialog(rewards, events.GetEventDetailMaster(COOP_EVENT), [&] { ++closes; });
    player.WaitFor("RewardDialog/Window/Ok");
    EXPECT_TRUE(player.Sees("RewardDialog/Everyone"));
    EXPECT_FALSE(player.Sees("RewardDialog/Own"));
    EXPECT_EQ(Sight::FindAll("RewardDialog/Points").size(), rewards.size());
    EXPECT_THAT(player.TextOf("RewardDialog/Points"), testing::HasSubstr("lemons"));
    EXPECT_FALSE(player.Sees("RewardDialog/Note")) << "a shared reward needs no explanation";
    player.Shot("coop_shared_rewards");

    player.Tap("RewardDialog/Window/Ok");
    player.WaitUntil("the dialog to close", [&] { return closes > 0; });
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(player.Sees("RewardDialog/Window"));
  });
}

namespace fs = std::filesystem;

constexpr char CONFIRM[] = "/api/system_configs/confirm_twitter";
constexpr char RECOVER[] = "/api/events/recover_ap_per_day";

fs::path SharedPicture() { return fs::path(FileUtils::PersistentDataPath()) / "event_coop_screen_shot.png"; }

size_t Posts() { return RecordingDevice::Current().posts.size(); }

int CallsTo(Player& player, const std::string& path) {
  return player.OnServer(
      [](local::LocalServer& server, std::string called) { return static_cast<int>(server.Calls(called).size()); },
      path);
}

int ApOnServer(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    int points = 0;
    server.WithPlayer([&](local::Player& me) { points = local::ActionPoints(me); });
    return points;
  });
}

JOURNEY(coop_share,
        a_share_recovers_ap_once_a_day_shows_the_servers_objection_and_ends_when_the_picture_cannot_be_written) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) {
    local::PayActionPoints(me, local::ActionPoints(me));
    local::AddActionPoints(me, 40);
  });
  Play([](Player& player) {
    OpenEventTop(player, COOP_EVENT);
    player.WaitFor("Share/ApBadge");
    const int max = Proxy<UserProxy>().LoginInfo()->User()->UserRankMaster()->ActionPointMax();
    const int before = Proxy<UserProxy>().LoginInfo()->User()->CurrentActionPoint();
    ASSERT_EQ(before, 40);
    const int after = std::min(before + max, 2 * max);

    // The first share of the day asks first, with the points that it will bring.
    player.Tap("Share");
    player.WaitFor("ShareConfirm/Ok");
    player.WaitForTextOf("ShareConfirm/Change/Now", Format("{0}/{1}", before, max));
    EXPECT_EQ(player.TextOf("ShareConfirm/Change/After"), Format("{0}/{1}", after, max));
    player.Shot("share_confirm");
    const size_t posts = Posts();
    player.Tap("ShareConfirm/Ok");
    player.WaitFor("ShareDone/Ok");
    player.WaitUntil("the share sheet to get the picture", [&] { return Posts() > posts; });
    ASSERT_EQ(Posts(), posts + 1) << "the share sheet got the picture";
    const SharedPost& post = RecordingDevice::Current().posts.back();
    EXPECT_EQ(fs::path(post.picture), SharedPicture());
    EXPECT_NE(post.text.find("Balloon Rally"), std::string::npos);
    EXPECT_TRUE(Bitmap::Measure(ReadFileBytes(SharedPicture())).has_value()) << "the shared file is a picture";
    EXPECT_EQ(player.TextOf("ShareDone/Recovery/Now"), Format("{0}/{1}", before, max));
    EXPECT_EQ(player.TextOf("ShareDone/Recovery/After"), Format("{0}/{1}", after, max));
    EXPECT_EQ(ApOnServer(player), after);
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->CurrentActionPoint(), after);
    player.Shot("share_recovered");
    player.Tap("ShareDone/Ok");
    player.WaitUntilGone("ShareDone/Ok");
    EXPECT_FALSE(player.Sees("Share/ApBadge"));

    // A second share that day posts at once, and the server's refusal of a second recovery shows nothing.
    player.Tap("Share");
    player.WaitUntil("the second post", [&] { return Posts() == posts + 2; });
    player.WaitUntil("the recovery asked", [&] { return CallsTo(player, RECOVER) == 2; });
    player.Wait(1);
    EXPECT_FALSE(player.Sees("ShareConfirm/Ok"));
    EXPECT_FALSE(player.Sees("ShareDone/Ok"));
    EXPECT_EQ(ApOnServer(player), after);

    // The server's objection is shown with its line breaks; the share follows once it is read.
    player.OnServer(
        [](local::LocalServer& server) { server.Serve(CONFIRM, R"({"error": "Not today.\\nThe server is busy."})"); });
    player.Tap("Share");
    player.WaitForText("The server is busy.");
    EXPECT_EQ(Posts(), posts + 2) << "the share waits for the dialog";
    EXPECT_NE(player.TextOf("SystemDialog").find("Not today.\nThe server is busy."), std::string::npos);
    player.Shot("share_objection");
    player.Tap("SystemDialog/Ok");
    player.WaitUntil("the third post", [&] { return Posts() == posts + 3; });

    // Where the picture goes stands a folder: nothing is shared, the server is not asked, and the page stays usable.
    fs::remove_all(SharedPicture());
    fs::create_directories(SharedPicture() / "taken");
    const int confirms = CallsTo(player, CONFIRM);
    player.Tap("Share");
    player.WaitForText("could not be saved");
    player.Shot("share_not_saved");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
    player.Wait(1);  // time for another post, had the OK sent the share again
    EXPECT_EQ(Posts(), posts + 3);
    EXPECT_EQ(CallsTo(player, CONFIRM), confirms);
    fs::remove_all(SharedPicture());
    player.Tap("Home");
    player.WaitForScene("Home");
  });
}

constexpr int64_t RESULT_START = 1803945600;
constexpr char FINISH[] = "/api/events/finish_coop";

JOURNEY(coop_result, the_results_start_up_on_the_coop_top_whose_balloon_bursts_once_and_finishes_the_event) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points[COOP_EVENT] = 500; });
  Server().SetTime(RESULT_START + 3600);
  Play([](Player& player) {
    // The start-up shows the top without its header or controls, with the filled balloon to burst.
    ReachScene(player, "StartupCoopEvent");
    player.WaitFor("BalloonParent");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Panels"));
    EXPECT_FALSE(player.Sees("Header(Clone)/HeaderGroup"));
    player.ShotAsItIs("result_first_visit");

    // A refused finish leaves the balloon; the next start-up is again the first of the results.
    player.OnServer([](local::LocalServer& server) { server.FailNext(FINISH, 500, "The balloon is stuck."); });
    player.Tap("BalloonParent");
    player.WaitForText("The balloon is stuck.");
    player.Shot("result_finish_refused");
    player.Tap("SystemDialog/No");
    player.WaitForScene("Title");
    ReachScene(player, "StartupCoopEvent");
    player.WaitFor("BalloonParent");
    player.Settle();

    // The burst finishes the event once, then the information and the result page follow.
    player.Tap("BalloonParent");
    player.WaitFor("Info/Next");
    player.Shot("result_information");
    player.Tap("Info/Next");
    player.Settle();
    player.Tap("Info/Done");
    player.WaitUntilGone("Info/Done");
    player.WaitFor("Panels");
    EXPECT_TRUE(player.Sees("Party"));
    EXPECT_FALSE(player.Sees("NormalPlay") || player.Sees("EventPlay"));
    EXPECT_FALSE(player.Sees("Header(Clone)/HeaderGroup")) << "the header stays hidden after the burst";
    player.ShotAsItIs("result_page");
    // Home goes on through the rest of the start-up.
    player.Tap("Home");
    player.WaitUntil("the way on", [] { return CurrentScene() != "StartupCoopEvent"; });
    ReachHome(player);
  });
  EXPECT_EQ(Server().Calls(FINISH).size(), 2u);

  Play([](Player& player) {
    // Later visits open on the result layout; the share brings the share reward once.
    OpenEventTop(player, COOP_EVENT);
    player.WaitFor("Party");
    // The burst balloon's confetti.
    player.WaitFor("Confetti");
    EXPECT_TRUE(player.Sees("Wipe/Slot5/Picture")) << "five figures at the last stage";
    const std::string resultMusic = Proxy<EventProxy>().EventCoopData()->ResultBgmCode();
    EXPECT_NE(resultMusic, Proxy<EventProxy>().EventCoopData()->BgmCode());
    EXPECT_THAT(Audio::PlayingCues(), testing::Contains(resultMusic));
    EXPECT_TRUE(player.Sees("Refresh/Disabled"));
    EXPECT_TRUE(player.Sees("Share/ItemBadge"));
    player.Shot("result_later_visit");
    player.Tap("Share");
    player.WaitFor("ShareDone/Reward");
    player.WaitForTextOf("ShareDone/Reward/Name", "Pulse Gem × 20");
    player.Shot("share_reward");
    player.Tap("ShareDone/Ok");
    player.WaitUntilGone("ShareDone/Ok");
    EXPECT_FALSE(player.Sees("Share/ItemBadge"));
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->PulseGemNum(), GemsOf(player)) << "the gems are held at once";
    const size_t posts = Posts();
    player.Tap("Share");
    player.WaitUntil("the second post", [&] { return Posts() == posts + 1; });
    player.Wait(1);
    EXPECT_FALSE(player.Sees("ShareDone/Ok"));
  });
  const auto rewards = Server().Calls("/api/events/condition_reward");
  ASSERT_EQ(rewards.size(), 2u) << "the second share asks again, and is given nothing";
  EXPECT_EQ(rewards.front().payload, ParseJson(R"({"event_master_code": "event_coop_01", "require_condition": 2})"));
}

/// The co-op requests of the event sent since the last ClearCalls.
int CoopRecordCalls(local::LocalServer& server) {
  return static_cast<int>(std::ranges::count_if(server.Calls("/api/events"), [](const local::Request& call) {
    const auto code = call.payload.find("event_master_code");
    return code != call.payload.end() && code->value() == COOP_EVENT;
  }));
}

/// The figure of a voice that is playing, "" for none: the character part of its "cv_26_<chara>_<line>" cue.
std::string SpeakingFigure() {
  for (const std::string& cue : Audio::PlayingCues()) {
    if (cue.starts_with("cv_26_")) return cue.substr(6, 4);
  }
  return "";
}

constexpr int64_t COOP_END = 1803859199;

JOURNEY(coop_event, the_figures_speak_in_turn_and_in_the_count_nothing_starts_at_start_up_or_on_the_top) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenEventTop(player, COOP_EVENT);
    WaitForCounts(player, 0, AnsweredTotal());
    // The first voice comes ten seconds after the count-up begins, the other figure's ten seconds after that.
    std::string first;
    player.WaitUntil("a figure's voice", [&] { return !(first = SpeakingFigure()).empty(); }, 12);
    player.WaitUntil(
        "the other figure's voice",
        [&] {
          const std::string now = SpeakingFigure();
          return !now.empty() && now != first;
        },
        25);
  });
  // Lemons that an open top would count up, and the clock in the count after the event.
  Server().WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points[COOP_EVENT] += 300; });
  Server().SetTime(COOP_END + 3600);
  Server().ClearCalls();
  Play([](Player& player) {
    ReachHome(player);
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) { return CoopRecordCalls(server); }), 0)
        << "the start-up shows no co-op top while the results are counted";
    SettleAtHome(player);
    TapEventBanner(player, COOP_EVENT);
    player.WaitForScene("EventPage");
    player.WaitFor("Personal/Points");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Info/Next") || player.Sees("Info/Done"));
    player.ShotAsItIs("count");
    EXPECT_EQ(player.TextOf("Personal/Points"), "300") << "the lemons at once, with nothing to count up";
    EXPECT_EQ(player.TextOf("All/Points"), Comma(AnsweredTotal()));
    player.Wait(12);
    EXPECT_FALSE(player.Sees("Personal/PointUp") || player.Sees("All/PointUp"));
    EXPECT_EQ(SpeakingFigure(), "") << "no voices";
    player.Tap("Home");
    player.WaitForScene("Home");
  });
  EXPECT_TRUE(Server().Calls(FINISH).empty());
}

JOURNEY(coop_result, a_start_up_scene_of_another_name_shows_the_results_that_the_login_asks_for_and_else_skips) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(SettleAtHome);
  // Not asked for: the scene goes on through the start-up at once.
  Play(PlayOptions{.firstScene = "StartupEventGallery"}, [](Player& player) {
    player.WaitUntil("the way on", [] { return CurrentScene() != "StartupEventGallery"; });
    ReachHome(player);
  });
  Server().WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points[COOP_EVENT] = 500; });
  Server().SetTime(RESULT_START + 3600);
  Play(PlayOptions{.firstScene = "StartupEventGallery"}, [](Player& player) {
    player.WaitFor("BalloonParent");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Panels"));
    EXPECT_FALSE(player.Sees("Header(Clone)/HeaderGroup"));
    player.ShotAsItIs("startup_event_result");
    player.Tap("BalloonParent");
    player.WaitFor("Info/Next");
    player.Tap("Info/Next");
    player.Settle();
    player.Tap("Info/Done");
    player.WaitUntilGone("Info/Done");
    player.WaitFor("Panels");
    player.Tap("Home");
    player.WaitUntil("the way on", [] { return CurrentScene() != "StartupEventGallery"; });
    ReachHome(player);
  });
  EXPECT_EQ(Server().Calls(FINISH).size(), 1u);
}

/// The co-op levels of the content, none of them a cleared balloon: the goal was not reached.
void LeaveTheGoalUnreached(local::LocalServer& server) {
  Json rows;
  server.WithWorld([&](local::World& world) {
    rows = ParseJson(world.masters.Tables().at("event_coop_level_masters").json).at("event_coop_level_masters");
  });
  for (auto& row : rows.as_array()) row.as_object()["is_clear"] = false;
  server.SetTable("event_coop_level_masters", rows);
}

JOURNEY(coop_result, a_first_result_whose_goal_was_not_reached_finishes_at_once_and_shows_the_results) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(SettleAtHome);
  LeaveTheGoalUnreached(Server());
  Server().WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points[COOP_EVENT] = 500; });
  Server().SetTime(RESULT_START + 3600);
  Play([](Player& player) {
    // No balloon to burst: the visit finishes the event by itself, and the information and the results follow.
    ReachScene(player, "StartupCoopEvent");
    player.WaitFor("Info/Next");
    player.Shot("result_goal_not_reached");
    player.Tap("Info/Next");
    player.Settle();
    player.Tap("Info/Done");
    player.WaitUntilGone("Info/Done");
    player.WaitFor("Panels");
    EXPECT_FALSE(player.Sees("NormalPlay") || player.Sees("EventPlay"));
    player.Tap("Home");
    player.WaitUntil("the way on", [] { return CurrentScene() != "StartupCoopEvent"; });
    ReachHome(player);
  });
  EXPECT_EQ(Server().Calls(FINISH).size(), 1u);
}

}  // namespace
}  // namespace tunora::journey
