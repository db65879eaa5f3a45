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
#include "screens/room/camp_chibi_chara_manager.h"
#include "screens/room/camp_manager.h"
#include "screens/room/camp_object.h"
#include "screens/room/camp_object_data.h"
#include "screens/room/camp_object_growth.h"
#include "screens/room/camp_object_levelup_popup.h"
#include "screens/room/camp_object_manager.h"
#include "screens/room/camp_object_present_box.h"
#include "screens/room/pop_up_manager.h"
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
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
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
          monkey.EnterBy(WAYS_IN[report.returnsHome % WAYS_IN.size()]);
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
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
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
      if (!monkey.EnterBy(way))
        throw std::runtime_error(fmt::format("The {} could not be reached", WAY_IN_NAMES[static_cast<size_t>(way)]));
      monkey.Settle(1);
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
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::vector<std::string> seen;
    for (const WayIn way : WAYS_IN) {
      monkey.ReturnHome();
      monkey.EnterBy(way);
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
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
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

/// The training board, entered as a card's detail enters it, with a refused item list and a lost training answer among
/// the monkey's taps.
JOURNEY(monkey, finds_home_from_the_training_board) {
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    OpenTraining(player, "card_1101");
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/items");
      server.LoseNext("/api/card_nodes");
    });
    Monkey monkey(player, DEFAULT_SEED);
    for (int action = 0; action < TRAINING_ACTIONS && CurrentScene() == "Training"; ++action) monkey.Act();
    monkey.ReturnHome();
  });
}

/// The box before a new story's song, which neither the back key nor any way out closes: only its song leads on, with
/// a refused start and end of the play on the way.
JOURNEY(monkey, finds_home_from_a_new_storys_song) {
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    OpenStoryMenu(player);
    OpenEventChapter(player, "Sunset Rivals");
    ReadStory(player, StoryRow(2), {"So this is your court", "We came all this way", "Lights are on"});
    player.WaitFor(NEW_STORY_SONG_PLAY);
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/collections/story_game_start");
      server.FailNext("/api/collections/story_game_end");
    });
    Monkey monkey(player, DEFAULT_SEED);
    monkey.ReturnHome();
  });
}

/// Milo's birthday room, entered by Home's birthday button, on a failing server.
JOURNEY(monkey, finds_home_from_a_birthday_room) {
  Play(ReachHome);
  AdvanceDate(DateTime::Local(2027, 8, 3, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  SpoilAnswers(DEFAULT_SEED);
  const auto scenes = Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::vector<std::string> seen;
    for (int round = 0; round < 3; ++round) {
      for (int attempt = 0; attempt < 10 && CurrentScene() != "BirthdayRoom"; ++attempt) {
        monkey.ReturnHome();
        for (int step = 0; step < 300 && CurrentScene() == "Home"; ++step) {
          player.Step(5);
          TapThroughHome(player, "HomeManager/BirthdayRoom");
        }
        for (int step = 0; step < 600 && CurrentScene() != "BirthdayRoom" && CurrentScene() != "Home"; ++step)
          player.Step(5);
      }
      for (int action = 0; action < 40; ++action) {
        monkey.Act();
        if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
      }
    }
    monkey.ReturnHome();
    return seen;
  });
  EXPECT_THAT(scenes, testing::Contains("BirthdayRoom"));
}

/// The shops lie deep in the menu, where random taps from home seldom lead: the monkey starts in each, with its calls
/// spoiled, and must find home from wherever its taps take it.
JOURNEY(monkey, taps_at_random_in_the_item_shops_on_a_failing_server_and_finds_home) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) {
    account.State<local::UserState>().gold = 50000;
    account.State<local::UserState>().paidGems = 1000;
  });
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    // What the first shop leaves unspoiled may meet the second, but never the way into it.
    EnterItemShop(player, "ItemPacks", "ItemPackShop");
    player.OnServer([](local::LocalServer& server) {
      server.CutNext("/api/game_shops/item_pack_list");
      server.LoseNext("/api/game_shops/purchase");
    });
    for (int action = 0; action < DEFAULT_ACTIONS; ++action) monkey.Act();
    monkey.ReturnHome();

    EnterItemShop(player, "Items", "ItemShop");
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/game_shops/purchase");
      server.CutNext("/api/game_shops/shop_list");
    });
    for (int action = 0; action < DEFAULT_ACTIONS; ++action) monkey.Act();
    monkey.ReturnHome();
  });
}

/// A play given up on the way home ends at the result, which only a tap leads on from.
JOURNEY(monkey, finds_home_from_a_play_through_its_result) {
  Play([](Player& player) {
    ReachHome(player);
    EnterSong(player);
    SongPlayer(player).PlayTo(3);
    Monkey(player, DEFAULT_SEED).ReturnHome();
  });
  EXPECT_EQ(Server().Calls("/api/musics/nogame").size(), 1u);
}

/// Random taps that begin in the gacha, with gems enough to draw, on a failing server.
JOURNEY(monkey, finds_home_from_the_gacha) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) { account.State<local::UserState>().freeGems = 10000; });
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    // The way in answers the failed calls by trying again, and starts over from home when one leads elsewhere.
    const auto isInGacha = [] { return CurrentScene() == "Gacha" && Player::CanTap("Courses/Course1"); };
    for (int attempt = 0; attempt < 10 && !isInGacha(); ++attempt) {
      monkey.ReturnHome();
      for (int step = 0; step < 600 && !isInGacha(); ++step) {
        if (CurrentScene() != "Home" && CurrentScene() != "Gacha") break;
        TapThroughHome(player, "Bottom/Gacha");
        player.Step(5);
      }
    }
    ASSERT_TRUE(isInGacha());
    for (int action = 0; action < 80 && CurrentScene() == "Gacha"; ++action) monkey.Act();
    monkey.ReturnHome();
  });
}

