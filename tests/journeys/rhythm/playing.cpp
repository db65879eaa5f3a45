/*
 * Plays whole songs through the game's own input and compares grades, scores, timing and dialogs
 * with what the rules give. Most journeys first make the server's skills harmless, then enter a
 * song and let a SongPlayer hit its notes, exactly or by a set error. Figures are read from the
 * running Musical during the play, and from the data that the end of the song returns afterwards.
 * What the server recorded is checked once the play has been left, because the end of a song has
 * to reach it first.
 */
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rendering.h"
#include "engine/input/raw_input.h"
#include "foundation/codecs/aes_cryptography.h"
#include "foundation/codecs/base64.h"
#include "foundation/codecs/binary_compressor.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/tuning.h"
#include "local_server/rules/user.h"
#include "proxies/settings/game_setting_proxy.h"
#include "records/user/tutorial_statuses.h"
#include "rhythm/notes/musical_note.h"
#include "rhythm/play/musical_sound_player.h"
#include "scenes/control/scene_base.h"
#include "server/vo/play_vo.h"
#include "server/vo/skill_master_vo.h"
#include "server/vo/tracking_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/result.h"

namespace tunora::journey {
namespace {

using enum MusicalEvaluation;

constexpr char EXPERT_SONG[] = "music_30_0101_0001_4";
constexpr char DENSEST_SONG[] = "music_30_4001_0001_4";
const PlayOptions ANYWHERE{.firstScene = "Unavailable"};

/// Past the tutorial, and with no skill that could raise a grade or a score.
void PreparePlainPlays(local::LocalServer& server) {
  // Must run before the play it is meant for. The skill rows are copied out, changed here and set
  // back as whole tables, so their other fields keep their values.
  server.SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  std::vector<SkillMasterVO> skills;
  std::vector<SpecialSkillMasterVO> specials;
  server.WithWorld([&](local::World& world) {
    skills = world.masters.All<SkillMasterVO>();
    specials = world.masters.All<SpecialSkillMasterVO>();
  });
  // A trigger time of 1000 lies beyond the end of the songs, and a rate of 0 takes the effect from
  // the special skills, so expected scores can be worked out from the notes alone.
  for (SkillMasterVO& skill : skills) skill.trigger_time = 1000;
  for (SpecialSkillMasterVO& special : specials) special.effect_rate = 0;
  server.SetTable(skills);
  server.SetTable(specials);
}

local::SongRecord RecordOnServer(local::LocalServer& server, const std::string& song) {
  local::SongRecord record;
  server.WithPlayer([&](local::Player& user) { record = local::RecordOf(user, song); });
  return record;
}

// Undoes the layers of a reported result from the outside in: base64 and AES with the key and iv
// of that very play, then JSON, whose log field is again base64 around compressed JSON.
MusicalLogVO DecryptLog(const local::RunningPlayState& play, const std::string& envelope) {
  const auto cipher = AesCryptography::Create(Base64::Decode(play.key), Base64::Decode(play.iv));
  const auto result = FromJsonText<MusicalResultVO>(cipher.DecodeBase64AndDecrypt(envelope));
  return FromJsonText<MusicalLogVO>(BinaryCompressor::DecodeBase64AndDecompressString(result.log));
}

// Looks up the running play at each call, so it can be used only while a Musical exists. After the
// end, use the data that PlayToEnd returns.
MusicalGameData& Figures() { return *Musical::SI()->GameData(); }

void WaitUntilLeft(Player& player) {
  player.WaitUntil("the play is left", [] { return CurrentScene() != "MusicalScene"; });
}

void ExpectFlawless(const MusicalGameData& figures) {
  EXPECT_TRUE(figures.IsFullCombo());
  EXPECT_EQ(figures.Count(SSS), figures.GetTotalNotes());
}

// The proxy is found through the current scene's SceneBase, so the scene is waited for first. Call
// this before EnterSong, so that the play starts with the changed setting.
GameSettingDTO& Settings(Player& player) {
  player.WaitForScene(CurrentScene());
  return *Scene::FindComponent<SceneBase>()->GetProxy<GameSettingProxy>().GameSetting();
}

}  // namespace

/// One song for each piece of music: all four of its charts are full-comboed with the top grade.
class rhythm_charts : public Journey {
 protected:
  // The song is the middle of the full code: "0101_0001" with difficulty "4" gives
  // music_30_0101_0001_4. One preparation serves all four plays, as the server outlives each of
  // them.
  void PlayEveryChart(const std::string& song) {
    PreparePlainPlays(Server());
    for (const std::string difficulty : {"1", "2", "3", "4"}) {
      Play({.firstScene = "Unavailable", .device = difficulty}, [&](Player& player) {
        SCOPED_TRACE("difficulty " + difficulty);
        EnterSong(player, "music_30_" + song + "_" + difficulty);
        ExpectFlawless(*SongPlayer(player).PlayToEnd());
      });
    }
  }
};

TEST_F(rhythm_charts, first_piece) { PlayEveryChart("0101_0001"); }
TEST_F(rhythm_charts, second_piece) { PlayEveryChart("0201_0001"); }
TEST_F(rhythm_charts, third_piece) { PlayEveryChart("4001_0001"); }
// With the tutorial behind the player, this piece runs through like any other song, whereas the
// lesson journey below plays its first chart in segments.
TEST_F(rhythm_charts, lesson) { PlayEveryChart("4012_0001"); }
TEST_F(rhythm_charts, musical) { PlayEveryChart("5001_0001"); }

JOURNEY(rhythm, the_densest_chart_can_be_full_comboed_by_keys) {
  PreparePlainPlays(Server());
  Play(ANYWHERE, [](Player& player) {
    EnterSong(player, DENSEST_SONG);
    SongPlayer song(player, {.usesKeys = true});
    // True for a slide that is due within 0.6 seconds of chart time, or already past due but still
    // on the court.
    const auto isSlideNear = [](const Ref<MusicalNote>& note) {
      return note->Event().SlideFrom && note->Event().Time < SongPlayer::ChartTime() + 0.6f;
    };
    song.PlayUntil("a slide", [&] { return std::ranges::any_of(Scene::FindComponents<MusicalNote>(), isSlideNear); });
    player.ShotAsItIs("slide");
    // Asks for an unbroken combo only, not for the top grade on each note.
    EXPECT_TRUE(song.PlayToEnd()->IsFullCombo());
  });
}

JOURNEY(rhythm, notes_land_on_their_targets_and_the_court_fits_any_screen) {
  PreparePlainPlays(Server());
  // The ratios run from 1.33 through 2.17 to 2.37, so the court is tried on a squarish screen and
  // on two wide ones.
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1560, 720}, std::pair{2560, 1080}}) {
    Play({.firstScene = "Unavailable", .device = std::to_string(width), .width = width, .height = height},
         [&](Player& player) {
           EnterSong(player);
           SongPlayer song(player);
           // A held note stays at its target, which gives a steady position to measure. A falling
           // note would pass it between two steps.
           song.PlayUntil("a note is held", [&] { return song.IsHolding(); });
           player.Step(3);
           player.ShotAsItIs("width_" + std::to_string(width));
           // Tracks count from 0 and targets from 1, so a note of track 0 belongs to Target1. Only
           // x and y are compared, as the depth may differ.
           const auto isOnItsTarget = [&](const Ref<MusicalNote>& note) {
             const Ref<GameObject> target = player.WaitFor("Target" + std::to_string(note->Event().Track + 1));
             return glm::distance(Vec2(note->GetTransform().WorldPosition()),
                                  Vec2(target->GetTransform().WorldPosition())) < 0.005f;
           };
           // One match is enough, because other notes may still be on their way down.
           EXPECT_TRUE(std::ranges::any_of(Scene::FindComponents<MusicalNote>(), isOnItsTarget));

           // The figures at the sides of the court stand well inside a squarer screen, and nothing is left dark
           // at the sides of a wider one.
           for (const char* side : {"StageNode/Player", "StageNode/Enemy"}) {
             // On the 1024 wide screen the centre has to lie between 102.4 and 921.6.
             const float x = Sight::CenterOf(*player.WaitFor(side)).x;
             EXPECT_GT(x, width * 0.1f) << side;
             EXPECT_LT(x, width * 0.9f) << side;
           }
           // The viewport is given in fractions of the screen, so 0 and 1 mean its full width,
           // with no bars at the sides.
           const Rect viewport = Musical::SI()->MusicalMainCamera()->Viewport();
           EXPECT_EQ(viewport.min.x, 0);
           EXPECT_EQ(viewport.size.x, 1);
           // The court's picture reaches both edges, low on the court where no part of the HUD lies.
           const Bitmap frame = Rendering::Capture();
           // Takes the second column from each edge, at a fifth of the height: columns 1 and 1022
           // in row 153 on the 1024 by 768 screen.
           for (const int x : {1, width - 2}) {
             const Pixel pixel = frame.At(x, height / 5);
             EXPECT_GT(pixel.r + pixel.g + pixel.b, 30) << "the column " << x << " is dark";
           }
         });
  }
}

