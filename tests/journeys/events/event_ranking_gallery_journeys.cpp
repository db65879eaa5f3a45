/*
 * Drives the ranking, reward and contribution pages of an event in a scene that holds them without
 * the sub page around them. A journey first puts the event into the server's masters or fixes the
 * server's answers, then starts the game, selects the event on the proxy and runs a page's Init to
 * its end. After that it works through taps and reads the texts, the controls and the page's own
 * count. The scene also records the ranks that the pages announce for the header, which shows
 * whether a load reported the player's place.
 */
#include "engine/core/json.h"
#include "engine/graphics/raycast.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "local_server/local_server.h"
#include "local_server/rules/event_points.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/reward/repeat_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/events/common/event_contribution_manager.h"
#include "screens/events/common/event_ranking_manager.h"
#include "screens/events/common/event_reward_manager.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"

#include "screens/events/common/event_view_events.h"
namespace tunora::journey {

/// Holds an event's ranking and reward pages, which the point event's sub page shows, with the header's rank.
class EventRankingGallery : public UISceneBase {
  COMPONENT(EventRankingGallery, UISceneBase);

 public:
  // Finds inactive pages too, so a page can be fetched before its Init has shown it. The result is
  // dereferenced at once: the scene must hold a component of that type.
  template <class T>
  T& The() {
    return *GetComponentInChildren<T>(Search::IncludeInactive);
  }
  // Listening from the start means that the rank announced during a page's Init is recorded as
  // well.
  void OnStart() override {
    Super::OnStart();
    AddViewEventHandler(EventSubMessage::UpdateMyRank, [this](int rank) { ranks.push_back(rank); });
  }
  /// Runs a page's set-up to its end, as the sub page does.
  void Run(Player& player, Task task) {
    const TaskHandle running = StartTask(std::move(task));
    player.WaitUntil("the page", [&] { return !running.IsRunning(); });
  }
  IMasterFinder& Finder() { return GetProxy<UserProxy>().MasterFinder(); }
  // The reward page's icons are loaded through this before its Init, once the list of their packs
  // is complete.
  void Load(Player& player, const PackPaths& packs) {
    const TaskHandle loading = StartTask(RequestPreload(packs));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  }

