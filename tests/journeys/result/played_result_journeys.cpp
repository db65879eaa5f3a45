#include "engine/core/scene.h"
#include "local_server/core/world.h"
#include "local_server/rules/character_ranks.h"
#include "local_server/rules/encounter.h"
#include "local_server/rules/user.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/result_proxy.h"
#include "proxies/root/root_proxy.h"
#include "records/event/event_master_dto.h"
#include "scenes/root/root.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

// The results of songs chosen and started as a player does it, from the home screen on.
namespace tunora::journey {
namespace {

constexpr int TUTORIAL_DONE = 999;

Shared<MusicDTO> SelectedSong() { return Proxy<MusicSelectProxy>().PullSelectedMusic(); }

/// Registers, and leaves the new player a little short of the next user rank and of every character's next rank.
void RegisterCloseToRankUps(Player& player) {
  SettleAtHome(player);
  player.OnServer([](local::LocalServer& server) {
    server.WithPlayer([](local::Player& account) {
      local::AddRankExp(account, 90);
      for (const auto& character : account.State<local::CharactersState>().characters)
        local::RaiseCharacterRank(account, *character, 49);
    });
  });
}

struct Played {
  std::string song;
  int score = 0;
  RECORD_FIELDS(song, score)
};

/// From the home screen to the song list, the order page and the play of the song that the list offers first, which is
/// played to a full combo; ends on its first result page.
Played PlayFromHome(Player& player) {
  ReachSongList(player);
  const std::string song = SelectedSong()->MusicMaster()->Code();
  OpenOrderPage(player);
  player.Tap("Challenge");
  player.WaitForScene("MusicalScene");
  FinishSong(player);
  player.WaitForScene("Result");
  return {song, Proxy<ResultProxy>().GetResult()->Score()};
}

/// What the result scene showed on its way out.
struct Seen {
  std::vector<std::string> pages;
  std::map<std::string, int> dialogs;
};

constexpr std::array PAGES{"Result1Page", "Result2Page", "Result3Page", "Result4Page", "ResultEncounterPage"};
constexpr std::array DIALOGS{"RankUpDialog", "RankupRewards", "SituationCard", "GoalRewards", "EventRewards"};

void NotePage(Seen& seen) {
  for (const char* page : PAGES) {
    if (Player::Sees(page) && (seen.pages.empty() || seen.pages.back() != page)) seen.pages.emplace_back(page);
  }
}

/// Closes each dialog that asks for it; otherwise waits for the tap prompt, without a tap that would cut anything
/// short. A screenshot of every page and of each dialog when it first opens.
Seen WaitThroughResults(Player& player, const std::string& shots) {
  Seen seen;
  std::map<std::string, int> prompts;
  const auto tappableDialog = [] {
    return std::ranges::find_if(DIALOGS, [](std::string name) { return Player::CanTap(name + "/Ok"); });
  };
  constexpr int MAX_ROUNDS = 600;
  for (int round = 0; round < MAX_ROUNDS && CurrentScene() == "Result"; ++round) {
    player.WaitUntil("a dialog, a prompt or the next scene", [&] {
      NotePage(seen);
      return tappableDialog() != DIALOGS.end() || Player::Sees("TapNext") || CurrentScene() != "Result";
    });
    if (const auto dialog = tappableDialog(); dialog != DIALOGS.end()) {
      player.Settle();
      if (++seen.dialogs[*dialog] == 1) player.ShotAsItIs(shots + "_" + *dialog);
      player.Tap(std::string(*dialog) + "/Ok");
      player.Settle();
    } else if (Player::Sees("TapNext")) {
      // A page that prompts again has more to show: the event's points after the score.
      const int prompt = ++prompts[seen.pages.back()];
      player.ShotAsItIs(shots + "_" + seen.pages.back() + (prompt == 1 ? "" : fmt::format("_{}", prompt)));
      TapResultPage(player);
      player.WaitUntilGone("TapNext");
    }
  }
  return seen;
}

/// Taps on the page all the time, and on the dialogs as they come.
Seen TapThroughResults(Player& player) {
  Seen seen;
  constexpr int MAX_TAPS = 400;
  for (int tap = 0; tap < MAX_TAPS && CurrentScene() == "Result"; ++tap) {
    NotePage(seen);
    const auto dialog = std::ranges::find_if(DIALOGS, [](std::string name) { return Player::CanTap(name + "/Ok"); });
    if (dialog != DIALOGS.end()) {
      if (++seen.dialogs[*dialog] == 1) player.ShotAsItIs(std::string("tapped_") + *dialog);
      player.TapAt(player.PointOf(std::string(*dialog) + "/Ok"));
    } else {
      TapResultPage(player);
    }
    // At a player's pace: a tap also hurries a count, so its moment decides what it does.
    player.Wait(0.2);
  }
  return seen;
}

void ExpectFirstClearResults(const Seen& seen) {
  EXPECT_THAT(seen.pages, testing::ElementsAre("Result1Page", "Result2Page", "Result3Page", "Result4Page"));
  EXPECT_EQ(seen.dialogs.at("RankUpDialog"), 1);
  EXPECT_GE(seen.dialogs.at("RankupRewards"), 1);
  EXPECT_GE(seen.dialogs.at("SituationCard"), 1);
  EXPECT_EQ(seen.dialogs.at("GoalRewards"), 1);
}

/// Back on the song list, on the song that was played.
void ExpectBackOn(Player& player, const Played& played, const std::string& shot) {
  player.WaitForScene("MusicSelect");
  player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
  EXPECT_EQ(SelectedSong()->MusicMaster()->Code(), played.song);
  EXPECT_EQ(SelectedSong()->BestScore(), played.score);
  player.Tap("Frame/Reward");
  player.WaitFor("RewardDialog");
  player.Shot(shot);
  player.PressBack();
  player.WaitUntilGone("RewardDialog");
}

JOURNEY(results, waiting_runs_every_page_of_a_first_clear_and_comes_back_to_the_song) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Play(RegisterCloseToRankUps);
  Play([](Player& player) {
    const Played played = PlayFromHome(player);
    const Seen seen = WaitThroughResults(player, "waited");
    ExpectFirstClearResults(seen);
    ExpectBackOn(player, played, "best_score");
  });
}

JOURNEY(results, tapping_through_comes_back_to_the_song_whose_best_score_holds_after_a_restart) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Play(RegisterCloseToRankUps);
  const Played played = Play([](Player& player) {
    const Played played = PlayFromHome(player);
    ExpectFirstClearResults(TapThroughResults(player));
    ExpectBackOn(player, played, "best_score_tapped_through");
    return played;
  });
  Play([&](Player& player) {
    ReachSongList(player);
    ExpectBackOn(player, played, "best_score_tapped_through");
  });
}

