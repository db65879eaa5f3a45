/*
 * Plays songs to their end, loses them or gives them up, and follows the result pages, dialogs and
 * prompts up to the return to the song list. The helpers start from the Unavailable scene, enter a
 * song directly and hand back the result, against which the shown values are checked. What a
 * journey prepares on the server carries over from one Play to the next, so accounts are made
 * ready in a Play of their own or between two. Some journeys show a stored result again with
 * changed cards, or start a song with an event set.
 */
#include "engine/core/scene.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/rendering.h"
#include "engine/platform/screen.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/character_ranks.h"
#include "local_server/rules/encounter.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/play/result_proxy.h"
#include "records/event/event_master_dto.h"
#include "scenes/control/scene_base.h"
#include "screens/result/common/result_page.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/result.h"

namespace tunora::journey {
namespace {

constexpr int TUTORIAL_DONE = 999;

/// The easy song gives 40 EXP and 500 gold.
Shared<ResultDTO> PlayAndGetResult(Player& player) {
  // Needs a Play whose first scene is Unavailable. It returns as soon as the result scene is
  // current, so callers still wait for what they want to see on the page.
  player.WaitForScene("Unavailable");
  EnterSong(player);
  FinishSong(player);
  player.WaitForScene("Result");
  return Scene::FindComponent<SceneBase>()->GetProxy<ResultProxy>().GetResult();
}

void ComeCloseToRankUps(Player& player) {
  player.WaitForScene("Unavailable");
  player.OnServer([](local::LocalServer& server) {
    server.WithPlayer([](local::Player& account) {
      // With the 40 EXP of the easy song, the 90 given here become 130 and take a new player to
      // rank 2.
      local::AddRankExp(account, 90);
      // Goes through all characters the account has, so that the ones in the deck are close to a
      // rank up whoever they are.
      for (const auto& character : account.State<local::CharactersState>().characters)
        local::RaiseCharacterRank(account, *character, 49);
    });
  });
}

int SelectedBestScore(Player& player) {
  player.WaitForScene("MusicSelect");
  return Scene::FindComponent<SceneBase>()->GetProxy<MusicSelectProxy>().PullSelectedMusic()->BestScore();
}

void CloseDialog(Player& player, const std::string& name) {
  player.Tap(name + "/Ok");
  player.Settle();
}

void GoOn(Player& player, const std::string& shot) {
  player.WaitFor("TapNext");
  player.ShotAsItIs(shot);
  TapResultPage(player);
  // Waits for the prompt to go, or a following GoOn could take this page's prompt for that of the
  // next.
  player.WaitUntilGone("TapNext");
}

JOURNEY(result, waiting_shows_every_page_and_dialog) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  // This Play only prepares the account. The next one starts the game again and finds the account
  // on the same server.
  Play({.firstScene = "Unavailable"}, ComeCloseToRankUps);
  Play({.firstScene = "Unavailable"}, [](Player& player) {
    const Shared<ResultDTO> result = PlayAndGetResult(player);
    player.WaitFor("Subtitle");
    EXPECT_EQ(player.TextOf("Score/Value"), GroupedNumber(result->Score()));
    EXPECT_TRUE(Player::Sees("ScoreRecord"));
    GoOn(player, "score");

    player.PointOf("RankUpDialog/Ok");
    EXPECT_EQ(player.TextOf("NewRank"), "2");
    player.ShotAsItIs("rank_up");
    // The new AP limit stands alone, while the friend limit and the AP themselves also show their change.
    EXPECT_THAT(player.TextOf("StaminaMax/After"), testing::Not(testing::HasSubstr("+")));
    EXPECT_THAT(player.TextOf("Stamina/After"), testing::HasSubstr("+"));
    EXPECT_THAT(player.TextOf("Friends/After"), testing::HasSubstr("+1"));
    CloseDialog(player, "RankUpDialog");
    EXPECT_EQ(player.TextOf("GainedGold"), "500");
    // The play leaves 90 + 40 = 130 EXP, so with 170 more the next rank is reached at 300.
    EXPECT_EQ(player.TextOf("NextRank"), "170 EXP to the next rank");
    EXPECT_FALSE(player.SeesText("Nothing found this time.")) << "the play found items";
    GoOn(player, "rewards");

    std::map<std::string, int> dialogs;
    player.WaitFor("RankupRewards");
    const auto canClose = [](const std::string& name) { return Player::CanTap(name + "/Ok"); };
    // How many dialogs come, and in which order, depends on the ranks and cards gained, so each
    // round closes whatever is open until the prompt shows. The limit of 50 rounds keeps a dialog
    // that returns forever from hanging the journey.
    for (int round = 0; round < 50 && !Player::Sees("TapNext"); ++round) {
      player.WaitUntil("a dialog or the prompt", [&] {
        return canClose("RankupRewards") || canClose("SituationCard") || Player::Sees("TapNext");
      });
      for (const std::string name : {"RankupRewards", "SituationCard"}) {
        if (!canClose(name)) continue;
        player.Settle();
        // Only the first dialog of each kind is pictured, while the count goes on for the checks
        // below.
        if (++dialogs[name] == 1) player.ShotAsItIs(name);
        CloseDialog(player, name);
      }
    }
    // One dialog is expected for each reward in the result, so none may be skipped or merged.
    EXPECT_EQ(dialogs["RankupRewards"], std::ssize(result->CharacterRankupRewards()));
    EXPECT_GE(dialogs["SituationCard"], 1);
    GoOn(player, "growth");

    player.PointOf("GoalRewards/Ok");
    player.ShotAsItIs("goal_rewards");
    CloseDialog(player, "GoalRewards");
    player.Tap("Combo/Goal4");
    player.WaitForText("COMBO 66");
    player.Shot("goal_detail");
    CloseDialog(player, "GoalDetail");
    GoOn(player, "goals");
    player.WaitForScene("MusicSelect");
  });
}

JOURNEY(result, a_rank_up_recovers_its_ap_limit_but_not_past_twice_the_limit) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Play({.firstScene = "Unavailable"}, ComeCloseToRankUps);
  // 90 of 50 AP, bought with an item; the song costs 4, and rank 2 allows 51.
  Server().WithPlayer([](local::Player& account) { local::AddActionPoints(account, 40); });
  Play({.firstScene = "Unavailable"}, [](Player& player) {
    PlayAndGetResult(player);
    GoOn(player, "score_before_a_recovery");
    player.PointOf("RankUpDialog/Ok");
    player.ShotAsItIs("rank_up_recovery");
    // 90 - 4 = 86 AP are left after the song. Adding the new limit would give 86 + 51 = 137, which
    // is cut to twice the limit, 2 * 51 = 102.
    EXPECT_EQ(player.TextOf("Stamina/Before"), "86");
    EXPECT_THAT(player.TextOf("Stamina/After"), testing::StartsWith("102"));
    EXPECT_EQ(player.TextOf("StaminaMax/After"), "51");
  });
}