  // The announced ranks in order of arrival. Empty means that no page has announced one, and the
  // last entry is the newest.
  std::vector<int> ranks;
};

DESCRIBE(EventRankingGallery) {}

namespace {

constexpr char EVENT[] = "event_point_01";
const PlayOptions IN_GALLERY{.firstScene = "EventRankingGallery"};

// Selects the event before a page is set up, so it has to be called ahead of Init. The event must
// already be in the server's masters by then, which is why HoldPointEvent comes before Play.
EventRankingGallery& Gallery(Player& player) {
  auto& scene = *player.WaitFor("EventRankingGallery")->GetComponent<EventRankingGallery>();
  scene.GetProxy<EventProxy>().SetEventData(EVENT);
  return scene;
}

/// The sample's point event, held since `hoursAgo`, whether or not the sample has it yet.
void HoldPointEvent(local::LocalServer& server, int64_t hoursAgo) {
  // The events are copied out, changed and set again as a whole. An entry with the same code is
  // removed first, so the code stays unique whether or not the sample has it.
  std::vector<EventMasterVO> events;
  server.WithWorld([&](local::World& world) { events = world.masters.All<EventMasterVO>(); });
  std::erase_if(events, [](const auto& event) { return event.code == EVENT; });
  // The times hang on the server's clock, not on fixed dates. With 720 hours the event is 30 days
  // into its 100, and with 0 it starts this very second. The results follow from day 101 to day
  // 102.
  const int64_t start = server.Now() - hoursAgo * 3600;
  events.push_back({.code = EVENT,
                    .title = "Harbour Cup",
                    .event_type = 1,
                    .start_at = start,
                    .end_at = start + 100 * 24 * 3600,
                    .result_start_at = start + 101 * 24 * 3600,
                    .result_end_at = start + 102 * 24 * 3600});
  server.SetTable(events);
}

void SetPoints(Player& player, int points) {
  // The points travel as an argument because the outer lambda captures nothing.
  player.OnServer(
      [](local::LocalServer& server, int value) {
        server.WithPlayer([&](local::Player& me) { me.State<local::EventPointsState>().points[EVENT] = value; });
      },
      points);
}

// Waits for the object first, so a button that appears late is not mistaken for a disabled one.
bool IsEnabled(Player& player, const std::string& path) {
  return player.WaitFor(path)->GetComponent<Button>()->Interactable();
}

std::vector<Shared<EventRankingRewardMasterDTO>> Tiers(EventRankingGallery& scene) {
  return scene.Finder().FindMasters<EventRankingRewardMasterDTO>("event_master_code", EVENT);
}

JOURNEY(event_ranking_gallery, pages_by_hundreds_jump_to_the_own_row_and_a_border_and_open_a_profile) {
  // Thirty days in, the rivals have places. An event that has just begun has none, as the journey
  // with nobody ranked shows.
  HoldPointEvent(Server(), 24 * 30);
  Play(IN_GALLERY, [](Player& player) {
    EventRankingGallery& scene = Gallery(player);
    // The points are set before Init, so the first answer already ranks the player.
    SetPoints(player, 1);
    auto& ranking = scene.The<EventRankingManager>();
    scene.Run(player, ranking.Init(Tiers(scene), {}));
    player.Shot("ranking_first_page");
    EXPECT_EQ(player.TextOf("Ranking/Title"), "No. 1–100");
    EXPECT_EQ(player.TextOf("Paging/Range"), "No. 1–100");
    EXPECT_FALSE(IsEnabled(player, "Paging/Previous"));
    EXPECT_TRUE(IsEnabled(player, "Paging/Next"));
    EXPECT_TRUE(player.Sees("Bar/Mine"));
    ASSERT_FALSE(scene.ranks.empty());
    // The place announced by the first load. No later step changes the points, so the loads that
    // follow must announce the same number.
    const int own = scene.ranks.back();
    EXPECT_GT(own, 100) << "a single point ranks below every rival";

    player.Tap("Paging/Next");
    player.WaitForText("No. 101 and below");
    // The count is the number of places before the page: 0 for "No. 1–100" and 100 for the page
    // from 101.
    EXPECT_EQ(ranking.RankingCount(), 100);
    EXPECT_FALSE(IsEnabled(player, "Paging/Next")) << "the last rank is on this page";
    player.Tap("Paging/Previous");
    player.WaitForText("No. 1–100");
    EXPECT_EQ(ranking.RankingCount(), 0);

    // The own place: the page that holds it, scrolled to the marked row.
    player.Tap("Bar/Mine");
    // The own place is beyond 100 and the second page is the last one, so the jump has to end at a
    // count of 100.
    player.WaitUntil("the own page", [&] { return ranking.RankingCount() == 100; });
    player.WaitFor("Players/RankingNode/Here");
    player.Settle();
    EXPECT_EQ(player.TextOf("Here/You"), "You");
    const Rect view = ScreenRectOf(Sight::FindAll("Ranking/Players").front()->GetComponent<ScrollView>()->Viewport());
    const Rect ownRow = ScreenRectOf(player.WaitFor("Players/RankingNode/Here")->GetTransform());
    // Compares the visible part of the row with its full height. A row 80 high with 30 cut off
    // would leave 50 and fail, while the tolerance of 1 absorbs rounding.
    EXPECT_NEAR(ownRow.Intersection(view).size.y, ownRow.size.y, 1) << "the whole own row is in view";
    player.ShotAsItIs("ranking_own_row");

    // A border from the pop-up: the last tier starts at 51, and the previous page then starts at 0, not at -50.
    player.Tap("Bar/Border");
    player.WaitFor("Borders/Ok");
    player.Shot("ranking_borders");
    // Which tier the drag stops at is not fixed, so the check below accepts the start of any of
    // the four. The count is one less than the tier's first place: 50 for the tier that starts at
    // 51.
    player.Drag("Borders/Tiers", {0, 400});
    player.Settle();
    player.Tap("Borders/Ok");
    player.WaitUntilGone("Borders/Ok");
    // The page shown before was at 100 and the accepted borders all lie below it, so leaving 100
    // marks the new page's arrival.
    player.WaitUntil("the border's page", [&] { return ranking.RankingCount() != 100; });
    const int border = ranking.RankingCount();
    EXPECT_TRUE(border == 0 || border == 1 || border == 10 || border == 50) << border;
    // At 0 the first page is already shown and its Previous button is off, so there is nothing to
    // tap.
    if (border > 0) {
      player.Tap("Paging/Previous");
      player.WaitUntil("the first page", [&] { return ranking.RankingCount() == 0; });
    }
    for (const int rank : scene.ranks) EXPECT_EQ(rank, own) << "the header follows every load";

    player.Tap("Players/RankingNode/Card");
    player.WaitForScene("Profile");
  });
}

// A page given up leaves the count at the page still shown, from which the next one is counted.
JOURNEY(event_ranking_gallery, a_page_given_up_leaves_the_count_at_the_page_shown) {
  HoldPointEvent(Server(), 24 * 30);
  Play(IN_GALLERY, [](Player& player) {
    EventRankingGallery& scene = Gallery(player);
    SetPoints(player, 1);
    // Confirming the dialog leads towards the title and may take this page down with its scene.
    // The Ref then tests false, where a plain reference would dangle.
    const Ref<EventRankingManager> ranking = &scene.The<EventRankingManager>();
    scene.Run(player, ranking->Init(Tiers(scene), {}));
    // Set only after Init, so the first page loads and the failure meets the request for the
    // second.
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/events/ranking"); });
    player.Tap("Paging/Next");
    player.WaitForText("return to the title");
    player.Tap("SystemDialog/Ok");
    // Either outcome ends the wait. The ASSERT after it then tells them apart, and keeps a page
    // that is gone from being dereferenced.
    player.WaitUntil("the page given up", [&] { return !ranking || ranking->RankingCount() == 0; });
    ASSERT_TRUE(ranking) << "the page went first";
    EXPECT_EQ(ranking->RankingCount(), 0);
  });
}

JOURNEY(event_ranking_gallery, with_nobody_ranked_the_notice_shows_and_the_controls_are_off) {
  // The event starts at the server's present time and no points are set, so the ranking comes back
  // without rows.
  HoldPointEvent(Server(), 0);
  Play(IN_GALLERY, [](Player& player) {
    EventRankingGallery& scene = Gallery(player);
    auto& ranking = scene.The<EventRankingManager>();
    scene.Run(player, ranking.Init(Tiers(scene), {}));
    player.Shot("ranking_nobody");
    EXPECT_TRUE(player.Sees("Nobody"));
    EXPECT_FALSE(player.Sees("Bar/Mine"));
    EXPECT_FALSE(IsEnabled(player, "Paging/Next"));
    EXPECT_FALSE(IsEnabled(player, "Paging/Previous"));
    EXPECT_FALSE(IsEnabled(player, "Bar/Border"));
    // The border button stays visible under its cover. It is disabled, not hidden, unlike the
    // button for the own place.
    EXPECT_TRUE(player.Sees("Bar/Border/Cover"));
    EXPECT_TRUE(scene.ranks.empty()) << "no rank is announced without rows";
  });
}

JOURNEY(event_ranking_gallery, rewards_mark_the_reached_ones_switch_tabs_and_show_the_extra_and_the_prizes) {
  HoldPointEvent(Server(), 24 * 30);
  Play(IN_GALLERY, [](Player& player) {
    EventRankingGallery& scene = Gallery(player);
    IMasterFinder& finder = scene.Finder();
    auto points = finder.FindMasters<EventPointRewardMasterDTO>("event_master_code", EVENT);
    ASSERT_FALSE(points.empty());
    // The repeated reward is initialized with the highest point of the list, so the loop has to
    // finish before that call.
    int highest = 0;
    for (const auto& reward : points) {
      // Each reward is checked against its own code, so one that has an extra gets it. The others
      // keep a null ExReward, which is why the icon loop tests it.
      reward->CheckExtraReward({reward->Code()}, finder);
      highest = std::max(highest, reward->ReachPoint());
    }
    const auto repeats = finder.FindMasters<EventRepeatMasterDTO>("event_master_code", EVENT);
    ASSERT_EQ(repeats.size(), 1u);
    repeats.front()->Initialize(highest);

    // Collects the icons of the point rewards, their extras, the ranking tiers and the repeated
    // prizes, since all of them can be shown by the one page set up below.
    PackPaths icons;
    for (const auto& reward : points) icons.push_back(reward->Reward()->AssetName());
    for (const auto& reward : points) {
      if (reward->ExReward()) icons.push_back(reward->ExReward()->AssetName());
    }
    for (const auto& tier : Tiers(scene)) {
      for (const auto& line :
           finder.FindMasters<EventRankingRewardDetailMasterDTO>("event_ranking_master_code", tier->Code()))
        icons.push_back(line->Reward()->AssetName());
    }
    for (const auto& prize : repeats.front()->RepeatRewardMasters()) icons.push_back(prize->Reward()->AssetName());
    // Rewards without an asset name leave empty entries, which name no pack and must go before the
    // load.
    std::erase(icons, "");
    scene.Load(player, icons);

    auto& rewards = scene.The<EventRewardManager>();
    // With 700 points the rewards at 100, 300 and 600 are reached, and the third of them decides
    // where the list is scrolled to.
    scene.Run(player, rewards.Init(points, Tiers(scene), repeats.front(), 700, {}));
    player.Shot("rewards_points");
    const auto rows = Sight::FindAll("Panel/Points/PointRewardNode");
    ASSERT_EQ(rows.size(), points.size());
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->FindDeep("Reached")->IsActiveSelf(); }), 3)
        << "100, 300 and 600 are reached with 700 points";
    EXPECT_EQ(player.TextOf("Panel/Points/PointRewardNode/Title"), "At 100 points");
    // Scrolled to the last reached row, the third: two rows and their spacing down from the top.
    const auto& list = *Sight::FindAll("Panel/Points").front()->GetComponent<ScrollView>();
    // One step is a row and the spacing of 8. A position of 1 is the top of the list, so with rows
    // 92 high and content of 1000, two steps give 1 - 200 / 1000 = 0.8.
    const float step = rows.front()->GetTransform().Size().y + 8;
    const float height = list.Content()->Size().y;
    EXPECT_NEAR(list.VerticalNormalizedPosition(), std::clamp(1 - step * 2 / height, 0.f, 1.f), 0.01);
    // Rules out a list left at the top, which the tolerance above could let through if the content
    // were very long.
    EXPECT_LT(list.VerticalNormalizedPosition(), 1);