/// A trim, above which objects hang on the walls.
constexpr char FURNISHED_WALLPAPER[] = "room_13_450030_00";

bool IsInRoom() { return CurrentScene() == "Camp" && Player::CanTap("MainMenu/Shop"); }

/// Home, then the room button, through whatever the failing server puts in the way.
bool EnterRoomByTaps(Player& player, Monkey& monkey) {
  for (int attempt = 0; attempt < 10 && !IsInRoom(); ++attempt) {
    monkey.ReturnHome();
    for (int step = 0; step < 600 && !IsInRoom(); ++step) {
      if (CurrentScene() != "Home" && CurrentScene() != "Camp") break;
      TapThroughHome(player, "Bottom/Camp");
      player.Step(5);
    }
  }
  return IsInRoom();
}

/// Random taps, drags and backs in a full room, its menus and lists, on a failing server, and then the way home.
JOURNEY(monkey, finds_home_from_a_full_room) {
  Server().SetCondition(&local::Conditions::furnishedRoomWallpaper, FURNISHED_WALLPAPER);
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    const auto enterRoom = [&] { return EnterRoomByTaps(player, monkey); };
    // Rounds that each begin in the shop or the storage, with an object's info over it, and go on at random.
    std::set<std::string> reached;
    bool figures = false;
    for (const char* list : {"MainMenu/Shop", "MainMenu/Warehouse", "MainMenu/Shop", "MainMenu/Warehouse"}) {
      ASSERT_TRUE(enterRoom());
      figures = figures || !Room()->GetCampChibiCharaManager()->GetUnits().empty();
      player.Tap(list);
      player.Wait(0.5);
      if (Player::CanTap("Picture/Info")) {
        reached.insert(list);
        player.Tap("Picture/Info");
        player.Wait(0.8);
        if (Player::Sees("object_info_popup/Name")) reached.insert("info");
      }
      for (int action = 0; action < 40 && CurrentScene() == "Camp"; ++action) monkey.Act();
    }
    EXPECT_EQ(reached.size(), 3u) << "the shop, the storage and an object's info";
    EXPECT_TRUE(figures) << "the characters live in the room the monkey plays in";
    // Rounds that begin with a good on trial at its purchase check, and with a placed object in hand.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(enterRoom());
      player.Tap("MainMenu/Shop");
      player.Wait(0.5);
      if (Player::CanTap("Buy/Button")) {
        player.Tap("Buy/Button");
        player.Wait(0.8);
        if (Player::CanTap("object_info_popup/Try")) {
          player.Tap("object_info_popup/Try");
          player.Wait(0.8);
          if (round == 0 && Player::CanTap("camp_object_control_menu/Slot/Set")) {
            player.Tap("camp_object_control_menu/Slot/Set");
            player.Wait(0.8);
            if (Player::Sees("PurchaseCheck/Buttons/Cancel")) reached.insert("purchase check");
          } else if (Player::Sees("camp_object_control_menu/Slot/Cancel")) {
            reached.insert("trial");
          }
        }
      }
      for (int action = 0; action < 40 && CurrentScene() == "Camp"; ++action) monkey.Act();
    }
    EXPECT_EQ(reached.size(), 5u) << "and a good on trial and at its purchase check";
    monkey.ReturnHome();
  });
}

/// Random taps from the room's character setting, its select list and costume picker, and from the gifts' list and
/// count, on a failing server, and then the way home.
JOURNEY(monkey, finds_home_from_the_room_characters_and_gifts) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) { local::AddItem(me, "RANK_UP_S", 5); });
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::set<std::string> reached;
    const auto waitFor = [&](const char* path) {
      for (int step = 0; step < 300 && CurrentScene() == "Camp" && !Player::CanTap(path); ++step) {
        if (Player::CanTap("SystemDialog/Yes")) player.Tap("SystemDialog/Yes");
        player.Step(5);
      }
      return Player::CanTap(path);
    };
    for (const char* start : {"Slot_01/Choose", "Slot_01/Costume", "MainMenu/Gift", "Give"}) {
      ASSERT_TRUE(EnterRoomByTaps(player, monkey));
      const bool gifts = std::string_view(start) == "MainMenu/Gift" || std::string_view(start) == "Give";
      player.Tap(gifts ? "MainMenu/Gift" : "MainMenu/Character");
      if (waitFor(gifts ? "camp_gift_popup/Give" : "Slot_01/Choose")) {
        reached.insert(gifts ? "gift list" : "character setting");
        if (std::string_view(start) != "MainMenu/Gift") {
          player.Tap(start);
          player.Wait(1);
          if (Player::Sees("CharacterSelect/Single/Back")) reached.insert("select list");
          if (Player::Sees("CostumeDialog/Ok")) reached.insert("costume picker");
          if (Player::Sees("Target/Cancel")) reached.insert("receiver");
        }
      }
      for (int action = 0; action < 40 && CurrentScene() == "Camp"; ++action) monkey.Act();
    }
    EXPECT_THAT(reached, testing::IsSupersetOf({"character setting", "select list", "gift list"}));
    monkey.ReturnHome();
  });
}

