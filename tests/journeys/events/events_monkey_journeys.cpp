#include "engine/core/scene.h"
#include "engine/format/date_time.h"
#include "foundation/scene_name/scene_name.h"
#include "local_server/rules/encounter.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/series.h"
#include "local_server/rules/special_event.h"
#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/home/home_dto.h"
#include "records/user/login_dto.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/series.h"
#include "tests/journeys/routes/valentine.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in the events' pages, the birthday room and the series, which random taps from home seldom
/// reach; see tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// Milo's birthday room, entered by Home's birthday button, on a failing server.
JOURNEY(monkey, finds_home_from_a_birthday_room) {
  Play(ReachHome);
  AdvanceDate(DateTime::Local(2027, 8, 3, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  SpoilAnswers(DEFAULT_SEED);
  const auto scenes = Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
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

/// Random taps from an event's top page, reached by its banner, on a failing server, in three rounds; returns the
/// scenes that the taps reached.
std::vector<std::string> MonkeyFromEventTop(Player& player, const std::string& eventCode) {
  AllowErrorsOfABadNetwork(player);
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
            // Time for the tap to lead away, or for a spoiled answer to show, before the banner is tapped again.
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
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED + 1);
    std::vector<std::string> seen;
    for (int attempt = 0; attempt < 10 && CurrentScene() != "SelectSupporter"; ++attempt) {
      monkey.ReturnHome();
      OpenEventTop(player, "event_series_01");
      if (CurrentScene() != "EventPage" || !Player::CanTap("Series/Game")) continue;
      player.Tap("Series/Game");
      for (int step = 0; step < 600 && CurrentScene() == "EventPage"; ++step) player.Step(5);
      // The monkey starts from this moment of the scene: its seeded taps land on what is on the screen then.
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
    AllowErrorsOfABadNetwork(player);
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
    AllowErrorsOfABadNetwork(player);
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
        // The monkey starts from this moment of the scene: its seeded taps land on what is on the screen then.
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
    AllowErrorsOfABadNetwork(player);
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
        // The monkey starts from this moment of the scene: its seeded taps land on what is on the screen then.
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
      // The next start goes by the banners, which a shop or a box that the taps left open over home covers.
      monkey.CloseBoxes();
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
    AllowErrorsOfABadNetwork(player);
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