    player.Tap("Panel/Points/PointRewardNode/Extra");
    player.WaitForText("A bonus came with your reward!");
    player.Shot("rewards_extra");
    player.Tap("Ok");
    player.WaitUntil("the extra reward's close", [&] { return !player.SeesText("A bonus came"); });
    player.Settle();

    // The repeated reward comes after the point rewards, so the list is dragged up several times
    // to bring it into view. Sees is tested first because front() needs at least one header to be
    // found.
    for (int drag = 0; drag < 4; ++drag) player.Drag("Panel/Points", {0, 400}, 0.2);
    player.WaitUntil("the repeated reward's header", [] {
      return Player::Sees("Panel/Points/RepeatRewardNode/Header") &&
             Sight::TextsOf(*Sight::FindAll("Panel/Points/RepeatRewardNode/Header").front()).find("500") !=
                 std::string::npos;
    });
    player.Tap("RepeatRewardNode/Several/Prizes");
    player.WaitFor("RepeatRewardDialog/Close");
    player.Shot("rewards_prizes");
    // The three chances add up to 100%, and 25 shows that a rate without a fraction still gets
    // three decimals.
    EXPECT_TRUE(player.SeesText("12.500%"));
    EXPECT_TRUE(player.SeesText("25.000%"));
    EXPECT_TRUE(player.SeesText("62.500%"));
    player.Tap("RepeatRewardDialog/Close");
    player.WaitUntilGone("RepeatRewardDialog");

