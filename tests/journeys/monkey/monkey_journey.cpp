#include "devtools/menu/developer_menu.h"
#include "engine/core/scene.h"
#include "engine/format/date_time.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "engine/text/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/selectable.h"
#include "foundation/localization/localization_manager.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/encounter.h"
#include "local_server/rules/event_characters.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/series.h"
#include "local_server/rules/user.h"
#include "proxies/event/event_proxy.h"
#include "proxies/home/home_proxy.h"
#include "proxies/profile/profile_choice.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/home/home_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_growth.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "screens/room/world/objects/camp_object_manager.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "server/vo/room_vo.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/costume_shop.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/item_shop.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/series.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/training.h"
#include "tests/journeys/routes/valentine.h"
#include "tests/journeys/tutorial/lessons.h"

/// The monkey's journeys from home and through the lessons, and the doors of the menu, the shop and the banners; see
/// monkey.h.
namespace tunora::journey {
namespace {

struct MonkeyReport {
  int actions = 0;
  int returnsHome = 0;
  double gameSeconds = 0;
  std::vector<std::string> scenes;
  /// Where each visit to the unavailable scene, or its box, came from.
  std::vector<std::string> shutDoors;
  RECORD_FIELDS(actions, returnsHome, gameSeconds, scenes, shutDoors)
};

JOURNEY(monkey, taps_at_random_on_a_failing_server_and_always_finds_home) {
  const int actions = FromEnvironment("TUNORA_MONKEY_ACTIONS", DEFAULT_ACTIONS);
  const auto seed = static_cast<uint32_t>(FromEnvironment("TUNORA_MONKEY_SEED", DEFAULT_SEED));
  Play(ReachHome);
  SpoilAnswers(seed);

  const auto started = std::chrono::steady_clock::now();
  // The server's last calls, for a run that fails.
  const auto describeCalls = [this] {
    const std::vector<local::Request> calls = Server().Calls();
    std::string lines;
    for (size_t i = calls.size() > 30 ? calls.size() - 30 : 0; i < calls.size(); ++i) {
      lines += fmt::format("  {} {}\n", calls[i].method, calls[i].path);
    }
    return lines;
  };
  const auto play = [&](auto script) {
    try {
      return Play(script);
    } catch (const std::exception&) {
      fmt::print("The last calls to the server:\n{}", describeCalls());
      throw;
    }
  };
  const auto report = play([actions, seed](Player& player) {
    player.NameRun(fmt::format("seed{}", seed));
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, seed);
    MonkeyReport report;
    const double start = Time::Real();
    try {
      // From the home screen, where most of the game lies within a few taps, and then by each way in from it in turn.
      monkey.ReturnHome();
      for (; report.actions < actions; ++report.actions) {
        monkey.Act();
        if (std::ranges::count(report.scenes, CurrentScene()) == 0) report.scenes.push_back(CurrentScene());
        if ((report.actions + 1) % ACTIONS_BETWEEN_RETURNS == 0) {
          monkey.ReturnHome();
          ++report.returnsHome;
          monkey.EnterBy(WAYS_IN[report.returnsHome % WAYS_IN.size()].way);
        }
      }
      monkey.ReturnHome();
      ++report.returnsHome;
      report.shutDoors = monkey.ShutDoors();
    } catch (const std::exception& error) {
      throw std::runtime_error(
          fmt::format("After {} actions, {} s of game time: {}", report.actions, Time::Real() - start, error.what()));
    }
    report.gameSeconds = Time::Real() - start;
    return report;
  });

  const auto spoiled = Server().Spoiled();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  fmt::print(
      "Monkey, seed {}: {} actions in {:.0f} s ({:.0f} s of game time), home {} times; the server refused {}, "
      "stalled {} and cut {} answers of {}; the unavailable scene {} times. Scenes: {}.\n",
      seed, report.actions, seconds, report.gameSeconds, report.returnsHome, spoiled.failed, spoiled.stalled,
      spoiled.cut, Server().Calls().size(), report.shutDoors.size(), fmt::join(report.scenes, ", "));
}

struct LessonsReport {
  /// The tutorial's steps at which the monkey tapped at random.
  std::vector<std::string> steps;
  bool wasAskedTheName = false;
  std::string nameGiven;
  RECORD_FIELDS(steps, wasAskedTheName, nameGiven)
};

/// A brand-new player's first day, while the sample's events run, on a failing server: rounds of random taps among the
/// lessons, which the way home takes as a new player would, through the name that the last of them asks for.
JOURNEY(monkey, taps_at_random_through_the_lessons_on_a_failing_server_and_finds_home_with_the_name_asked) {
  SpoilAnswers(DEFAULT_SEED);
  // The spoiling server starts anew from the sample's clock and its new players' start.
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus,
                        static_cast<int>(TutorialStatuses::UserRegistration));
  Server().SetTime(DateTime::Local(2027, 1, 5, 12).UnixSeconds());
  const auto report = Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    monkey.StartAsANewPlayer();
    LessonsReport report;
    for (int round = 0; round < MAX_LESSON_ROUNDS && !IsAtRestAtHome(); ++round) {
      for (int action = 0; action < ACTIONS_AMONG_LESSONS; ++action) monkey.Act();
      const std::string step(EnumName(StatusOnDevice()));
      if (std::ranges::count(report.steps, step) == 0) report.steps.push_back(step);
      monkey.StepTowardsTheNextLesson(STEPS_BETWEEN_ROUNDS);
    }
    monkey.ReturnHome();
    report.wasAskedTheName = monkey.WasAskedTheName();
    report.nameGiven = monkey.NameGiven();
    return report;
  });
  fmt::print("Random taps among the lessons at {}\n", fmt::join(report.steps, ", "));
  // From the first story to the last lesson before the name.
  EXPECT_THAT(report.steps,
              testing::IsSupersetOf({"UserRegistration", "CardObtaining", "CardInstructionEnd", "CharaRankUpItemUse"}));
  EXPECT_TRUE(report.wasAskedTheName);
  std::string name;
  int status = 0;
  Server().WithPlayer([&](local::Player& me) {
    name = me.State<local::UserState>().name;
    status = me.State<local::UserState>().tutorialStatus;
  });
  EXPECT_EQ(status, static_cast<int>(TutorialStatuses::AllClear));
  // Random taps may type a name of their own before the lessons' own is given: the one given last is kept.
  EXPECT_EQ(name, report.nameGiven);
  EXPECT_NE(name, "Rookie") << "the name that a new player starts with";
}

