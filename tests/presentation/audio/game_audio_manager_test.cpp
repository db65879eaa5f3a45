/*
 * Drives the game's audio manager with generated tones and steps the frame loop to let time pass.
 * The results are observed in three ways: the list of cues playing, the level of the mixed output,
 * and the callbacks recorded in m_events. The base fixture binds its packs and then initialises
 * the manager, and SeManagerTest puts an effect manager on top of that same manager. One test uses
 * the shipped title pack instead of tones.
 */
#include "presentation/audio/game_audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/device/device.h"
#include "presentation/audio/apply_song.h"
#include "presentation/audio/effect_audio_event.h"
#include "presentation/audio/se_manager.h"
#include "presentation/chibi/chibi_chara_sound.h"
#include "server/load/assets_binder.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_sounds.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr char VOICES[] = "c0101_common";
// The output level at the volume of 0.7 that each category starts with. After a volume is set to
// 0.2, the tests expect 0.2 * TONE_LEVEL instead.
constexpr float LEVEL = 0.7f * TONE_LEVEL;

class GameAudioManagerTest : public EngineTest {
 protected:
  GameAudioManagerTest() {
    // The beep lasts 0.5 s. The second effect is marked to loop, which is why it can still be
    // playing after a whole second in the tests below.
    const auto beep = MakeTone(0.5);
    BindPack("all.cpk", {{"SE", {{100002, "se_33_0010_0002", beep}, {125002, "se_33_0012_5002", beep, true}}},
                         MakeMusicSheet("one", 2),
                         MakeMusicSheet("two", 2),
                         MakeMusicSheet("three", 2),
                         MakeMusicSheet("song_a", 4),
                         MakeMusicSheet("song_stub", 0.05)});
    // Kept because a later test unbinds this pack while its voice is playing.
    m_voicePack = BindPack(Voice::GetCpkName(VOICES), {{VOICES, {{0, "short", beep}, {1, "long", MakeTone(1)}}}});
    m_audio->Init();
  }

  // With no sheets nothing is written, so the request meets a path without a file. That is how the
  // missing pack is tested.
  BindCpkResult BindPack(const std::string& name, std::vector<CueSheet> sheets) {
    if (!sheets.empty()) WriteSoundPack(m_folder.Path() / name, std::move(sheets));
    const auto bound = m_audio->RequestBindCpk(m_folder.Path() / name);
    EXPECT_TRUE(StepUntil([&] { return bound.IsDone(); }));
    return *bound.await_resume();
  }

  // Frames are stepped first so that a change just made reaches the mix, and the samples heard
  // until then are thrown away. The measurement itself moves time on by 0.1 s, which the fade
  // tests have to count in.
  static float Listen() {
    AudioTap tap;
    StepFrames();
    tap.TakeSamples();
    StepSeconds(0.1);
    return tap.TakeLevel();
  }

  // Gives the song's time in milliseconds, or -1 when there is no song.
  int64_t SongTime() const {
    return m_audio->ApplySong(int64_t{-1}, [](auto& song) { return song.Time(); });
  }
  // Makes a callback that records its name, so m_events shows which callbacks ran, how often and
  // in what order.
  Action<> Note(const std::string& event) {
    return [this, event] { m_events.push_back(event); };
  }

  TempFolder m_folder;
  Ref<GameAudioManager> m_audio = GameAudioManager::Instance();
  BindCpkResult m_voicePack;
  std::vector<std::string> m_events;
};