/// Random taps from the room setting page, the friend list and a friend's room, on a failing server, and then the way
/// home.
JOURNEY(monkey, finds_home_from_the_room_settings_and_a_visit) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) {
    local::Player& other = me.world.AddPlayer();
    other.State<local::UserState>().name = "Noa";
    local::MainDeck(other)->card_id1 = local::AddCard(other, "card_1103").card->id;
    me.world.State<local::FriendLinksState>().links.push_back(
        {.from = other.id, .to = me.id, .sentAt = me.world.now - 100, .acceptedAt = me.world.now - 50});
  });
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::set<std::string> reached;
    for (const char* start : {"MySpaceMenu/Panel/Setting", "MySpaceMenu/Panel/Friends", "MySpaceMenu/Panel/Likes"}) {
      ASSERT_TRUE(EnterRoomByTaps(player, monkey));
      if (!Player::CanTap(start)) {
        player.Tap("MySpaceMenu/Toggle");
        player.Wait(0.4);
      }
      player.Tap(start);
      for (int step = 0; step < 300 && CurrentScene() == "Camp" && !Player::CanTap("Setting/MySpace1/Edit") &&
                         !Player::CanTap("Friend1/Visit") && !Player::CanTap("List/Tabs/Given");
           ++step) {
        // The failing server's refusals are tried again.
        if (Player::CanTap("SystemDialog/Yes")) player.Tap("SystemDialog/Yes");
        player.Step(5);
      }
      player.Wait(0.5);
      if (Player::CanTap("Setting/MySpace1/Edit")) reached.insert("settings");
      if (Player::CanTap("Friend1/Visit")) {
        reached.insert("friends");
        player.Tap("Friend1/Visit");
        for (int step = 0; step < 600 && CurrentScene() != "OtherCamp"; ++step) player.Step(5);
        if (CurrentScene() == "OtherCamp") reached.insert("visit");
      }
      for (int action = 0; action < 40 && (CurrentScene() == "Camp" || CurrentScene() == "OtherCamp"); ++action)
        monkey.Act();
    }
    EXPECT_THAT(reached, testing::IsSupersetOf({"settings", "friends"}));
    monkey.ReturnHome();
  });
}

/// The room's producing objects, each with something waiting: a machine with its balloon, the lucky cat's gift of the
/// day, a bench whose level-up is over, and a lantern in the second room that the receive-all button counts.
void SeedProduction(local::Player& me) {
  me.State<local::RoomCharactersState>().characters.clear();
  struct Placed {
    const char* code;
    int x, y;
  };
  CampDataVO layout = local::DefaultLayout();
  for (const Placed& placed :
       {Placed{"room_12_220030_00", 12, 12}, Placed{"room_12_332020_00", 12, 9}, Placed{"room_12_222050_00", 9, 13}}) {
    local::AddPossession(me, local::Category::ROOM_OBJECT, placed.code, 1);
    layout.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{placed.code, placed.x, placed.y, 0, 0}));
  }
  local::FindRoom(me, 1)->room_data = MakeShared<CampDataVO>(layout);
  local::AddPossession(me, local::Category::ROOM_OBJECT, "room_12_222040_00", 1);
  CampDataVO second = local::DefaultLayout();
  second.set_objects.push_back(MakeShared<CampSetObjectVO>(CampSetObjectVO{"room_12_222040_00", 12, 12, 0, 0}));
  auto room = MakeShared<CampParamVO>(*local::FindRoom(me, 1));
  room->room_index = 2, room->room_order = 2, room->is_main = false;
  room->room_data = MakeShared<CampDataVO>(second);
  local::RoomsOf(me).rooms.push_back(room);
  const auto work = [&me](const char* code) -> local::ObjectWork& {
    return local::WorkOf(me, local::FindPossession(me, local::Category::ROOM_OBJECT, code)->id);
  };
  work("room_12_220030_00").collectRoom = 1;
  work("room_12_220030_00").countFrom = me.world.now - 1500;
  work("room_12_332020_00").collectRoom = 1;
  work("room_12_332020_00").nextRewardAt = me.world.now - 60;
  work("room_12_222050_00").levelUpRoom = 1;
  work("room_12_222050_00").levelUpStartedAt = me.world.now - 2000;
  work("room_12_222050_00").levelUpSec = 1800;
  work("room_12_222040_00").collectRoom = 2;
  work("room_12_222040_00").countFrom = me.world.now - 1900;
}

/// The pop-ups that the room's producing objects show.
enum class Production { BALLOON, LEVEL_UP_MARK, GIFT };

/// Where the first placed object shows that pop-up on the screen, when one does.
std::optional<Vec2> ShownPopUp(Production kind) {
  if (!Room() || !Room()->ObjectManager()) return std::nullopt;
  for (const Ref<CampObject>& object : Room()->ObjectManager()->GetAllCampObject(false)) {
    Ref<GameObject> node;
    if (kind == Production::BALLOON && object->ObjectPresentBox() && object->ObjectPresentBox()->Popup()) {
      node = object->ObjectPresentBox()->Popup()->GetObject()->FindDeep("pre_camp_gift_icon");
    } else if (kind == Production::LEVEL_UP_MARK && object->ObjectGrowth() && object->ObjectGrowth()->Popup()) {
      node = object->ObjectGrowth()->Popup()->GetObject()->FindDeep("Complete");
    } else if (kind == Production::GIFT && object->TimeLimitReceive() && object->TimeLimitReceive()->Popup()) {
      node = object->TimeLimitReceive()->Popup()->GetObject()->FindDeep("pre_camp_gift_icon");
    }
    if (!node || !node->IsActiveInHierarchy()) continue;
    const Vec3 at = RoomCamera()->WorldToScreenPoint(node->GetTransform().WorldPosition() + Vec3(0, 24, 0));
    return Vec2(at.x, at.y);
  }
  return std::nullopt;
}