JOURNEY(rhythm, the_server_gets_the_score_and_the_log_that_the_rules_give) {
  // Static, because the lambda below captures nothing and EXPECT_EQ binds its arguments by
  // reference, which would need a capture for an ordinary local constant.
  static constexpr int NOTES = 66;
  PreparePlainPlays(Server());
  const int score = Play(ANYWHERE, [](Player& player) {
    EnterSong(player);
    SongPlayer song(player);
    // Held by a shared pointer, since it is still read after the play has been left.
    const Shared<MusicalParam> param = Musical::SI()->Param();
    // The key belongs to the running play, so it is copied now and kept for the log that arrives
    // at the end.
    const auto key = player.OnServer([](local::LocalServer& server) {
      local::RunningPlayState running;
      server.WithPlayer([&](local::Player& user) { running = user.State<local::RunningPlayState>(); });
      return running;
    });
    const Shared<MusicalGameData> figures = song.PlayToEnd();
    // The scene is left after the end of the song has been reported, so the last call read next is
    // that report.
    WaitUntilLeft(player);
    const MusicalLogVO log = DecryptLog(key, player.OnServer([](local::LocalServer& server) {
      return FromJson<std::string>(server.LastCall("/api/musics").payload.at("cdata"));
    }));

    // At level 3 each note is worth 1.2 * 4.6 of a 66th of the team's power, and up to as much again by the combo.
    const double perNote = 1.2 * 4.6 * param->TotalOrderValue() / NOTES;
    int byHand = 0;
    int combo = 0;
    std::set<std::pair<int, int>> notes;
    for (const Shared<TapLogVO>& row : log.taplog) {
      // The trace also does the counting: combo becomes 1 for the first row, and without this line
      // it would stay at 0.
      SCOPED_TRACE(++combo);
      // Each note is rounded before it is added, since rounding only the sum could give another
      // total. With a total order value of 66000, perNote is 5520: the first note gives 5520 * (1
      // + 1/66), rounded to 5604, and the last, at twice perNote, gives 11040.
      byHand += static_cast<int>(std::lround(perNote * (1 + combo / static_cast<double>(NOTES))));
      EXPECT_EQ(row->score, byHand);
      EXPECT_EQ(row->combo, combo);
      EXPECT_EQ(row->eval, static_cast<int>(SSS));
      EXPECT_EQ(row->tension, param->TotalTension());
      // The row's track and id are indexes into the chart, which gives the time when the note was
      // due.
      EXPECT_NEAR(row->TimeSeconds(), param->MidiFile().Tracks.at(row->track).Datas.at(row->id).Time, 0.02f);
      notes.emplace(row->track, row->id);
    }
    EXPECT_EQ(combo, NOTES);
    // The set drops repeated pairs, so its size shows that 66 different notes were logged and none
    // twice.
    EXPECT_EQ(std::ssize(notes), NOTES);
    EXPECT_EQ(log.detail->total_notes, NOTES);
    EXPECT_EQ(log.detail->total_value, param->TotalOrderValue());
    EXPECT_EQ(figures->Score(), byHand);
    return byHand;
  });
  const local::SongRecord record = RecordOnServer(Server(), EASY_SONG);
  EXPECT_EQ(record.bestScore, score);
  EXPECT_EQ(record.bestCombo, NOTES);
  EXPECT_EQ(record.clearCount, 1);
}

