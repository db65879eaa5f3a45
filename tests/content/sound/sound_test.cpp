/*
 * Checks the sound tools from written score to finished chart and sound. ScoreTest parses small
 * scores from text, while SampleSoundTest reads the project's own songs and effects and holds the
 * charts derived from them to rules of playability. Sounds are judged by measuring their samples,
 * for example where a drum sets in or how often a voice opens the mouth.
 */
#include "content/tool/sound/chart.h"
#include "content/tool/sound/effect_synth.h"
#include "content/tool/sound/score_synth.h"
#include "content/tool/sound/voice_synth.h"
#include "content/tool/sources.h"
#include "tests/support/temp_folder.h"

namespace tunora::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The project's own sound sources.
class SampleSoundTest : public testing::Test {
 protected:
  Score Song(const std::string& path) {
    return Score::Parse(m_sources.ReadYaml(path), m_sources.ReadYaml("content/sound/patterns.yaml"));
  }

  // Members are set up in the order of declaration: the cache needs the folder and the sources
  // need the cache. Keeping the cache in a temporary folder leaves the project's tree alone.
  TempFolder m_folder;
  Cache m_cache{m_folder.Path()};
  Sources m_sources{TUNORA_SOURCE_DIR, {}, m_cache};
};

class ScoreTest : public testing::Test {
 protected:
  Score Parse(const std::string& sections, const std::string& form = "a") {
    const TempFolder root;
    std::filesystem::create_directories(root.Path() / "content");
    std::filesystem::create_directories(root.Path() / "src");
    std::ofstream(root.Path() / "content/a.yaml")
        << "bpm: 120\nband: {tune: {}, bass: {octave: 2}, drums: {}}\nform: [" << form << "]\nsections:\n"
        << sections;
    const Cache cache(root.Path() / "cache");
    return Score::Parse(Sources(root.Path(), {}, cache).ReadYaml("content/a.yaml"), Value::Map{{"walk", "1 5"}});
  }
};

TEST_F(ScoreTest, WritesOutPatternsOverTheChords) {
  const Score score =
      Parse("  a: {chords: C | Dm, tune: E5 - . F#5 | -, bass: walk}\n  b: {like: a, shift: 2, bass: ~}", "a, b");
  std::vector<std::string> notes;
  for (const ScoreNote& note : score.notes) notes.push_back(fmt::format("{}+{}:{}", note.step, note.length, note.key));
  // A bar has 16 steps and its entries share them equally. E5 and its dash last 2 * 4 = 8 steps,
  // the dot rests for 4, and F#5 starts at 12 and is held through the next bar: 4 + 16 = 20. The
  // bass plays root and fifth of each chord. Section b repeats the tune two semitones higher, 76
  // becoming 78, without the bass.
  EXPECT_THAT(notes,
              ElementsAre("0+8:36", "0+8:76", "8+8:43", "12+20:78", "16+8:38", "24+8:45", "32+8:78", "44+20:80"));
}

TEST_F(ScoreTest, FaultsNameTheirLine) {
  for (const char* section : {"{chords: H}", "{chords: C, tune: C5 D5 E5}", "{chords: C, tune: C}",
                              "{chords: C, drums: q}", "{chords: C, flute: C5}", "{like: a}"}) {
    EXPECT_THAT([&] { Parse(std::string("  a: ") + section); },
                testing::ThrowsMessage<SourceError>(HasSubstr("content/a.yaml:5")))
        << section;
  }
}

TEST_F(ScoreTest, ADrumIsHeardAtTheTimeOfItsStepAfterEncoding) {
  // At 120 beats a minute a bar lasts 2 seconds. The drum is on the third beat of the second bar,
  // so it is due at 2 + 2 * 0.5 = 3 seconds.
  const auto sound = RenderScore(Parse("  a: {chords: C | C, drums: . | . . s .}"), Ending::RingOut, 0.02f).ToSound();
  std::vector<float> stereo(sound->Length() * 2);
  ASSERT_TRUE(SoundReader(*sound).Read(0, stereo));
  const auto onset = std::ranges::find_if(stereo, [](float value) { return std::abs(value) > 0.05f; });
  // The samples of both channels alternate, hence the division by 2 before the one by the rate.
  EXPECT_NEAR(static_cast<double>(onset - stereo.begin()) / 2 / SAMPLE_RATE, 3, 0.008);
}