/// Random taps from the pop-ups of the room's producing objects (the balloon and its list, the level-up mark, the
/// time-limited gift, the receive-all totals), on a failing server, and then the way home.
JOURNEY(monkey, finds_home_from_the_rooms_production_pop_ups) {
  Play(SettleAtHome);
  Server().WithPlayer(SeedProduction);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::set<std::string> reached;
    // Each round starts at one pop-up, unless the taps before have collected or finished it already; the last at the
    // receive-all button.
    for (const std::optional<Production> start :
         {std::optional(Production::BALLOON), std::optional(Production::LEVEL_UP_MARK), std::optional(Production::GIFT),
          std::optional<Production>()}) {
      ASSERT_TRUE(EnterRoomByTaps(player, monkey));
      player.Wait(1);
      const bool mark = start == Production::LEVEL_UP_MARK && ShownPopUp(Production::LEVEL_UP_MARK);
      if (!start) {
        if (Player::CanTap("ItemReceiveButton/Contents")) player.Tap("ItemReceiveButton/Contents");
      } else if (const std::optional<Vec2> at = ShownPopUp(*start)) {
        player.TapAt(*at);
      }
      player.Wait(1.5);
      if (Player::Sees("receive_all_item_popup/Ok")) reached.insert("receive-all");
      if (Room() && Room()->PopUpManager()->CollectItemPopupIsActive()) reached.insert("collect list");
      if (Player::Sees("time_limit_receive_popup/Ok")) reached.insert("time-limited gift");
      if (mark && Room() && !ShownPopUp(Production::LEVEL_UP_MARK)) reached.insert("level-up mark");
      for (int action = 0; action < 40 && CurrentScene() == "Camp"; ++action) monkey.Act();
    }
    EXPECT_THAT(reached, testing::IsSupersetOf({"collect list", "level-up mark", "time-limited gift", "receive-all"}));
    monkey.ReturnHome();
  });
}