JOURNEY(rhythm, a_finger_far_from_every_target_touches_no_note) {
  PreparePlainPlays(Server());
  Play({.firstScene = "Unavailable", .width = 640, .height = 1280}, [](Player& player) {
    constexpr int STRAY_FINGER = 77;
    EnterSong(player);
    SongPlayer song(player);
    // Presses, drags 40 pixels sideways and lifts, over and over, at 0.06 seconds of chart time a
    // round, while the SongPlayer goes on hitting the notes. Time moves only through its PlayTo,
    // so the stray finger and the real ones share one clock.
    const auto playWhileScrubbingAt = [&](Vec2 point, float seconds) {
      for (const float end = SongPlayer::ChartTime() + seconds; SongPlayer::ChartTime() < end;) {
        RawInput::FingerDown(STRAY_FINGER, point);
        song.PlayTo(SongPlayer::ChartTime() + 0.02f);
        RawInput::FingerMove(STRAY_FINGER, point + Vec2(40, 0));
        song.PlayTo(SongPlayer::ChartTime() + 0.02f);
        RawInput::FingerUp(STRAY_FINGER);
        song.PlayTo(SongPlayer::ChartTime() + 0.02f);
      }
    };
    // Counts the logged notes with a grade other than SSS. The SongPlayer itself hits exactly, so
    // such a note was touched by the stray finger.
    const auto spoiledNotes = [] { return std::ssize(Figures().TapLogs()) - Figures().Count(SSS); };

    // A target reaches 1000 units, which on this screen are 500 pixels.
    const Vec2 target = player.PointOf("Target1");
    // The drag keeps to one side of the limit: 510 down and 40 across is about 512 pixels away,
    // beyond the 500, while 490 and 40 make about 492, within it.
    playWhileScrubbingAt(target + Vec2(0, 510), 25);
    EXPECT_GT(Figures().GetCombo(), 0);
    EXPECT_EQ(spoiledNotes(), 0);
    playWhileScrubbingAt(target + Vec2(0, 490), 15);
    EXPECT_GT(spoiledNotes(), 0);
  });
}

