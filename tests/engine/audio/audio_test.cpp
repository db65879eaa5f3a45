#include "engine/audio/audio.h"

#include <random>

#include "engine/audio/audio_source.h"
#include "engine/audio/device_clock.h"
#include "engine/audio/sound_binder.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_sounds.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
 protected:
  Ref<AudioSource> SourceOf(std::shared_ptr<const Sound> sound) {
    WriteSoundPack(m_folder.Path() / "a.cpk", {{"sheet", {{7, "cue", std::move(sound)}}}});
    const auto request = m_binder.RequestBind(m_folder.Path() / "a.cpk");
    EXPECT_TRUE(StepUntil([&] { return request->isDone; }));
    EXPECT_TRUE(CueSheets::Add("sheet", m_binder));
    const Ref<AudioSource> source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->SetCueSheet("sheet");
    source->SetCueName("cue");
    return source;
  }

  /// The level of the next fifth of a second, once any change of volume has settled.
  static float Listen() {
    AudioTap tap;
    StepFrames();
    tap.TakeSamples();
    StepSeconds(0.2);
    return tap.TakeLevel();
  }

  TempFolder m_folder;
  SoundBinder m_binder;
};

TEST_F(AudioTest, PlaybacksAddUpAtTheSourcesVolumeAndEndWithIt) {
  const auto source = SourceOf(MakeTone(3));
  source->SetVolume(0.5f);
  const Playback first = source->Play();
  source->Play(7);
  EXPECT_NEAR(Listen(), TONE_LEVEL, 0.02);
  first.Stop();
  EXPECT_NEAR(Listen(), TONE_LEVEL / 2, 0.01);
  EXPECT_EQ(source->Status(), PlaybackStatus::Playing);
  EXPECT_THAT(Audio::PlayingCues(), ElementsAre("cue"));
  source->Owner().DestroyImmediate();
  EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioTest, ThePositionFollowsSteppedTimeThroughPauseAndSeekAndHoldsAtTheEnd) {
  const auto source = SourceOf(MakeTone(3));
  source->Play();
  StepSeconds(1);
  EXPECT_EQ(source->TimeMilliseconds(), 1000);

  source->SetPaused(true);
  source->Stop();
  source->SetStartTime(2345);
  source->Play();
  EXPECT_EQ(Listen(), 0);
  EXPECT_EQ(source->Status(), PlaybackStatus::Playing);
  EXPECT_EQ(source->TimeMilliseconds(), 2345);

  source->SetPaused(false);
  StepSeconds(2);
  EXPECT_EQ(source->Status(), PlaybackStatus::Ended);
  EXPECT_EQ(source->TimeMilliseconds(), 3000);
}

TEST_F(AudioTest, WhatIsHeardAfterASeekOrALoopIsWhatThePositionSays) {
  const auto source = SourceOf(MakeTone(6, 5));
  source->SetLoop(true);
  source->SetStartTime(4900);
  source->Play();
  AudioTap tap;
  StepSeconds(6.5);
  const std::vector<float> samples = tap.TakeSamples();
  const auto onsetAfter = [&](int seconds) {
    const auto onset = std::find_if(samples.begin() + seconds * SAMPLE_RATE * 2, samples.end(),
                                    [](float value) { return std::abs(value) > 0.2f; });
    return static_cast<double>(onset - samples.begin()) / 2 / SAMPLE_RATE;
  };
  EXPECT_NEAR(onsetAfter(0), 0.1, 0.002);
  EXPECT_NEAR(onsetAfter(2), 6.1, 0.002);
}

TEST_F(AudioTest, TheLevelFollowsTheSoundWhateverTheVolume) {
  const auto source = SourceOf(MakeTone(1, 0.5));
  source->SetVolume(0);
  source->Play();
  StepSeconds(0.3);
  EXPECT_LT(source->Level(), 0.01);
  StepSeconds(0.4);
  EXPECT_NEAR(source->Level(), TONE_LEVEL, 0.02);
  StepSeconds(0.4);
  EXPECT_EQ(source->Level(), 0);
}

