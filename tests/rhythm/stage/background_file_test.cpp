/*
 * Checks how a background script's text becomes a list of timed lines, and which line is current
 * at a given moment. The first test reads one mixed text field by field. The second runs a table
 * of searches, each with its own text, time and starting index.
 */
#include "rhythm/stage/background_file.h"

#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using BackgroundTimeline = EngineTest;
using enum BackgroundData::BackgroundCommand;

TEST_F(BackgroundTimeline, ReadsEffectsAndPictures) {
  const BackgroundFile file = BackgroundFile::LoadFromText(
      "# comment\r\nBPM 120\r\n0 p_stay\n16 e_smash 1.5\n32 fade garden\nBPM 60\n40 curtain pier zoom_off\nx");
  const std::vector<BackgroundData>& lines = file.Datas();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(file.FirstShown(), 1);

  EXPECT_EQ(lines[2].Command, BGNAME);
  EXPECT_EQ(lines[2].EffectType, "e_smash");
  // Positions count quarter beats: 16 at BPM 120 is 4 beats, so 2 seconds.
  EXPECT_EQ(lines[2].Time, 2);
  EXPECT_EQ(lines[2].StartTime, 1.5f);

  EXPECT_EQ(lines[3].Command, BGFADE);
  EXPECT_EQ(lines[3].BgType, "garden");
  EXPECT_TRUE(lines[3].ZoomIn);
  // The latest BPM applies to the whole position, not just to the part after the change: 40 at BPM
  // 60 is 10 beats, so 10 seconds.
  EXPECT_EQ(lines[5].Time, 10);
  EXPECT_FALSE(lines[5].ZoomIn);

  EXPECT_EQ(lines[6].Time, 0);
  EXPECT_EQ(lines[6].EffectType, "");
  EXPECT_EQ(BackgroundFile::LoadFromText("BPM 120\n").FirstShown(), std::nullopt);
}

TEST_F(BackgroundTimeline, FindsTheEntryOfATime) {
  // The BPM line takes index 0, so a to d are 1 to 4, due at 0, 1, 2 and 2 seconds.
  constexpr char PLAIN[] = "BPM 60\n0 a\n4 b\n8 c\n8 d";
  const struct {
    const char* why;
    const char* text;
    float time;
    int start;
    int expected;
  } cases[] = {{"not yet due", PLAIN, 0.9f, 1, 1},
               {"just due", PLAIN, 1, 1, 2},
               {"the later of two at one time", PLAIN, 2, 1, 4},
               {"back after a rewind", PLAIN, 0.5f, 4, 1},
               {"never back at time 0", PLAIN, 0, 3, 3},
               {"never before the first line", "BPM 60\n4 a\n8 b", 0.5f, 2, 0},
               {"barred by IF", "BPM 60\n0 a\nIF\n4 b", 9, 1, 1},
               {"barred by a late BPM", "0 a\nBPM 60\n4 b", 9, 0, 0}};
  for (const auto& each : cases) {
    EXPECT_EQ(BackgroundFile::LoadFromText(each.text).Find(each.time, each.start), each.expected) << each.why;
  }
}

}  // namespace
}  // namespace tunora