TEST_F(GameAudioManagerTest, MusicCrossFadesAndAThirdPieceCutsTheOldestOff) {
  m_audio->PlayBgm("one");
  // The piece is already the current loop, so the second request adds nothing.
  m_audio->PlayBgm("one");
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("one"));

  m_audio->PlayBgm("two", 2);
  StepSeconds(0.5);
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("one", "two"));
  // A quarter of the 2 s fade has passed, so the volume is a quarter of 0.7, which is 0.175.
  EXPECT_NEAR(m_audio->GetBgmVolume(), 0.175, 0.015);

  m_audio->PlayBgm("three", 1);
  // At most two pieces sound together: "one" is cut at once, although its fade was far from over.
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("two", "three"));
  StepSeconds(3);
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("three"));
  // The sheet of a piece that has faded out is dropped too, not just its sound.
  EXPECT_EQ(CueSheets::Find("two"), nullptr);
  EXPECT_NEAR(Listen(), LEVEL, 0.01);

  m_audio->StopBgm(1);
  StepSeconds(0.4);
  // With the 0.1 s of listening, the level is taken about 0.5 s into a fade of 1 s, hence half.
  EXPECT_NEAR(Listen(), LEVEL / 2, 0.02);
}

TEST_F(GameAudioManagerTest, EachVolumeChangesTheMixedOutputOfItsOwnCategory) {
  using Manager = GameAudioManager;
  // The effect here is the looping one, so it outlasts the three measurements. "LONG" also shows
  // that a cue is found whatever its case.
  const std::pair<Action<>, void (Manager::*)(float)> categories[] = {
      {[&] { m_audio->PlayBgm("one"); }, &Manager::SetBgmVolume},
      {[&] { m_audio->PlaySe(SE::MUSICAL_RESULT_COUNTUP); }, &Manager::SetSeVolume},
      {[&] { m_audio->PlayVoice(VOICES, "LONG"); }, &Manager::SetVoiceVolume},
      {[&] { m_audio->PlaySong("song_a"); }, &Manager::SetSongVolume}};
  for (const auto& [play, setVolume] : categories) {
    play();
    EXPECT_NEAR(Listen(), LEVEL, 0.01);
    (*m_audio.*setVolume)(0.2f);
    EXPECT_NEAR(Listen(), 0.2 * TONE_LEVEL, 0.01);
    (*m_audio.*setVolume)(0);
    // Besides checking silence, the volume of 0 keeps this category out of the next round, whose
    // first measurement must hear its own sound alone.
    EXPECT_EQ(Listen(), 0);
  }
}

TEST_F(GameAudioManagerTest, MutingDuringAFadeInHolds) {
  m_audio->PlayBgm("one", 1);
  StepSeconds(0.3);
  m_audio->SetBgmVolume(0);
  // By now the fade of 1 s would have ended at full volume, had it overwritten the muting.
  StepSeconds(1);
  EXPECT_EQ(Listen(), 0);
}

TEST_F(GameAudioManagerTest, LoopingMusicIsIgnoredOnlyWhileItIsTheCurrentLoop) {
  // Nothing named "late" is bound yet. This failed request must not be remembered as the current
  // music, or the next one would be ignored as a repeat.
  m_audio->PlayBgm("late");
  BindPack("late.cpk", {MakeMusicSheet("late", 1)});
  m_audio->PlayBgm("late");
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("late"));

  // Played without looping, "one" takes over as the current piece, so "late" is no longer a repeat
  // and starts again. "one" lasts 2 s and is gone after the 3 s wait.
  m_audio->PlayBgm("one", 0, false);
  m_audio->PlayBgm("late");
  StepSeconds(3);
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("late"));
}