JOURNEY(results, a_play_with_a_partner_adds_the_encounter_page) {
  // The sample event is over; here it runs under a code of the kind that the home screen looks for.
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  constexpr char EVENT[] = "Event_0001";
  std::vector<EventMasterVO> events;
  std::vector<EventEncounterMasterVO> rules;
  std::vector<EventPointRewardMasterVO> rewards;
  Server().WithWorld([&](local::World& world) {
    events = world.masters.All<EventMasterVO>();
    rules = world.masters.All<EventEncounterMasterVO>();
    rewards = world.masters.All<EventPointRewardMasterVO>();
  });
  for (auto& event : events) {
    if (event.code != "event_practice") continue;  // the mission events keep theirs
    event.code = EVENT;
    event.start_at = 1;
    event.end_at = event.result_start_at = event.result_end_at = 4'000'000'000;
  }
  for (auto& row : rules) row.event_master_code = EVENT;
  for (auto& row : rewards) row.event_master_code = EVENT;
  Server().SetTable(events);
  Server().SetTable(rules);
  Server().SetTable(rewards);

  // Partners are met in plays; this one is met before the play that practises with them.
  Play(SettleAtHome);
  Server().WithPlayer([&](local::Player& me) { local::MeetPartner(me, EVENT); });
  Play([](Player& player) {
    SettleAtHome(player);
    EXPECT_TRUE(Proxy<EncounterProxy>().ExistsActiveContact());
    PlayFromHome(player);
    const Seen seen = WaitThroughResults(player, "encounter");
    ASSERT_GE(seen.pages.size(), 3u);
    EXPECT_EQ(seen.pages[1], "ResultEncounterPage");
    EXPECT_EQ(seen.pages[2], "Result2Page");
  });
}

}  // namespace
}  // namespace tunora::journey