JOURNEY(rhythm, a_late_player_gets_the_grades_of_the_windows) {
  struct Case {
    float lateBy;
    // In milliseconds, while lateBy is in seconds: a setting of 112 makes up for a delay of 0.112,
    // and the grades are back at the top.
    int tapTiming;
    MusicalEvaluation tap;
    MusicalEvaluation flick;
  };
  PreparePlainPlays(Server());
  // For the same delay a flick is graded more kindly than a tap, so each case names both grades.
  for (const Case& late : {Case{0.075f, 0, GREAT, SSS}, Case{0.112f, 0, NICE, GREAT}, Case{0.112f, 112, SSS, SSS}}) {
    const std::string name = std::to_string(late.lateBy) + "_" + std::to_string(late.tapTiming);
    SCOPED_TRACE(name);
    Play({.firstScene = "Unavailable", .device = name}, [&](Player& player) {
      Settings(player).SetTapTiming(late.tapTiming);
      EnterSong(player, "music_30_0101_0001_3");
      const Shared<MusicalGameData> figures = SongPlayer(player, {.lateBy = late.lateBy}).PlayToEnd();
      // In a chart of 100 notes with 80 taps at GREAT and 20 flicks at SSS, others is 20. It has
      // to equal the count of the flick grade, which leaves no room for a third grade. Where both
      // grades are the same, it has to be 0.
      const int others = figures->GetTotalNotes() - figures->Count(late.tap);
      EXPECT_LT(others, figures->Count(late.tap));
      EXPECT_GT(figures->Count(late.flick), 0);
      EXPECT_EQ(others, late.flick == late.tap ? 0 : figures->Count(late.flick));
    });
  }
  // Beyond the last window notes are logged as bad and build no combo. Five of them show it, so
  // the song is not played out.
  Play(ANYWHERE, [](Player& player) {
    EnterSong(player);
    SongPlayer(player, {.lateBy = 0.137f}).PlayUntil("five notes", [] { return Figures().TapLogs().size() >= 5; });
    EXPECT_EQ(Figures().BadCount(), 5);
    EXPECT_EQ(Figures().MaxCombo(), 0);
  });
}