/// Random taps from a costume shop's character page, where ticks, previews and purchases are a tap apart, and then the
/// way home; the first round starts from its confirmation.
JOURNEY(monkey, finds_home_from_a_costume_shop) {
  Play([](Player& player) {
    Monkey monkey(player, DEFAULT_SEED);
    for (int round = 0; round < 3; ++round) {
      SettleAtHome(player);
      ReachGameShopTop(player);
      EnterChibiCostumeShop(player);
      player.Tap("shop_chibi/PULSE_GEM");
      player.WaitFor("Characters/product_chibi_0203");
      TapCostumeCharacter(player, "chibi", "0101");
      if (round == 0) {
        player.Tap("Buttons/Check");
        player.WaitFor("ConfirmPopup/Buttons/Ok");
      }
      for (int action = 0; action < 30 && CurrentScene() == "ChibiCharaCostumeShop"; ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

/// Random taps that begin on a character's page, then in the character's cards and in the character's stories, on a
/// failing server.
JOURNEY(monkey, finds_home_from_a_characters_page_and_cards) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    const auto isWithTheCharacters = [] {
      const std::string scene = CurrentScene();
      return scene == "CharacterList" || scene == "CharacterDetail" || scene == "CharacterCardList" ||
             scene == "StoryAnotherCharacter";
    };
    struct Start {
      const char* scene;
      const char* ready;
      /// What leads on from the character's page, if anything.
      const char* wayOn;
    };
    for (const Start& start : {Start{"CharacterDetail", "Buttons/Card", nullptr},
                               Start{"CharacterCardList", "Cards/CardThumbnail", "Buttons/Card"},
                               Start{"StoryAnotherCharacter", "Title/Buttons/Main", "Buttons/Story"}}) {
      const auto isIn = [&] { return CurrentScene() == start.scene && Player::CanTap(start.ready); };
      // The way in answers the failed calls by trying again, and starts over from home when one leads elsewhere.
      for (int attempt = 0; attempt < 10 && !isIn(); ++attempt) {
        monkey.ReturnHome();
        Scene::FindComponent<SceneBase>()->FadeOutAndChangeScene(SceneName::CharacterList, true);
        for (int step = 0; step < 600 && !isIn(); ++step) {
          if (CurrentScene() != "Home" && !isWithTheCharacters()) break;
          for (const char* way : {"SystemDialog/Yes", "SystemDialog/Ok", "Icons/CharacterIcon", start.wayOn}) {
            if (!way) continue;
            if (const auto found = Sight::FindAll(way); !found.empty() && Sight::IsTouchable(*found.front())) {
              player.TapAt(Sight::CenterOf(*found.front()));
              break;
            }
          }
          player.Step(5);
        }
      }
      ASSERT_TRUE(isIn()) << start.scene;
      for (int action = 0; action < 80 && isWithTheCharacters(); ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

/// Random taps that begin on the story menu's top page, in its event chapters and in a chapter's episodes, on a failing
/// server; the stories it opens on the way are read through.
JOURNEY(monkey, finds_home_from_the_story_menu_and_its_lists) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    const auto isWithTheStories = [] {
      const std::string scene = CurrentScene();
      return scene == "Story" || scene == "VazararovScene" || scene == "StoryAnotherCharacter";
    };
    struct Start {
      const char* ready;
      /// What leads from the top page to it, the first that can be touched tapped first.
      std::vector<const char*> waysOn;
    };
    for (const Start& start :
         {Start{"Menu/main", {}}, Start{"EventStoryChapterList/EventStoryListIcon#1", {"Menu/event"}},
          Start{"MainStoryChapterList/MainStoryChapterListIcon#1/List",
                {"MainStoryList/MainStoryListIcon#1", "EditionPopUp/StoryEditionNode#1", "Menu/main"}}}) {
      const auto isIn = [&] { return CurrentScene() == "Story" && Player::CanTap(start.ready); };
      // The way in answers the failed calls by trying again, and starts over from home when one leads elsewhere.
      for (int attempt = 0; attempt < 10 && !isIn(); ++attempt) {
        monkey.ReturnHome();
        Scene::FindComponent<SceneBase>()->FadeOutAndChangeScene(SceneName::Story, true);
        for (int step = 0; step < 600 && !isIn(); ++step) {
          if (CurrentScene() != "Home" && CurrentScene() != "Story") break;
          std::vector<const char*> ways{"SystemDialog/Yes", "SystemDialog/Ok"};
          ways.insert(ways.end(), start.waysOn.begin(), start.waysOn.end());
          for (const char* way : ways) {
            if (const auto found = Sight::FindAll(way); !found.empty() && Sight::IsTouchable(*found.front())) {
              player.TapAt(Sight::CenterOf(*found.front()));
              break;
            }
          }
          player.Step(5);
        }
      }
      ASSERT_TRUE(isIn()) << start.ready;
      for (int action = 0; action < 80 && isWithTheStories(); ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

/// Random taps that begin in the deck editor, the situation cards, the missions and the friends, on a failing server.
JOURNEY(monkey, finds_home_from_the_deck_editor_and_the_situation_cards) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    struct Start {
      const char* scene;
      SceneName name;
      const char* ready;
    };
    for (const Start& start :
         {Start{"OrderFormation", SceneName::OrderFormation, "FormationPage/Recommend"},
          Start{"SituationCardList", SceneName::SituationCardList, "SituationCards/EventTab"},
          Start{"Mission", SceneName::Mission, "TabDaily"}, Start{"Friend", SceneName::Friend, "TabSearch"}}) {
      const auto isIn = [&] { return CurrentScene() == start.scene && Player::CanTap(start.ready); };
      // The way in answers the failed calls by trying again, and starts over from home when one leads elsewhere.
      for (int attempt = 0; attempt < 10 && !isIn(); ++attempt) {
        monkey.ReturnHome();
        Scene::FindComponent<SceneBase>()->FadeOutAndChangeScene(start.name, true);
        for (int step = 0; step < 600 && !isIn(); ++step) {
          if (CurrentScene() != "Home" && CurrentScene() != start.scene) break;
          for (const char* way : {"SystemDialog/Yes", "SystemDialog/Ok", "Tip/Next"}) {
            if (const auto found = Sight::FindAll(way); !found.empty() && Sight::IsTouchable(*found.front())) {
              player.TapAt(Sight::CenterOf(*found.front()));
              break;
            }
          }
          player.Step(5);
        }
      }
      ASSERT_TRUE(isIn()) << start.scene;
      for (int action = 0; action < 80 && CurrentScene() == start.scene; ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

/// Random taps in the profile editor and on another player's profile, on a failing server.
JOURNEY(monkey, finds_home_from_the_profile_editor_and_a_profile) {
  Play(SettleAtHome);
  std::string rival;
  Server().WithPlayer([&rival](local::Player& me) {
    local::AddRivals(me.world);
    for (local::Player* other : me.world.Players()) {
      if (local::IsRival(*other) && rival.empty()) rival = local::DisplayCode(*other);
    }
  });
  SpoilAnswers(DEFAULT_SEED);
  Play([&rival](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    struct Start {
      const char* scene;
      std::string code;
      const char* ready;
    };
    for (const Start& start :
         {Start{"EditProfile", "", "EditProfilePage/SelectCard"}, Start{"Profile", rival, "ProfilePage/Visit"}}) {
      const auto isIn = [&] { return CurrentScene() == start.scene && Player::CanTap(start.ready); };
      for (int attempt = 0; attempt < 10 && !isIn(); ++attempt) {
        monkey.ReturnHome();
        Profile::DisplayCode = start.code;
        Scene::FindComponent<SceneBase>()->FadeOutAndCallScene(SceneName::Profile, true);
        for (int step = 0; step < 600 && !isIn(); ++step) {
          if (CurrentScene() != "Home" && CurrentScene() != "Profile" && CurrentScene() != start.scene) break;
          for (const char* way : {"SystemDialog/Yes", "SystemDialog/Ok"}) {
            if (const auto found = Sight::FindAll(way); !found.empty() && Sight::IsTouchable(*found.front())) {
              player.TapAt(Sight::CenterOf(*found.front()));
              break;
            }
          }
          player.Step(5);
        }
      }
      ASSERT_TRUE(isIn()) << start.scene;
      for (int action = 0; action < 80 && CurrentScene() == start.scene; ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

/// Random taps from an event's top page, reached by its banner, on a failing server, in three rounds; returns the
/// scenes that the taps reached.
std::vector<std::string> MonkeyFromEventTop(Player& player, const std::string& eventCode) {
  for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
  Monkey monkey(player, DEFAULT_SEED);
  std::vector<std::string> seen;
  for (int round = 0; round < 3; ++round) {
    // The way in meets the spoiled answers too: it starts over from home when one leads elsewhere.
    for (int attempt = 0; attempt < 10 && CurrentScene() != "EventPage"; ++attempt) {
      monkey.ReturnHome();
      for (int step = 0; step < 300 && CurrentScene() == "Home"; ++step) {
        player.Step(5);
        if (!TapThroughHome(player) && IsTouchable("Banners")) {
          if (ShownEventBanner() == eventCode) {
            player.TapAt(Sight::CenterOf(*Sight::FindAll("Banners").front()));
            player.Wait(0.7);
          } else {
            ShowNextBanner(player);
          }
        }
      }
      for (int step = 0; step < 600 && CurrentScene() != "EventPage" && CurrentScene() != "Home"; ++step)
        player.Step(5);
    }
    for (int action = 0; action < 40; ++action) {
      monkey.Act();
      if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
    }
  }
  monkey.ReturnHome();
  return seen;
}

/// Random taps from the point event's top page, on a failing server: its sub pages, stories and songs lie a tap away.
JOURNEY(monkey, finds_home_from_the_event_pages) {
  Play([](Player& player) { OpenEventTop(player, "event_point_01"); });
  SpoilAnswers(DEFAULT_SEED);
  const auto scenes = Play([](Player& player) { return MonkeyFromEventTop(player, "event_point_01"); });
  EXPECT_THAT(scenes, testing::Contains("EventPage"));
}

/// The same from the co-op event's top page: its reward lists, contribution ranking, refresh, share and songs lie a
/// tap away.
JOURNEY(monkey, finds_home_from_the_coop_pages) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) { OpenEventTop(player, "event_coop_01"); });
  SpoilAnswers(DEFAULT_SEED);
  PutEventBannerFirst(Server(), "event_coop_01");
  const auto scenes = Play([](Player& player) { return MonkeyFromEventTop(player, "event_coop_01"); });
  EXPECT_THAT(scenes, testing::Contains("EventPage"));
}

/// Random taps from the series top, whose rankings, rewards and stories lie a tap away, and from its supporter scene,
/// where the decks, a deck's page and the card picker do.
JOURNEY(monkey, finds_home_from_the_series_top_and_its_supporters) {
  constexpr char SERIES[] = "event_series_01";
  Play([](Player& player) { OpenEventTop(player, "event_series_01"); });
  SpoilAnswers(DEFAULT_SEED);
  PutEventBannerFirst(Server(), SERIES);
  auto scenes = Play([](Player& player) { return MonkeyFromEventTop(player, "event_series_01"); });
  const auto supporters = Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED + 1);
    std::vector<std::string> seen;
    for (int attempt = 0; attempt < 10 && CurrentScene() != "SelectSupporter"; ++attempt) {
      monkey.ReturnHome();
      OpenEventTop(player, "event_series_01");
      if (CurrentScene() != "EventPage" || !Player::CanTap("Series/Game")) continue;
      player.Tap("Series/Game");
      for (int step = 0; step < 600 && CurrentScene() == "EventPage"; ++step) player.Step(5);
      player.Wait(2);
    }
    for (int action = 0; action < 80; ++action) {
      monkey.Act();
      if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
    }
    monkey.ReturnHome();
    return seen;
  });
  scenes.insert(scenes.end(), supporters.begin(), supporters.end());
  EXPECT_THAT(scenes, testing::Contains("EventPage"));
  EXPECT_THAT(scenes, testing::Contains("SelectSupporter"));
}

/// The same from the return-gift event's character list, whose receipts and stories lie a tap away, and from the
/// encounter event's top page with a partner in contact, whose page, history and sub pages lie a tap away.
JOURNEY(monkey, finds_home_from_the_return_gift_and_encounter_pages) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Server().SetTime(DateTime::Local(2027, 1, 5, 12).UnixSeconds());
  Play(ReachHome);
  Server().WithPlayer(WelcomeBack);
  Play([](Player& player) { OpenEventTop(player, "event_return_01"); });
  Play([](Player& player) { OpenEventTop(player, "event_practice"); });
  Server().WithPlayer([](local::Player& me) { local::MeetPartner(me, "event_practice"); });
  // The spoiling server starts anew from the sample's tables and clock.
  const int64_t now = Server().Now();
  SpoilAnswers(DEFAULT_SEED);
  Server().SetTime(now);
  for (const char* event : {"event_return_01", "event_practice"}) {
    PutEventBannerFirst(Server(), event);
    const auto scenes = Play([event](Player& player) { return MonkeyFromEventTop(player, event); });
    EXPECT_THAT(scenes, testing::Contains("EventPage")) << event;
  }
}

/// The same from the special event's top page, while it runs: its ranking and rewards lie a tap away.
JOURNEY(monkey, finds_home_from_the_special_event_pages) {
  Server().SetTime(DateTime::Local(2027, 3, 20, 12).UnixSeconds());
  Play([](Player& player) { OpenEventTop(player, "event_special_01"); });
  const int64_t now = Server().Now();
  SpoilAnswers(DEFAULT_SEED);
  Server().SetTime(now);
  PutEventBannerFirst(Server(), "event_special_01");
  const auto scenes = Play([](Player& player) { return MonkeyFromEventTop(player, "event_special_01"); });
  EXPECT_THAT(scenes, testing::Contains("EventPage"));
  EXPECT_THAT(scenes, testing::Contains("EventSubPage")) << "its stories, ranking, rewards and friends' favourites";
}

/// The same from the valentine event's top page, before its countdown has run out: its stories, ranking and rewards
/// lie a tap away.
JOURNEY(monkey, finds_home_from_the_valentine_event_pages) {
  Server().SetTime(DateTime::Local(2028, 2, 3, 12).UnixSeconds());
  Play([](Player& player) { OpenEventTop(player, "event_valentine_01"); });
  Server().WithPlayer(
      [](local::Player& me) { me.State<local::EventPointsState>().points["event_valentine_01"] = 700; });
  const int64_t now = Server().Now();
  SpoilAnswers(DEFAULT_SEED);
  Server().SetTime(now);
  PutEventBannerFirst(Server(), "event_valentine_01");
  const auto scenes = Play([](Player& player) { return MonkeyFromEventTop(player, "event_valentine_01"); });
  EXPECT_THAT(scenes, testing::Contains("EventPage"));
  EXPECT_THAT(scenes, testing::Contains("EventSubPage")) << "its stories, ranking and rewards";
}

/// The valentine room's choice, which the login offers once the event's countdown has run out, on a failing server:
/// the calendar, the list, the covered characters and the pop-up that leaves the choice for later; then the room of
/// the one character who may be chosen, with its chocolate, its skip and its story.
JOURNEY(monkey, finds_home_from_the_valentine_rooms_choice_at_login) {
  Server().SetTime(DateTime::Local(2028, 2, 3, 12).UnixSeconds());
  Play(ReachHome);
  Server().WithPlayer([](local::Player& me) {
    me.State<local::SpecialEventState>().characters["event_valentine_01"].push_back({"chara_0101", 300});
  });
  Server().SetTime(DateTime::Local(2028, 2, 14, 12).UnixSeconds());
  const int64_t now = Server().Now();
  SpoilAnswers(DEFAULT_SEED);
  Server().SetTime(now);
  const auto scenes = Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::vector<std::string> seen;
    for (int step = 0; step < 600 && CurrentScene() != "EventValentineRoomCharacterSelect" && !IsAtRestAtHome(); ++step)
      monkey.StepTowardsHome();
    const auto act = [&](int actions) {
      for (int action = 0; action < actions; ++action) {
        monkey.Act();
        if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
      }
    };
    act(30);
    // Into the room, unless the taps have left the choice already.
    for (int step = 0; step < 200 && CurrentScene() == "EventValentineRoomCharacterSelect"; ++step) {
      player.Step(5);
      if (Player::CanTap("List/Grid/Content/CharacterIcon")) player.Tap("List/Grid/Content/CharacterIcon");
    }
    for (int step = 0; step < 200 && CurrentScene() == "EventLoginValentineRoom" && !Player::CanTap("Tray/Choco");
         ++step)
      player.Step(5);
    act(40);
    monkey.ReturnHome();
    return seen;
  });
  EXPECT_THAT(scenes, testing::Contains("EventValentineRoomCharacterSelect"));
  EXPECT_THAT(scenes, testing::Contains("EventLoginValentineRoom"));
}

/// The same from one character's page of the special event, with points to give: its amount controls, the gift's
/// question, its sub pages and the way back to the list lie a tap away.
JOURNEY(monkey, finds_home_from_a_special_event_characters_page) {
  Server().SetTime(DateTime::Local(2027, 3, 20, 12).UnixSeconds());
  Play([](Player& player) { OpenEventTop(player, "event_special_01"); });
  Server().WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points["event_special_01"] = 900; });
  const int64_t now = Server().Now();
  SpoilAnswers(DEFAULT_SEED);
  Server().SetTime(now);
  PutEventBannerFirst(Server(), "event_special_01");
  const auto scenes = Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED + 2);
    std::vector<std::string> seen;
    for (int round = 0; round < 2; ++round) {
      for (int attempt = 0; attempt < 10 && CurrentScene() != "EventSpecialCharacterDetail"; ++attempt) {
        monkey.ReturnHome();
        OpenEventTop(player, "event_special_01");
        if (CurrentScene() != "EventPage" || !Player::CanTap("Gift")) continue;
        player.Tap("Gift");
        for (int step = 0; step < 600 && CurrentScene() != "EventSpecialCharacterList"; ++step) player.Step(5);
        for (int step = 0; step < 600 && !Player::CanTap("CharacterIcon"); ++step) player.Step(5);
        if (!Player::CanTap("CharacterIcon")) continue;
        player.Tap("CharacterIcon");
        for (int step = 0; step < 600 && CurrentScene() == "EventSpecialCharacterList"; ++step) player.Step(5);
        player.Wait(2);
      }
      for (int action = 0; action < 60; ++action) {
        monkey.Act();
        if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
      }
    }
    monkey.ReturnHome();
    return seen;
  });
  EXPECT_THAT(scenes, testing::Contains("EventSpecialCharacterDetail"));
}

/// The same from one character's page of the valentine event, with chocolate to make: its amount controls, the
/// question, the calendar, its sub pages and the way back to the list lie a tap away.
JOURNEY(monkey, finds_home_from_a_valentine_characters_page) {
  Server().SetTime(DateTime::Local(2028, 2, 3, 12).UnixSeconds());
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points[VALENTINE_EVENT] = 900; });
  const int64_t now = Server().Now();
  SpoilAnswers(DEFAULT_SEED);
  Server().SetTime(now);
  PutEventBannerFirst(Server(), VALENTINE_EVENT);
  const auto scenes = Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED + 3);
    std::vector<std::string> seen;
    const auto note = [&seen] {
      if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
    };
    for (int round = 0; round < 2; ++round) {
      for (int attempt = 0; attempt < 10 && CurrentScene() != "EventValentineCharacterDetail"; ++attempt) {
        monkey.ReturnHome();
        OpenEventTop(player, VALENTINE_EVENT);
        if (CurrentScene() != "EventPage" || !Player::CanTap("Gift")) continue;
        player.Tap("Gift");
        for (int step = 0; step < 600 && !Player::CanTap(VALENTINE_ICON); ++step) player.Step(5);
        note();
        if (!Player::CanTap(VALENTINE_ICON)) continue;
        player.Tap(VALENTINE_ICON);
        for (int step = 0; step < 600 && CurrentScene() == "EventValentineCharacterList"; ++step) player.Step(5);
        player.Wait(2);
      }
      for (int action = 0; action < 60; ++action) {
        monkey.Act();
        note();
      }
    }
    monkey.ReturnHome();
    return seen;
  });
  EXPECT_THAT(scenes, testing::Contains("EventValentineCharacterList"));
  EXPECT_THAT(scenes, testing::Contains("EventValentineCharacterDetail"));
}