/// Waits for the first page to settle after its opening.
void WaitForFirstPage(Player& player, const std::string& shot) {
  // Callers come here without FinishSong, so the wait may have to span a whole song, as it does
  // for the auto play.
  player.WaitForScene("Result", 300);
  player.WaitFor("TapNext");
  player.ShotAsItIs(shot);
}

JOURNEY(result, a_play_given_up_or_lost_says_so_and_that_its_score_is_not_a_best) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Play({.firstScene = "Unavailable"}, [](Player& player) {
    player.WaitForScene("Unavailable");
    EnterSong(player);
    // Some of the song is played first, so that it is given up midway and not at its start.
    SongPlayer(player).PlayTo(10);
    player.Tap("Pause");
    player.Tap("PauseDialog/Left");
    player.Tap("NoGameDialog/Right");
    WaitForFirstPage(player, "given_up");
    EXPECT_EQ(player.TextOf("Middle/Heading/Label"), "GIVEN UP");
    // The two notes exclude each other here: a play that was not cleared explains its score, and
    // an auto play explains its combo.
    EXPECT_TRUE(player.SeesText("Only cleared plays count toward the best score."));
    EXPECT_FALSE(player.Sees("ComboNote"));
    LeaveResults(player);

    // The hardest chart, left alone, runs out of tension at once.
    EnterSong(player, "music_30_0101_0001_4");
    player.Tap("InterruptionDialog/Left");
    player.Tap("NoGameDialog/Right");
    WaitForFirstPage(player, "lost");
    EXPECT_EQ(player.TextOf("Middle/Heading/Label"), "MATCH LOST");
    EXPECT_TRUE(player.SeesText("Only cleared plays count toward the best score."));
    LeaveResults(player);
  });
}