TEST_F(AudioTest, TheOldestEffectGivesWayWhenTooManyPlay) {
  const auto source = SourceOf(MakeTone(1));
  Audio::Configure({.maxPlaybacks = 2});
  const std::array playbacks = {source->Play(), source->Play(), source->Play()};
  EXPECT_FALSE(playbacks[0].IsPlaying());
  EXPECT_TRUE(playbacks[1].IsPlaying());
}

TEST_F(AudioTest, ATruncatedSoundEndsWithAnError) {
  const auto whole = MakeTone(3);
  for (const size_t size : {size_t{0}, size_t{40}, whole->Ogg().size() - 1500}) {
    const Playback playback =
        SourceOf(std::make_shared<Sound>(std::string(whole->Ogg().substr(0, size)), whole->Length()))->Play();
    const AudioTap tap;
    EXPECT_TRUE(StepUntil([&] { return playback.Status() == PlaybackStatus::Ended; }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be decoded"))) << size;
  }
}

TEST_F(AudioTest, ADeviceDrivesThePositionInRealTime) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto source = SourceOf(MakeTone(0.2));
  AudioTap tap;
  ASSERT_TRUE(Audio::OpenDevice());
  source->Play();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int64_t last = 0; source->Status() == PlaybackStatus::Playing; last = source->TimeMilliseconds()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    StepFrames();
    ASSERT_GE(source->TimeMilliseconds(), last);
  }
  EXPECT_EQ(source->TimeMilliseconds(), 200);
  EXPECT_GT(std::ranges::max(tap.TakeSamples()), 0.4);
}

TEST_F(AudioTest, WithoutADeviceTheClockStillRuns) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(Audio::OpenDevice());
  const Playback playback = SourceOf(MakeTone(1))->Play();
  StepSeconds(0.5);
  EXPECT_EQ(playback.TimeMilliseconds(), 500);
}

TEST(SoundPackTest, SharesSoundsAndRefusesADamagedFile) {
  const auto tone = MakeTone(0.5);
  const std::string file = SoundPack{.sheets = {{"a", {{1, "x", tone}}}, {"b", {{2, "y", tone, true}}}}}.Serialize();
  const SoundPack pack = SoundPack::Parse(file);
  EXPECT_EQ(pack.sheets[0].Find(1)->sound, pack.sheets[1].Find("y")->sound);
  EXPECT_TRUE(pack.sheets[1].Find(2)->loops);

  std::string altered = file;
  altered.back() ^= 1;
  for (const std::string& bad : {altered, file.substr(0, file.size() - 1), file.substr(0, 20), std::string()}) {
    EXPECT_THROW(SoundPack::Parse(bad), SoundPackError);
  }
}

// Its sounds stay on the file, which is mapped: what a pack read this way plays must not change when a download puts a
// new file in its place or takes it away, and what cannot be read is refused as from bytes.
TEST(SoundPackTest, ReadFromAFileKeepsWhatItHeldAndRefusesWhatCannotBeRead) {
  const TempFolder folder;
  const std::filesystem::path path = folder.Path() / "a.cpk";
  const auto tone = MakeTone(0.5);
  WriteSoundPack(path, {{"a", {{1, "x", tone}}}, {"b", {{2, "y", tone}}}});
  const SoundPack pack = SoundPack::Read(path);
  WriteSoundPack(path, {{"a", {{1, "x", MakeTone(0.2)}}}});
  std::filesystem::remove(path);

  const std::shared_ptr<const Sound>& sound = pack.sheets[0].Find(1)->sound;
  EXPECT_EQ(sound, pack.sheets[1].Find("y")->sound);
  EXPECT_EQ(sound->Ogg(), tone->Ogg());
  std::vector<float> stereo(2 * SAMPLE_RATE / 10);
  SoundReader reader(*sound);
  EXPECT_TRUE(reader.Read(SAMPLE_RATE / 10, stereo));
  EXPECT_NEAR(RootMeanSquare(stereo), TONE_LEVEL, 0.02);

  EXPECT_THROW(SoundPack::Read(path), std::system_error);
  const std::string file = SoundPack{.sheets = {{"a", {{1, "x", tone}}}}}.Serialize();
  for (const std::string& bad : {file.substr(0, file.size() - 1), std::string()}) {
    WriteFileAtomically(path, AsBytes(bad));
    EXPECT_THROW(SoundPack::Read(path), SoundPackError);
  }
}