    player.Tap("Tabs/Ranks");
    player.WaitFor("Panel/Ranks");
    player.Settle();
    EXPECT_FALSE(player.Sees("Panel/Points"));
    // The toggle of the open tab is off, so it cannot be tapped again, and opening another tab
    // frees it.
    EXPECT_FALSE(player.WaitFor("Tabs/Ranks")->GetComponent<Toggle>()->Interactable()) << "the chosen tab";
    EXPECT_TRUE(player.WaitFor("Tabs/Points")->GetComponent<Toggle>()->Interactable());
    EXPECT_TRUE(player.SeesText("No. 1"));
    EXPECT_TRUE(player.SeesText("Pulse Gem ×500"));
    EXPECT_TRUE(player.SeesText("Lemon Drink ×1")) << "a ranking reward names a quantity of 1 too";
    player.ShotAsItIs("rewards_ranks");
    player.Tap("Tabs/Decorations");
    // Waits for at least two rows, lets the page come to rest and then asks for exactly two, so a
    // surplus row that arrives late is noticed.
    player.WaitUntil("2 of Panel/Decorations/PointRewardNode",
                     [] { return Sight::FindAll("Panel/Decorations/PointRewardNode").size() >= 2; });
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Panel/Decorations/PointRewardNode").size(), 2u);
    player.ShotAsItIs("rewards_titles");
  });
}