/// Random taps in the card fair's exchange and the seaside fair's story list, where a row, its confirmation, a card's
/// detail or a story is a tap away, and last in the seaside fair's exchange on a server that fails exchanges and lists;
/// each time the way home.
JOURNEY(monkey, finds_home_from_the_item_event_pages) {
  for (const char* fair : {"event_item_01", "event_item_02"}) PutEventBannerFirst(Server(), fair);
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& player) {
    for (const char* item : {"EV_ITEM_01_SHELL", "EV_ITEM_01_GLASS", "EV_ITEM_02_GOLD", "EV_ITEM_02_BLUE"})
      local::AddItem(player, item, 60);
    player.State<local::EventStoryState>().playedOpenings.push_back("event_item_01");
  });
  const auto scenes = Play([](Player& player) {
    Monkey monkey(player, DEFAULT_SEED);
    std::vector<std::string> seen;
    struct Start {
      const char* fair;
      const char* button;
      const char* ready;
      bool isSpoiled;
    };
    for (const Start& start : {Start{"event_item_02", "Held/Exchange", "BackButton", false},
                               Start{"event_item_01", "Menu/Story", "Stories/Row#2", false},
                               Start{"event_item_01", "Held/Exchange", "BackButton", true}}) {
      OpenEventTop(player, start.fair);
      player.WaitFor("EventItemPageManager");
      player.Tap(start.button);
      player.WaitForScene("EventSubPage");
      player.WaitUntil("the sub page", [&] { return Player::CanTap(start.ready); });
      if (start.isSpoiled) {
        player.OnServer([](local::LocalServer& server) {
          server.FailNext("/api/event_shops");
          server.LoseNext("/api/events");
          server.CutNext("/api/event_shops");
        });
      }
      for (int action = 0; action < 60; ++action) {
        monkey.Act();
        if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
      }
      monkey.ReturnHome();
    }
    return seen;
  });
  EXPECT_THAT(scenes, testing::Contains("EventSubPage"));
}