TEST_F(GameAudioManagerTest, AnIntroAskedForAgainKeepsItsSheetAndPackUntilItIsOver) {
  const BindCpkResult pack = BindPack("intro.cpk", {MakeMusicSheet("song_short_a", 1)});
  const Ref<GameObject> owner = GameObject::Create("Page");
  for (int i = 0; i < 3; ++i) {
    const auto holder = MakeShared<AssetsBinder>(owner, "Intro");
    // Only the first holder carries the action that unbinds the pack, while every holder adds a
    // reference. Replacing that holder by a later one must not unbind the pack under the playing
    // intro.
    if (i == 0) holder->Insert("intro.cpk", pack.onUnbind);
    holder->AddRef("intro.cpk");
    m_audio->PlayIntro("song_a", holder, true);
    StepSeconds(0.2);
  }
  StepSeconds(1);
  // About 1.6 s have passed since the first request and the intro is 1 s long, so it is looping.
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("song_short_a"));
  // The total is the length of the piece, not the time played.
  EXPECT_EQ(m_audio->GetTotalSeconds(), 1);

  m_audio->StopBgm(0.5f);
  StepSeconds(1);
  // Once the fade is over the pack has been released, so its sheet can't be added any more.
  EXPECT_FALSE(m_audio->AddCueSheet("song_short_a"));
}

TEST_F(GameAudioManagerTest, ASongPausesResumesAndSeeks) {
  IApplySong clock;
  // Without a song the value handed in comes back unchanged.
  m_audio->ApplyPlaySongTime(-1.f, clock);
  m_audio->ApplyPlaySongTime(int64_t{-1}, clock);
  EXPECT_EQ(clock.FValue(), -1) << "without a song";
  EXPECT_EQ(clock.LValue(), -1);

  m_audio->PlaySong("song_a");
  StepSeconds(1);
  m_audio->ApplySong([](auto& song) { song.Pause(); });
  EXPECT_EQ(Listen(), 0);
  // Listening took another 0.1 s, but a paused song's time stands still at 1000 ms.
  EXPECT_EQ(SongTime(), 1000);

  m_audio->ApplySong([](auto& song) {
    song.Stop();
    song.PlayWithStartTimeOffset(1500);
    song.Resume();
  });
  StepSeconds(0.5);
  m_audio->ApplyPlaySongTime(0.f, clock);
  m_audio->ApplyPlaySongTime(int64_t{0}, clock);
  EXPECT_EQ(clock.FValue(), 3);
  EXPECT_EQ(clock.LValue(), 4000);
  EXPECT_NEAR(Listen(), LEVEL, 0.01);

  StepSeconds(1);
  // The fallback is false, so true proves that the song is still held and has reached its end.
  EXPECT_TRUE(m_audio->ApplySong(false, [](auto& song) { return song.IsEnd(); }));
}

TEST_F(GameAudioManagerTest, ValidationIsSilentAndLeavesNoSong) {
  // A normal song, one of only 0.05 s, and a name that no pack holds.
  for (const auto& [name, expected] :
       std::map<std::string, bool>{{"song_a", true}, {"song_stub", false}, {"x", false}}) {
    const Answer<bool> validated = m_audio->RequestValidateSong(name);
    EXPECT_EQ(Listen(), 0);
    StepSeconds(0.1);
    ASSERT_TRUE(validated.IsDone()) << name;
    const auto result = validated.await_resume();
    // A song that can't be played is answered with false. The request itself doesn't fail.
    ASSERT_TRUE(result) << name;
    EXPECT_EQ(*result, expected) << name;
    EXPECT_EQ(SongTime(), -1);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("CantPlaySong : m_rhythmSource == null"));
}

TEST_F(GameAudioManagerTest, AVoiceReportsItsEndOnceUnlessItIsReplaced) {
  // This callback must not run at all, because the next voice replaces it before it ends.
  m_audio->PlayVoice(VOICES, "short", Note("replaced"));
  m_audio->PlayVoice(VOICES, "long", [&] { m_audio->PlayVoice(VOICES, "short", Note("chained")); });
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("long"));
  StepSeconds(1.3);
  // The long voice ended after 1 s and its callback started the 0.5 s one, which ends at 1.5 s. At
  // 1.3 s nothing is recorded, at 1.7 s "chained" is.
  EXPECT_THAT(m_events, IsEmpty());
  StepSeconds(0.4);

  m_audio->PlayVoice(VOICES, "long", Note("stopped"));
  // Unlike a replacement, a stop does run the callback, and only once, even after the clip's own
  // length has passed.
  m_audio->StopVoice();
  StepSeconds(2);
  EXPECT_THAT(m_events, ElementsAre("chained", "stopped"));
}