TEST(DeviceClockTest, RunsEvenlyBetweenJitteryRequestsAndStopsWhenTheyDo) {
  constexpr int BUFFER = 512;
  constexpr int LATENCY = 2 * BUFFER;
  DeviceClock clock(LATENCY);
  int64_t mixed = 0;
  for (int millisecond = 0; millisecond < 2000; ++millisecond) {
    const double now = millisecond / 1000.0;
    const double lateness = mixed / BUFFER % 2 * 0.008;
    if (now >= static_cast<double>(mixed) / SAMPLE_RATE + lateness) {
      clock.OnRequest(now, mixed, mixed + BUFFER);
      mixed += BUFFER;
    }
    const double heard = static_cast<double>(clock.Heard(now) + LATENCY) / SAMPLE_RATE;
    // The requests come 4.5 ms late on average.
    if (millisecond > 1500) ASSERT_NEAR(heard, now - 0.0045, 0.001);
  }
  EXPECT_EQ(clock.Heard(5), mixed);
  clock.OnRequest(5, mixed, mixed + BUFFER);
  EXPECT_EQ(clock.Heard(5), mixed);
}

TEST(DeviceClockTest, KeepsPaceWithADeviceWhoseClockRunsFast) {
  constexpr int BUFFER = 512;
  constexpr int LATENCY = 2 * BUFFER;
  constexpr double PACE = 1.03;
  DeviceClock clock(LATENCY);
  int64_t mixed = 0;
  for (int millisecond = 0; millisecond < 3000; ++millisecond) {
    const double now = millisecond / 1000.0;
    const double lateness = mixed / BUFFER % 2 * 0.004;
    if (now >= static_cast<double>(mixed) / (SAMPLE_RATE * PACE) + lateness) {
      clock.OnRequest(now, mixed, mixed + BUFFER);
      mixed += BUFFER;
    }
    // The requests come 2.5 ms late on average, on a clock that runs 3% fast.
    const double heard = static_cast<double>(clock.Heard(now) + LATENCY) / (SAMPLE_RATE * PACE);
    if (millisecond > 1500) ASSERT_NEAR(heard, now - 0.0025, 0.001) << millisecond;
  }
}

TEST(DeviceClockTest, AfterADropOutKeepsThePaceOfADeviceWhoseClockRunsFast) {
  constexpr int BUFFER = 512;
  constexpr int LATENCY = 2 * BUFFER;
  constexpr double PACE = 1.03;
  constexpr double GAP = 0.1;
  DeviceClock clock(LATENCY);
  int64_t mixed = 0;
  for (int millisecond = 0; millisecond < 3000; ++millisecond) {
    const double now = millisecond / 1000.0;
    // From two seconds on, the device is silent for a moment and then goes on where it was.
    const double resumed = static_cast<double>(mixed) / (SAMPLE_RATE * PACE) + (mixed >= 2 * SAMPLE_RATE ? GAP : 0);
    if (now >= resumed) {
      clock.OnRequest(now, mixed, mixed + BUFFER);
      mixed += BUFFER;
    }
    const double heard = static_cast<double>(clock.Heard(now) + LATENCY) / (SAMPLE_RATE * PACE);
    // The requests come on whole milliseconds, 0.5 ms late on average.
    const double expected = now - 0.0005 - (now >= 2 / PACE + GAP ? GAP : 0);
    // Through the silence the position holds, and it has caught up 50 ms after the device is back.
    const bool isAroundTheGap = now > 2 / PACE - 0.02 && now < 2 / PACE + GAP + 0.05;
    if (millisecond > 1500 && !isAroundTheGap) ASSERT_NEAR(heard, expected, 0.001) << millisecond;
  }
}