JOURNEY(result, an_auto_play_says_that_its_combo_does_not_count_as_the_song_goals_and_records_agree) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Play({.firstScene = "Unavailable"}, [](Player& player) {
    player.WaitForScene("Unavailable");
    EnterSong(player, EASY_SONG, true);
    WaitForFirstPage(player, "auto_play");
    EXPECT_EQ(player.TextOf("Middle/Heading/Label"), "RESULT");
    EXPECT_TRUE(player.SeesText("The combo of an auto play does not count."));
    EXPECT_FALSE(player.Sees("ScoreNote"));
    const Shared<ResultDTO> result = Scene::FindComponent<SceneBase>()->GetProxy<ResultProxy>().GetResult();
    EXPECT_GT(result->MaxCombo(), 0);
    // The result itself keeps the combo that was reached. Only the part for the song goals drops
    // it, with -1 and not 0.
    EXPECT_EQ(result->Reward()->Combo(), -1) << "the song goals leave the combo out";
    LeaveResults(player);
  });
  // The song's record takes the score and the clear, and not the combo.
  Server().WithPlayer([](local::Player& account) {
    // Read from the server after the Play, so this is the stored record and not what the screen
    // showed.
    const local::SongRecord record = local::RecordOf(account, EASY_SONG);
    EXPECT_GT(record.bestScore, 0);
    EXPECT_EQ(record.clearCount, 1);
    EXPECT_EQ(record.bestCombo, 0);
  });
}

/// The share of the area's pixels that have the plain dark colour of an empty screen.
double ShareOfPlainDark(const Bitmap& frame, const PixelRect& area) {
  // The area must lie inside the frame and must not be empty, as its size is the divisor at the
  // end.
  constexpr Pixel DARK{0x11, 0x1a, 0x3a, 0xff};
  int count = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const Pixel pixel = frame.At(x, y);
      // The three colour differences are summed and must stay below 12: 3 off in each channel
      // gives 9 and counts, 4 off gives 12 and does not. The comparison adds 1 or 0 to the count,
      // and alpha is ignored.
      count += std::abs(pixel.r - DARK.r) + std::abs(pixel.g - DARK.g) + std::abs(pixel.b - DARK.b) < 12;
    }
  }
  return static_cast<double>(count) / (area.width * area.height);
}