TEST_F(GameAudioManagerTest, AVoiceThatCannotPlayEndsInTheNextFrame) {
  for (const auto& [sheet, cue] : {std::pair{"c9999_common", "short"}, std::pair{VOICES, "unknown"}}) {
    m_events.clear();
    m_audio->PlayVoice(sheet, cue, Note("end"));
    // The callback never runs inside PlayVoice, so a caller can finish its own work before the end
    // is reported.
    EXPECT_THAT(m_events, IsEmpty());
    StepFrames();
    EXPECT_THAT(m_events, ElementsAre("end"));
  }
}

TEST_F(GameAudioManagerTest, TheMeterReadsOnlyTheSheetThatIsSpeaking) {
  m_audio->AttachVoiceOutputAnalyzer();
  // The event takes the sheet and the cue in one string, parted by a comma.
  GameObject::Create("Clip")->AddComponent<EffectAudioEvent>()->CallAction("PlayVoice", "c0101_common,long");
  StepSeconds(0.2);
  // The meter shows the full TONE_LEVEL and not LEVEL, so the voice volume of 0.7 has no part in
  // it.
  EXPECT_NEAR(m_audio->GetPlayingVoiceMeter(VOICES), TONE_LEVEL, 0.02);
  EXPECT_EQ(m_audio->GetPlayingVoiceMeter("c0102_common"), 0);

  // Unbinding the pack ends the voice that plays from it and takes its sheet away.
  m_voicePack.onUnbind();
  EXPECT_FALSE(m_audio->IsPlayingVoice());
  EXPECT_FALSE(m_audio->AddCueSheet(VOICES));
}

TEST_F(GameAudioManagerTest, ABadPackReportsItsError) {
  EXPECT_THAT(BindPack("missing.cpk", {}).error, EndsWith(":[SE , c0101_common]"));
  // The file is found, but the sheet inside it lacks the name that its path calls for.
  EXPECT_EQ(BindPack("sound/voice/c0102_common.cpk", {MakeMusicSheet("other", 0.1)}).error, "Invalid : c0102_common");
}

TEST_F(GameAudioManagerTest, SoundWaitsWhileTheApplicationIsPaused) {
  m_audio->PlayBgm("one");
  m_audio->PlayVoice(VOICES, "long");
  FrameLoop::SetPaused(true);
  EXPECT_EQ(Listen(), 0);
  // A stop given during the pause must count: the long voice may not come back when sound resumes,
  // while the music does.
  m_audio->StopVoice();
  FrameLoop::SetPaused(false);
  m_audio->PlayVoice(VOICES, "short");
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("one", "short"));
}

TEST_F(GameAudioManagerTest, TheTitleStagePlaysFromTheShippedPackAndGivesWayToTheFullOne) {
  m_audio->PlayBgm("one");
  m_audio->InitForTitle(Note("first"));
  m_audio->InitForTitle(Note("second"));
  // Until the stage is ready an effect is refused, and a voice is reported as playing.
  EXPECT_FALSE(m_audio->PlaySe(SE::COM_OK));
  EXPECT_TRUE(m_audio->IsPlayingVoice());
  ASSERT_TRUE(StepUntil([&] { return m_audio->IsTitleInitialized(); }));
  // Both callers get their callback, in the order of their calls.
  EXPECT_THAT(m_events, ElementsAre("first", "second"));
  m_audio->PlaySe(SE::COM_TITLE_LOGO);
  m_audio->PlayVoice("voice_title", "CV_26_2017_1151");
  m_audio->PlayBgm(Bgm::BGM_32_0001_0011);
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("se_33_0010_0008", "cv_26_2017_1151", "bgm_32_0001_0011"));
  // These are real recordings with no known level, so the check is just that something is heard.
  EXPECT_GT(Listen(), 0.02);

  // The full set-up ends the title stage: its sounds stop and its sheets can't be added any more.
  m_audio->Init();
  EXPECT_FALSE(m_audio->IsTitleInitialized());
  EXPECT_FALSE(m_audio->AddCueSheet("voice_title"));
  EXPECT_FALSE(m_audio->PlaySe(SE::NONE));
  m_audio->PlaySe("SE_33_0010_0002");
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("se_33_0010_0002"));
}