JOURNEY(rhythm, the_speed_setting_sets_how_early_a_note_appears) {
  PreparePlainPlays(Server());
  for (const auto& [speed, seconds] : {std::pair{100, 0.8f}, std::pair{67, 2.267f}}) {
    Play({.firstScene = "Unavailable", .device = std::to_string(speed)}, [&](Player& player) {
      Settings(player).SetMusicSpeed(speed);
      EnterSong(player);
      SongPlayer(player).PlayUntil("a note appears",
                                   [] { return static_cast<bool>(Scene::FindComponent<MusicalNote>()); });
      // The play stops as soon as the first note exists, so the time left until it is due is how
      // early it appeared.
      EXPECT_NEAR(Scene::FindComponent<MusicalNote>()->Event().Time - SongPlayer::ChartTime(), seconds, 0.04f);
    });
  }
}

JOURNEY(rhythm, auto_play_hits_every_note_and_ignores_fingers) {
  PreparePlainPlays(Server());
  Play(ANYWHERE, [](Player& player) {
    EnterSong(player, EXPERT_SONG, true);
    // Its fingers come 0.13 seconds too early. If they counted, the notes would not all end with
    // the one grade that auto play gives.
    SongPlayer clumsy(player, {.lateBy = -0.13f});
    clumsy.PlayTo(32);
    EXPECT_TRUE(Player::SeesText("AUTO PLAY"));
    player.ShotAsItIs("auto_play");
    const Shared<MusicalGameData> figures = clumsy.PlayToEnd();
    EXPECT_EQ(figures->Count(GREAT), figures->GetTotalNotes());
    WaitUntilLeft(player);
  });
  // A song finished by auto play still counts as cleared.
  EXPECT_EQ(RecordOnServer(Server(), EXPERT_SONG).clearCount, 1);
}

JOURNEY(rhythm, a_pause_inside_a_hold_costs_nothing) {
  PreparePlainPlays(Server());
  Play(ANYWHERE, [](Player& player) {
    EnterSong(player);
    SongPlayer song(player);
    song.PlayUntil("a note is held", [&] { return song.IsHolding(); });
    // Goes a little way into the hold, so that the pause falls inside it and not on its first
    // step.
    song.PlayTo(SongPlayer::ChartTime() + 0.1f);
    player.ShotAsItIs("hold");
    player.Tap("Pause");
    player.PointOf("PauseDialog/Right");
    // Read once the dialog is up, when the chart stands still.
    const float pausedAt = SongPlayer::ChartTime();
    player.ShotAsItIs("pause");
    player.Tap("PauseDialog/Right");
    player.Wait(1.5);  // a moment of the countdown, which runs by the play's clock
    player.ShotAsItIs("countdown_after_a_pause");
    EXPECT_TRUE(song.IsHolding());
    // Compared exactly, since the chart must not move at all before the countdown is over.
    EXPECT_EQ(SongPlayer::ChartTime(), pausedAt);
    ExpectFlawless(*song.PlayToEnd());
  });
}