JOURNEY(result, fills_a_wide_screen_with_its_backdrop_and_keeps_heading_and_pill_at_its_edges) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  // At 1440 pixels the 1280 of the page leave (1440 - 1280) / 2 = 80 on either side: columns 0 to
  // 79 and 1360 to 1439.
  Play({.firstScene = "Unavailable", .width = 1440, .height = 720}, [](Player& player) {
    PlayAndGetResult(player);
    player.WaitFor("TapNext");
    player.Settle();
    const Bitmap frame = Rendering::Capture();
    // Beside the page's middle 1280 pixels lies the backdrop, not a plain band.
    EXPECT_LT(ShareOfPlainDark(frame, {0, 0, 80, 720}), 0.01) << "on the left";
    // Each band has 80 * 720 = 57,600 pixels, so fewer than 576 of them may be plain dark.
    EXPECT_LT(ShareOfPlainDark(frame, {1360, 0, 80, 720}), 0.01) << "on the right";
    // The heading and the pill keep to the window's corners, as the header's back button does.
    EXPECT_LE(ScreenRectOf(player.WaitFor("Heading")->GetTransform()).min.x, 0);
    // A right edge beyond 1360 lies in the side band, where a pill kept to the page's middle part
    // could not reach.
    EXPECT_GT(ScreenRectOf(player.WaitFor("TapNext")->GetTransform()).Max().x, 1360);
    player.ShotAsItIs("wide");
  });
}

JOURNEY(result, tapping_through_returns_to_the_song_with_its_best_score) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Play({.firstScene = "Unavailable"}, ComeCloseToRankUps);
  const int score = Play({.firstScene = "Unavailable"}, [](Player& player) {
    const int reached = PlayAndGetResult(player)->Score();
    // Into the count, which the tap hurries to its end.
    player.Wait(0.3);
    TapResultPage(player);
    // A few frames are enough for the full score to stand there, which shows that the tap ended
    // the count early.
    player.Step(3);
    EXPECT_EQ(player.TextOf("Score/Value"), GroupedNumber(reached));
    LeaveResults(player);
    EXPECT_EQ(SelectedBestScore(player), reached);
    return reached;
  });
  // A fresh start has no result in memory, so the best score must come from the server.
  Play({.firstScene = "MusicSelect"}, [score](Player& player) { EXPECT_EQ(SelectedBestScore(player), score); });
}

JOURNEY(result, several_decks_turn_like_a_carousel) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Play({.firstScene = "Unavailable"}, [](Player& player) {
    const Shared<ResultDTO> result = PlayAndGetResult(player);
    LeaveResults(player);
    player.WaitForScene("MusicSelect");

    // Four decks, each led by the next card of the one that played.
    ResultProxy::Cards deck = result->PreviousCardDTOs();
    ResultProxy::Cards cards;
    for (int i = 0; i < 4; ++i) {
      // Inserted before the rotation, so the first deck keeps its order. For cards A B C D E the
      // decks are ABCDE, BCDEA, CDEAB and DEABC.
      cards.insert(cards.end(), deck.begin(), deck.end());
      std::ranges::rotate(deck, deck.begin() + 1);
    }
    // Empties the last place of the fourth deck, which must show as "---" further down and not
    // break the page.
    cards.back() = nullptr;
    const Ref<SceneBase> scene = Scene::FindComponent<SceneBase>();
    // With the empty second argument the scene treats the play as not cleared, which is why no
    // page of goals follows.
    scene->GetProxy<ResultProxy>().SetData(result->RhythmEnd(), {}, result->PreviousUserDTO(), cards);
    scene->FadeOutAndChangeScene(SceneName::Result, false);
    player.WaitForScene("Result");
    GoOn(player, "carousel_lost");
    GoOn(player, "lost_rewards");
    player.WaitFor("TapNext");

    std::vector<std::string> names;
    // The second deck is led by the second card, and so on, so the names in slots 1 to 4 are also
    // the leaders of decks 1 to 4. That lets the front deck be told from the name in its first
    // slot.
    for (int slot = 1; slot <= 4; ++slot) names.push_back(player.TextOf("Card" + std::to_string(slot) + "/CharaName"));
    // Each step starts where the last one ended: -300 turns from deck 0 to 1, -60 is too short and
    // falls back to 1, 300 returns to 0, and another 300 wraps round to 3.
    for (const auto& [distance, leader] : {std::pair{-300, 1}, {-60, 1}, {300, 0}, {300, 3}}) {
      player.DragAt(Screen::Size() / 2.f, Vec2(distance, 0));
      // The decks take a drag again once they have turned, or fallen back.
      player.WaitUntil("the decks at rest", [] { return Player::CanTap("DragArea"); });
      EXPECT_EQ(player.TextOf("Card1/CharaName"), names[leader]) << "after a drag of " << distance;
    }
    EXPECT_EQ(player.TextOf("Card5/CharaName"), "---");
    player.Tap("Arrows/Right");
    // The page takes no tap for a while after the turn, even once nothing on it moves any more.
    player.Wait(0.7);
    // The right arrow goes on from the last deck to the first, so the carousel wraps in this
    // direction too.
    EXPECT_EQ(player.TextOf("Card1/CharaName"), names[0]);
    GoOn(player, "decks");
    // A play that was not cleared has no page of goals.
    player.WaitForScene("MusicSelect");
  });
}