/// Each control of the menu and of the shop top, and each of the home screen's banners, tapped in turn from home:
/// every one leads to a screen of the game, or to a box over the one it is on.
JOURNEY(monkey, every_entry_of_the_menu_and_the_shop_and_every_banner_leads_to_a_built_screen) {
  Play(SettleAtHome);
  const auto reached = Play([](Player& player) {
    Monkey monkey(player, DEFAULT_SEED);
    std::vector<std::string> reached;
    const auto settle = [&] {
      monkey.Settle(3);
      if (std::ranges::count(reached, CurrentScene()) == 0) reached.push_back(CurrentScene());
    };
    const auto enter = [&](WayIn way) {
      monkey.ReturnHome();
      if (!monkey.EnterBy(way)) throw std::runtime_error(fmt::format("The {} could not be reached", NameOf(way)));
      player.Settle();
    };
    for (const WayIn way : {WayIn::Menu, WayIn::Shop}) {
      enter(way);
      const size_t count = TouchableControls().size();
      for (size_t control = 0; control < count; ++control) {
        enter(way);
        const std::vector<Ref<GameObject>> controls = TouchableControls();
        if (controls.size() != count)
          throw std::runtime_error(fmt::format("{} controls where there were {}", controls.size(), count));
        player.TapAt(Sight::CenterOf(*controls[control]));
        settle();
      }
    }
    monkey.ReturnHome();
    const size_t banners = Proxy<HomeProxy>().Home()->BannerList().size();
    for (size_t banner = 0; banner < banners; ++banner) {
      monkey.ReturnHome();
      monkey.CloseBoxes();
      for (size_t turn = 0; turn < banner; ++turn) ShowNextBanner(player);
      player.Tap("Banners");
      settle();
    }
    monkey.ReturnHome();
    monkey.CloseBoxes();
    if (Player::CanTap("AppealBanner")) {
      player.Tap("AppealBanner");
      settle();
      monkey.ReturnHome();
    }
    return reached;
  });
  EXPECT_THAT(reached,
              testing::IsSupersetOf({"MusicSelect", "Story", "Gacha", "CardMenu", "CharacterList", "Camp", "ItemBox",
                                     "Friend", "EditProfile", "ItemShop", "MusicShop", "ItemPackShop",
                                     "ChibiCharaCostumeShop", "Live2DCostumeShop", "EventPage", "Mission"}));
}

/// Rounds of random taps that each begin at one way in from home (its banners, the menu, the shop top, the missions
/// with their jumps, the notices), on a failing server: none of the doors that lie a few taps away is shut.
JOURNEY(monkey, taps_from_every_way_in_from_home_and_meets_no_shut_door) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  const auto scenes = Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    std::vector<std::string> seen;
    for (const WayInName& wayIn : WAYS_IN) {
      monkey.ReturnHome();
      monkey.EnterBy(wayIn.way);
      for (int action = 0; action < ACTIONS_FROM_A_WAY_IN; ++action) {
        if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
        monkey.Act();
      }
    }
    monkey.ReturnHome();
    return seen;
  });
  EXPECT_THAT(scenes, testing::IsSupersetOf({"Home", "GameShop", "Mission"}));
}

/// On a day whose login bonus tells a story, the way in on a failing server passes the story, where the monkey taps at
/// random, and then finds home.
JOURNEY(monkey, goes_through_a_login_bonus_story_on_a_failing_server_and_finds_home) {
  Play(ReachHome);
  AdvanceDate(DateTime::Local(2027, 3, 2, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  SpoilAnswers(DEFAULT_SEED);
  const bool sawStory = Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    for (int step = 0; step < 3000 && CurrentScene() != "LoginBonusStory" && !IsAtRestAtHome(); ++step) {
      monkey.StepTowardsHome();
    }
    const bool saw = CurrentScene() == "LoginBonusStory";
    for (int action = 0; action < 60 && CurrentScene() == "LoginBonusStory"; ++action) monkey.Act();
    monkey.ReturnHome();
    return saw;
  });
  EXPECT_TRUE(sawStory) << "the way in passes the story";
}

}  // namespace
}  // namespace tunora::journey