JOURNEY(rhythm, a_key_takes_over_a_hold_that_was_let_go_in_a_pause) {
  PreparePlainPlays(Server());
  Play(ANYWHERE, [](Player& player) {
    EnterSong(player);
    SongPlayer first(player, {.usesKeys = true});
    first.PlayUntil("a note is held", [&] { return first.IsHolding(); });
    player.Step();
    player.PressBack();
    player.WaitFor("PauseDialog");
    // Lets go of the held key while the game is paused, so the hold has nothing pressing it when
    // play goes on.
    RawInput::CancelAll();
    player.Tap("PauseDialog/Right");
    // A new SongPlayer, which did not press the first key, has to take up the hold by itself. A
    // flawless end shows that the gap cost neither the note nor its grade.
    ExpectFlawless(*SongPlayer(player, {.usesKeys = true}).PlayToEnd());
  });
}

JOURNEY(rhythm, giving_up_ends_the_play_uncleared) {
  PreparePlainPlays(Server());
  Play(ANYWHERE, [](Player& player) {
    EnterSong(player);
    SongPlayer(player).PlayTo(10);
    player.Tap("Pause");
    player.Tap("PauseDialog/Left");
    // Left in this dialog goes back to the pause dialog, so giving up is asked for twice and
    // confirmed once. The single call counted at the end shows that backing out reports nothing.
    player.Tap("NoGameDialog/Left");
    player.Tap("PauseDialog/Left");
    player.PointOf("NoGameDialog/Right");
    player.ShotAsItIs("give_up");
    player.Tap("NoGameDialog/Right");
    WaitUntilLeft(player);
  });
  EXPECT_EQ(Server().Calls("/api/musics/nogame").size(), 1u);
  EXPECT_EQ(RecordOnServer(Server(), EASY_SONG).clearCount, 0);
}

JOURNEY(rhythm, a_lost_play_goes_on_for_gems) {
  constexpr int GEMS_LEFT = 7;
  PreparePlainPlays(Server());
  // Only brings the game up to its first scene, before the player's gems are set on the server.
  Play(ANYWHERE, [](Player& player) { player.WaitForScene("Unavailable"); });
  // Enough for one continue with 7 gems over, which the second attempt finds too few.
  SetGems(Server(), local::Tuning::GAME_CONTINUE_COST + GEMS_LEFT);
  Play(ANYWHERE, [](Player& player) {
    EnterSong(player, EXPERT_SONG);
    // No SongPlayer exists yet, so the notes go by unhit until the tension is used up and this
    // dialog opens.
    player.PointOf("InterruptionDialog/Right");
    EXPECT_EQ(Figures().Tension(), 0);
    player.ShotAsItIs("out_of_tension");
    player.Tap("InterruptionDialog/Right");
    player.PointOf("RetryDialog/Right");
    player.ShotAsItIs("continue");
    player.Tap("RetryDialog/Right");
    // Made after the refill. It plays for five seconds and then stops, so the notes go by again
    // and the tension runs out a second time.
    SongPlayer song(player);
    EXPECT_EQ(Figures().TensionRate(), 1);
    song.PlayTo(SongPlayer::ChartTime() + 5);
    EXPECT_GT(Figures().GetCombo(), 0);

    // The second time there are too few gems.
    player.Tap("InterruptionDialog/Right");
    player.WaitForText("You do not have enough");
    player.PointOf("RetryDialog/Left");
    player.ShotAsItIs("too_few_gems");
    // The same button that paid for the first continue now opens the shop, and closing the shop
    // leads back to the retry dialog.
    player.Tap("RetryDialog/Right");
    player.PointOf("ShopDialog/Close");
    player.ShotAsItIs("gem_shop_in_play");
    player.Tap("ShopDialog/Close");
    player.Tap("RetryDialog/Left");
    player.Tap("InterruptionDialog/Left");
    player.Tap("NoGameDialog/Right");
    WaitUntilLeft(player);

    // The lost play found nothing, and its rewards page says so rather than show an empty tray.
    player.WaitForScene("Result");
    player.WaitFor("TapNext");
    TapResultPage(player);
    // Both pages have a button of this name. Without waiting for the first to go, the next wait
    // could be met by the old page.
    player.WaitUntilGone("TapNext");
    player.WaitFor("TapNext");
    EXPECT_TRUE(player.SeesText("Nothing found this time."));
    player.ShotAsItIs("nothing_found");
  });
  EXPECT_EQ(Server().Calls("/api/musics/continue").size(), 1u);
  // The one continue was paid for, while the refused one and the visit to the shop cost nothing.
  EXPECT_EQ(GemsOf(Server()), GEMS_LEFT);
}