/// A ranking answer of `count` players from the first place, the third of them the player.
std::string ContributionAnswer(int count) {
  JsonArray rows;
  const std::array cards{"card_1101", "card_1102", "card_2101", ""};
  for (int i = 0; i < count; ++i) {
    rows.push_back(JsonObject{{"rank", i + 1},
                              {"score", 90000 - i * 1234},
                              {"is_own", i == 2},
                              {"user", JsonObject{{"name", "Giver " + std::to_string(i + 1)},
                                                  {"rank", 10 + i},
                                                  {"main_card_master_code", cards.at(i % cards.size())},
                                                  {"decoration_master_codes", JsonArray{"deco_rookie"}},
                                                  {"display_code", "giver" + std::to_string(i + 1)}}}});
  }
  return SerializeJson(
      JsonObject{{"ranking", rows}, {"last_rank", count}, {"my_ranking_info", JsonObject{{"rank", 3}}}});
}

// The gallery answers the two rankings itself, so that the rows and the empty friends' list are fixed.
JOURNEY(event_ranking_gallery, the_contribution_ranking_lists_everyone_and_notes_when_no_friend_has_given) {
  Server().Serve("/api/events/coop_ranking", ContributionAnswer(12));
  Server().Serve("/api/events/coop_friend_ranking", R"({"ranking": [], "last_rank": 0})");
  Play(IN_GALLERY, [](Player& player) {
    EventRankingGallery& scene = Gallery(player);
    auto& contribution = scene.The<EventContributionManager>();
    scene.Run(player, contribution.Init({}));
    player.Shot("contribution_everyone");
    const auto rows = Sight::FindAll("Everyone/List/RankingNode");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(player.TextOf("Everyone/List/RankingNode/Points/Value"), "90,000");
    // One marked row agrees with the single is_own entry of the answer.
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->FindDeep("Here")->IsActiveSelf(); }), 1);
    EXPECT_FALSE(player.Sees("Everyone/Nobody"));
    EXPECT_FALSE(player.Sees("Panel/Friends")) << "the friends' list waits behind its tab";

    player.Tap("Tabs/Friends");
    player.WaitFor("Friends/Nobody");
    player.Settle();
    EXPECT_FALSE(player.Sees("Panel/Everyone"));
    EXPECT_FALSE(player.WaitFor("Tabs/Friends")->GetComponent<Toggle>()->Interactable()) << "the chosen tab";
    EXPECT_TRUE(player.WaitFor("Tabs/Everyone")->GetComponent<Toggle>()->Interactable());
    player.ShotAsItIs("contribution_no_friends");
    player.Tap("Tabs/Everyone");
    player.WaitFor("Panel/Everyone", 0.3);

    player.Tap("Everyone/List/RankingNode/Card");
    player.WaitForScene("Profile");
  });
  // Both lists are fetched once. Going to the friends' tab and back shows what was loaded and
  // sends no new request.
  EXPECT_EQ(Server().Calls("/api/events/coop_ranking").size(), 1u);
  EXPECT_EQ(Server().Calls("/api/events/coop_friend_ranking").size(), 1u);
}

}  // namespace
}  // namespace tunora::journey