// A sound card asks for a period each time one has been played, by its own crystal; the thread that answers may wake
// late, but never early, and then answers the periods that fell due at once.
TEST(DeviceClockTest, OnASteadyDeviceRunsStraightAndNeverAheadOfWhatWasTaken) {
  constexpr int PERIOD = 512;
  constexpr int LATENCY = 2 * PERIOD;
  constexpr double FRAME = 1.0 / 60;
  const struct {
    const char* name;
    double mostLateness;
    /// One request in so many wakes this much later again, as on a busy machine.
    int stallEvery;
    double stall;
  } cases[] = {{"steady", 0, 0, 0}, {"jittery", 0.003, 0, 0}, {"stalling", 0.001, 50, 0.025}};
  for (const auto& device : cases) {
    SCOPED_TRACE(device.name);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lateness(0, device.mostLateness);
    DeviceClock clock(LATENCY);
    int64_t taken = 0;
    int requests = 0;
    double awake = 0;
    std::vector<std::pair<double, double>> points;
    for (double now = 0.0003; now < 4; now += FRAME) {
      // Every request whose thread is awake by this frame.
      while (awake <= now) {
        clock.OnRequest(awake, taken, taken + PERIOD);
        taken += PERIOD;
        ++requests;
        const double due = static_cast<double>(taken) / SAMPLE_RATE;
        const bool stalls = device.stallEvery > 0 && requests % device.stallEvery == 0;
        awake = std::max(awake, due + lateness(random) + (stalls ? device.stall : 0));
      }
      const int64_t heard = clock.Heard(now);
      ASSERT_LE(heard - taken, PERIOD) << now;
      if (now > 1) points.emplace_back(now, static_cast<double>(heard) / SAMPLE_RATE);
    }
    // The straight line through them all, by least squares.
    double meanTime = 0, meanHeard = 0;
    for (const auto& [time, heard] : points)
      meanTime += time / std::ssize(points), meanHeard += heard / std::ssize(points);
    double covariance = 0, variance = 0;
    for (const auto& [time, heard] : points) {
      covariance += (time - meanTime) * (heard - meanHeard), variance += (time - meanTime) * (time - meanTime);
    }
    const double pace = covariance / variance;
    EXPECT_NEAR(pace, 1, 0.001);
    std::vector<double> distances;
    for (const auto& [time, heard] : points)
      distances.push_back(std::abs(heard - meanHeard - pace * (time - meanTime)));
    std::ranges::sort(distances);
    EXPECT_LE(distances[distances.size() * 99 / 100], 0.001);
    // What is heard trails the requests by the latency, and by little more.
    EXPECT_NEAR(meanHeard, meanTime - static_cast<double>(LATENCY) / SAMPLE_RATE, 0.004);
  }
}

// A device without a crystal of its own, such as SDL's dummy one, sleeps a while after each request, and what it takes
// in is then all that has been heard: a late wake-up is never made up, and more work on the machine slows its pace. A
// straighter clock would drift off that.
TEST(DeviceClockTest, FollowsADeviceThatNeverMakesUpALateRequestAndSlowsDown) {
  constexpr int BUFFER = 512;
  constexpr int LATENCY = 2 * BUFFER;
  DeviceClock clock(LATENCY);
  int64_t mixed = 0;
  int requests = 0;
  double asked = 0;
  double lastAsked = 0;
  int64_t lastHeard = 0;
  for (int tenth = 0; tenth < 80'000; ++tenth) {
    const double now = tenth / 10'000.0;
    if (now >= asked) {
      clock.OnRequest(now, mixed, mixed + BUFFER);
      lastAsked = now;
      mixed += BUFFER;
      const double lateness = requests % 10 == 3 ? 0.003 : requests % 4 == 1 ? 0.0008 : 0.0001;
      asked = now + 0.011 + lateness + (now >= 3 ? 0.00006 : 0);
      ++requests;
    }
    const int64_t heard = clock.Heard(now);
    ASSERT_GE(heard, lastHeard);
    lastHeard = heard;
    // What the device has taken in, at its pace between its last request and the next.
    const double taken = static_cast<double>(mixed - BUFFER - LATENCY) / SAMPLE_RATE +
                         (now - lastAsked) * BUFFER / SAMPLE_RATE / (asked - lastAsked);
    if (now > 1.5) ASSERT_NEAR(static_cast<double>(heard) / SAMPLE_RATE, taken, 0.0025) << now;
  }
}

}  // namespace
}  // namespace engine