JOURNEY(result, an_encounter_adds_its_page) {
  static constexpr char EVENT[] = "event_practice";
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  EventMasterVO event;
  event.code = EVENT;
  event.event_type = static_cast<int>(EventMasterDTO::Types::ENCOUNTER);
  // The largest int as a Unix time lies in 2038, so the event and its results have not ended when
  // the journey runs.
  event.end_at = event.result_end_at = std::numeric_limits<int>::max();
  Server().SetTable(std::vector{event});
  EventEncounterLevelMasterVO level;
  level.code = "soon_reached";
  level.level = 1;
  level.normal_point_rank_c = 10;
  level.normal_point_rank_b = 20;
  level.normal_point_rank_a = 35;
  level.normal_point_rank_s = 50;
  Server().SetTable(std::vector{level});

  // Partners are met in plays: this one is met before the play that practises with them.
  Play({.firstScene = "Unavailable"}, [](Player& player) { player.WaitForScene("Unavailable"); });
  Server().WithPlayer([](local::Player& me) { local::MeetPartner(me, EVENT); });
  Play({.firstScene = "Unavailable"}, [](Player& player) {
    player.WaitForScene("Unavailable");
    const Ref<SceneBase> scene = Scene::FindComponent<SceneBase>();
    const auto met = scene->GetProxy<EncounterProxy>().RequestInfo(EVENT);
    // The answer to the request arrives later. The song starts only once the proxy holds the
    // partner, so that the play counts as one made with them.
    player.WaitUntil("a partner is met", [&] { return scene->GetProxy<EncounterProxy>().ExistsActiveContact(); });
    // Names the song together with the event, and has to come before the scene change that starts
    // the play.
    scene->GetProxy<MusicalProxy>().SetMusicMasterCode(EASY_SONG, EVENT, 1, "", false, false, false, 1, "");
    scene->FadeOutAndChangeScene(SceneName::MusicalScene, false);
    player.WaitUntil("the play begins", [] { return CurrentScene() != "Unavailable"; });
    FinishSong(player);

    player.WaitForScene("Result");
    GoOn(player, "event_score");
    // The score page prompts a second time for the event's points before the encounter page
    // follows.
    GoOn(player, "event_points");
    player.WaitFor("PracticePanel");
    GoOn(player, "encounter");
    // Waits for the texts to take their final values and does not compare at once, because they
    // may still be changing when the page prompts.
    player.WaitForTextOf("RankBonus/Value", "+40%");
    player.WaitForTextOf("EventTotal/Value", "150");
    GoOn(player, "encounter_points");
    player.PointOf("EventRewards/Ok");
    // The total of 150 has passed 100 points, so the reward set at that mark opens in a dialog.
    player.WaitForText("100 pt reached");
    player.ShotAsItIs("encounter_rewards");
    CloseDialog(player, "EventRewards");
    GoOn(player, "encounter_end");
    // The gold belongs to the ordinary rewards page, so the encounter page has been added before
    // it and has not replaced it.
    player.WaitFor("GainedGold");
  });
}

}  // namespace
}  // namespace tunora::journey