JOURNEY(rhythm, the_lesson_runs_in_segments_that_can_be_tried_again) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 0);
  Play(ANYWHERE, [](Player& player) {
    int tips = 0;
    // Expects the song to be paused at the given time, then taps through the pages until play goes
    // on. While the button cannot be tapped, it steps the game so that the next page can come.
    const auto readTips = [&player, &tips](float expectedTime) {
      player.PointOf("Tip/Next");
      EXPECT_NEAR(Musical::SI()->MusicalSoundPlayer()->PlayTime(), expectedTime, 0.1f);
      player.ShotAsItIs(++tips == 1 ? "lesson_tip" : fmt::format("lesson_tip_{}", tips));
      while (Musical::SI()->IsPause()) {
        Player::CanTap("Tip/Next") ? player.TapAt(Sight::CenterOf(*player.WaitFor("Tip/Next"))) : player.Step();
      }
    };
    const auto playSegment = [&player] {
      SongPlayer(player).PlayUntil("a tip", [] { return Musical::SI()->IsPause(); });
    };

    EnterSong(player, "music_30_4012_0001_1");
    readTips(0.1f);
    // Nobody plays here, so the segment fails and the game offers to repeat it.
    player.Wait(12);  // a moment of the segment, its notes falling untouched
    player.ShotAsItIs("lesson");
    player.WaitForText("try that part again");
    player.TapText("Yes");
    // Begins at 0.1 again, because the failed segment starts over with its tip. Each round ends at
    // the next tip, so the last one plays from 60 up to the tip at 85.
    for (const float start : {0.1f, 27.f, 60.f}) {
      readTips(start);
      playSegment();
    }
    // Taken before the last segment, whose end must show the same number, so nothing may be missed
    // from 85 on.
    const int mistakes = Figures().MissCount();
    readTips(85);
    EXPECT_EQ(FinishSong(player)->MissCount(), mistakes);
  });
  // The lesson is not reported as a paid play. Its end shows only in the tutorial status.
  EXPECT_THAT(Server().Calls("/api/musics"), testing::IsEmpty());
  Server().WithPlayer([](local::Player& user) {
    EXPECT_EQ(user.State<local::UserState>().tutorialStatus, static_cast<int>(TutorialStatuses::MusicClear1));
  });
}

JOURNEY(rhythm, the_second_tutorial_play_is_continued_for_free_and_reported_as_a_step) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(TutorialStatuses::CardObtaining));
  Play(ANYWHERE, [](Player& player) {
    EnterSong(player, DENSEST_SONG);
    player.Tap("Tip/Next");
    // Again no notes are hit, and the wait allows up to 80 seconds for the tension to run out.
    player.WaitForText("the refill is free", 80);
    player.Tap("InterruptionDialog/Right");
    player.Tap("RetryDialog/Right");
    EXPECT_GT(FinishSong(player)->Score(), 0);
  });
  EXPECT_THAT(Server().Calls("/api/musics"), testing::IsEmpty());
  // The continue was taken in the dialogs, yet the server was not asked to charge for it.
  EXPECT_THAT(Server().Calls("/api/musics/continue"), testing::IsEmpty());
}

}  // namespace tunora::journey