/// Puts the player's run between its first and second song, as a rest after the first leaves it.
void RestInASeries(local::LocalServer& server) {
  server.WithPlayer([](local::Player& me) {
    me.State<local::SeriesRunState>().run = {
        .eventCode = SERIES_EVENT,
        .status = static_cast<int>(local::SeriesStatus::INTERVAL),
        .playIndex = 1,
        .songs = {"music_30_0101_0001_2", "music_30_0201_0001_2", "music_30_0102_0001_2"},
        .lowerLevel = 8,
        .upperLevel = 11,
        .nowScore = 40'000,
        .nowCombo = 100};
  });
}

/// Random taps that begin on the series' song list and in its interval, on a failing server: the draw, the reveal,
/// the list, the redraw, the plays and the rest lie a tap away.
JOURNEY(monkey, finds_home_from_the_series_song_list_and_interval) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) { GiveSeriesDecks(server); });
  });
  SpoilAnswers(DEFAULT_SEED);
  const auto scenes = Play([](Player& player) {
    for (const char* error : ERRORS_OF_A_BAD_NETWORK) player.AllowError(error);
    Monkey monkey(player, DEFAULT_SEED);
    std::vector<std::string> seen;
    for (const SceneName start : {SceneName::SeriesMusicList, SceneName::MusicInterval}) {
      const std::string name = start == SceneName::SeriesMusicList ? "SeriesMusicList" : "MusicInterval";
      // The way in answers the failed calls by trying again, and starts over from home when one leads elsewhere.
      for (int attempt = 0; attempt < 10 && CurrentScene() != name; ++attempt) {
        monkey.ReturnHome();
        if (start == SceneName::MusicInterval)
          player.OnServer([](local::LocalServer& server) { RestInASeries(server); });
        Proxy<EventProxy>().SetEventData(SERIES_EVENT);
        const auto login = Proxy<UserProxy>().LoginInfo();
        const auto series = Proxy<SeriesProxy>().RequestSeries(
            SERIES_EVENT, [=](int64_t id) { return login->GetCard(id); }, login->RoomObjectRates());
        for (int step = 0; step < 600 && !series.IsDone() && CurrentScene() == "Home"; ++step) {
          if (const auto found = Sight::FindAll("SystemDialog/Yes");
              !found.empty() && Sight::IsTouchable(*found.front()))
            player.TapAt(Sight::CenterOf(*found.front()));
          player.Step(5);
        }
        if (!series.IsDone() || !series.await_resume()) continue;
        Scene::FindComponent<SceneBase>()->FadeOutAndCallScene(start, true);
        for (int step = 0; step < 600 && CurrentScene() != name; ++step) {
          if (const auto found = Sight::FindAll("SystemDialog/Yes");
              !found.empty() && Sight::IsTouchable(*found.front()))
            player.TapAt(Sight::CenterOf(*found.front()));
          player.Step(5);
        }
      }
      EXPECT_EQ(CurrentScene(), name);
      for (int action = 0; action < 80; ++action) {
        monkey.Act();
        if (std::ranges::count(seen, CurrentScene()) == 0) seen.push_back(CurrentScene());
      }
      monkey.ReturnHome();
    }
    return seen;
  });
  EXPECT_THAT(scenes, testing::Contains("SeriesMusicList"));
  EXPECT_THAT(scenes, testing::Contains("MusicInterval"));
}

}  // namespace
}  // namespace tunora::journey