void ExpectPlayable(const Score& score, const Chart& chart) {
  for (const ChartNote& note : chart.notes) {
    SCOPED_TRACE(testing::Message() << "step " << note.step);
    EXPECT_NE(std::ranges::find(score.notes, note.step, &ScoreNote::step), score.notes.end()) << "nothing is heard";
    const int end = note.step + note.hold;
    EXPECT_LE(end, score.Steps());
    const bool isFlick = note.type != NoteType::Normal && note.type != NoteType::Special;
    int fingers = 1;
    for (const ChartNote& other : chart.notes) {
      if (&other == &note) continue;
      // The free steps between two notes, whichever comes first; it is negative when they overlap.
      // For a note over steps 8 to 10 and another at 12 this is max(12 - 10, 8 - 12) = 2.
      const int gap = std::max(other.step - end, note.step - other.step - other.hold);
      if (other.lane == note.lane) EXPECT_GE(score.Seconds(gap), 0.15);
      // A held flick needs room only towards notes that start with it or later, while one without
      // a hold needs it on both sides.
      if (isFlick && other.step >= note.step) EXPECT_GE(score.Seconds(gap), 0.3);
      if (isFlick && note.hold == 0) EXPECT_GE(score.Seconds(gap), 0.3);
      // Counts the notes that are down when this one starts, a hold that ends on that very step
      // included.
      fingers += other.step <= note.step && note.step <= other.step + other.hold;
    }
    EXPECT_LE(fingers, 2);

    if (note.type != NoteType::LeftSlide && note.type != NoteType::RightSlide) continue;
    const bool isRight = note.type == NoteType::RightSlide;
    // Takes the first match in list order, so the notes must be sorted by step for this to be the
    // next one in the neighbouring lane.
    const auto target = std::ranges::find_if(chart.notes, [&](const ChartNote& other) {
      return other.lane == note.lane + (isRight ? 1 : -1) && other.step + other.hold >= note.step;
    });
    ASSERT_NE(target, chart.notes.end());
    EXPECT_EQ(target->type, isRight ? NoteType::RightFlick : NoteType::LeftFlick);
  }
}

TEST_F(SampleSoundTest, EveryChartIsPlayableAndDenserThanTheOneBelow) {
  ASSERT_FALSE(m_sources.Files(".song.yaml").empty());
  for (const std::string& path : m_sources.Files(".song.yaml")) {
    const Score score = Song(path);
    int easierCombo = 0;
    for (const ChartDifficulty difficulty : EnumValues<ChartDifficulty>()) {
      SCOPED_TRACE(path + " " + EnumName(difficulty));
      const Chart chart = Chart::Derive(score, difficulty);
      ExpectPlayable(score, chart);
      // The exchange hands back the combo of the difficulty before and stores this one, so the
      // values of the enum must run from easy to hard.
      EXPECT_GT(chart.MaxCombo(), std::exchange(easierCombo, chart.MaxCombo()));
      EXPECT_EQ(std::ranges::count(chart.notes, NoteType::Special, &ChartNote::type), 1);
      if (difficulty == ChartDifficulty::Easy) continue;
      for (const NoteType type : EnumValues<NoteType>()) {
        EXPECT_GT(std::ranges::count(chart.notes, type, &ChartNote::type), 0) << EnumName(type);
      }
    }
  }
}

TEST_F(SampleSoundTest, TheTutorialChartKeepsClearOfTheTutorialsJumps) {
  const Score score = Song("content/songs/song_0004.song.yaml");
  const std::array<std::pair<double, double>, 4> segments = {{{3, 26}, {30, 49}, {63, 75}, {88, 120}}};
  std::array<int, 4> counts{};
  for (const ChartNote& note : Chart::Derive(score, ChartDifficulty::Easy).notes) {
    const auto segment = std::ranges::find_if(segments, [&](const auto& range) {
      return score.Seconds(note.step) >= range.first && score.Seconds(note.step + note.hold) <= range.second;
    });
    // This has to stop the test, because the end of segments would give an index past the last
    // count.
    ASSERT_NE(segment, segments.end()) << score.Seconds(note.step);
    ++counts[segment - segments.begin()];
  }
  EXPECT_THAT(counts, testing::Each(testing::Ge(6)));
}

TEST(ChartTest, IsWrittenByLaneInTwelfthsOfABeat) {
  const Chart chart{120, {{.step = 8, .hold = 2, .type = NoteType::RightSlide}, {.step = 12, .lane = 1}}};
  // A step is a quarter of a beat, so each becomes 3 twelfths: step 8 is written as 24 and a hold
  // of 2 as 6. A note without a hold gets the length 1, and empty lanes keep their heading.
  EXPECT_THAT(chart.Text(),
              testing::EndsWith("TRACK L1\n24 6 1 RightSlide\nTRACK L2\n36 1 2 Normal\nTRACK L3\nTRACK L4\n"));
  EXPECT_EQ(chart.MaxCombo(), 3);
}

TEST_F(SampleSoundTest, HitSoundsStartAtOnce) {
  for (const char* kind : {"best", "tap", "flick"}) {
    for (const int set : {1, 2, 3}) {
      const std::string name = fmt::format("{}_{}", kind, set);
      const Wave wave = RenderEffect(m_sources.ReadYaml("content/sound/effects.yaml")["effects"][name]["play"]);
      EXPECT_GT(RootMeanSquare(std::span(wave.values).first(ToSamples(0.003))), RootMeanSquare(wave.values)) << name;
    }
  }
}

TEST(VoiceSynthTest, OpensAMouthOnceForEachSyllable) {
  const auto sound = RenderVoice({}, "yaho! kimo na.").ToSound();
  int openings = 0;
  bool isOpen = false;
  for (int64_t sample = 0; sample < sound->Length(); sample += SAMPLE_RATE / 60) {
    // Only the change from closed to open counts, so the level must drop to 0.1 or below between
    // two syllables. The five are ya, ho, ki, mo and na.
    const bool wasOpen = std::exchange(isOpen, sound->LevelAt(sample) > 0.1f);
    openings += isOpen && !wasOpen;
  }
  EXPECT_EQ(openings, 5);
}

}  // namespace
}  // namespace tunora::content