class SeManagerTest : public GameAudioManagerTest {
 protected:
  // The base fixture has bound the packs and initialised the manager before this body runs, and
  // m_effects already exists.
  SeManagerTest() { m_effects->Setup(m_audio); }

  static constexpr SE LOOP = SE::MUSICAL_RESULT_COUNTUP;
  Ref<SeManager> m_effects = GameObject::Create("Scene")->AddComponent<SeManager>();
};

TEST_F(SeManagerTest, ACountedEffectPlaysOnceUntilItsLastHolderStops) {
  m_effects->PlaySeCount(LOOP);
  m_effects->PlaySeCount(LOOP);
  m_effects->StopSeCount(LOOP);
  // One of two holders has stopped. A second is longer than the 0.5 s beep, so the loop is really
  // being held, and as a single sound.
  StepSeconds(1);
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("se_33_0012_5002"));
  m_effects->StopSeCount(LOOP);
  EXPECT_THAT(Audio::PlayingCues(), IsEmpty());
}

TEST_F(SeManagerTest, CallbacksRunAtTheEndOrTheTimeLimitButNotAfterAStop) {
  // There is nothing to play for NONE, yet its callback still runs.
  m_effects->PlaySe(SE::NONE, Note("none"));
  m_effects->PlaySe(SE::COM_OK, Note("ended"));
  m_effects->PlaySe(LOOP, 1, Note("timed"));
  // The effect is held at its start for 1.2 s, so the 1 s limit of the looping one is reached
  // first. Resumed, it ends within the next 0.6 s, which gives the order "timed", "ended".
  m_effects->PauseSe(SE::COM_OK);
  StepSeconds(1.2);
  EXPECT_TRUE(m_effects->IsPauseSe(SE::COM_OK));
  m_effects->ResumeSe(SE::COM_OK);
  StepSeconds(0.6);

  m_effects->PlaySe(LOOP, Note("stopped"));
  // StopAll drops the callback, so "stopped" never appears.
  m_effects->StopAll();
  StepSeconds(1);
  EXPECT_THAT(m_events, ElementsAre("none", "timed", "ended"));
  EXPECT_THAT(Audio::PlayingCues(), IsEmpty());
}

TEST_F(GameAudioManagerTest, AnObjectsDirectorPlaysEachLoopOnceUntilItIsStopped) {
  using namespace ChibiChara::Sound;
  const auto object = GameObject::Create("Fountain");
  const auto container = object->AddComponent<ChibiCharaSoundContainer>();
  const ComponentField& names = *container->GetComponentType().FindField("m_SEContainer");
  // The field is filled by reflection, as loaded data would fill it. The spaces around the name
  // show that it is trimmed.
  ReadValue(names.type, names.in(*container), JsonArray{"", " SE_33_0012_5002 "});
  const auto director = object->AddComponent<ChibiCharaSoundDirector>();

  // Index 0 is an empty name, 1 is asked for twice and 2 is past the end, so a single loop may
  // sound.
  for (const int index : {0, 1, 1, 2}) director->PlayLoopSE(index);
  StepSeconds(1);
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("se_33_0012_5002"));
  director->StopLoopSE(1);
  StepFrames();
  EXPECT_THAT(Audio::PlayingCues(), IsEmpty());
  director->PlayLoopSE(1);
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("se_33_0012_5002"));
}

}  // namespace
}  // namespace tunora
