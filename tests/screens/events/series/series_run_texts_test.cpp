/*
 * Checks the texts and bar positions shown during a series event run, through static methods that
 * need no screen object. The cases sit on the edges: rounding, a missing rank, a zero threshold, a
 * score one point short and a name in the wrong case.
 */
#include <gmock/gmock.h>

#include "screens/events/series/interval/music_interval_manager.h"
#include "screens/events/series/music_list/target_music_list_page.h"

namespace tunora {
namespace {

TEST(SeriesRunTextsTest, TheEventBonusShowsUpToTwoDecimalsAndAlwaysAnIntegerDigit) {
  const struct {
    float percent;
    // At most two decimals remain and trailing zeros go: 12.345 rounds to 12.35, while 100.004
    // rounds to 100.00 and is shown as 100.
    const char* shown;
  } cases[] = {{0, "0%"}, {0.5f, "0.5%"}, {15, "15%"}, {12.345f, "12.35%"}, {100.004f, "100%"}};
  for (const auto& bonus : cases) EXPECT_EQ(TargetMusicListPage::BonusText(bonus.percent), bonus.shown);
}

TEST(SeriesRunTextsTest, TheFooterNamesTheRankInItsColourAndNothingForNone) {
  EXPECT_EQ(TargetMusicListPage::RankText(MusicRanks::C), "<color=#23ffff>C</color>");
  EXPECT_EQ(TargetMusicListPage::RankText(MusicRanks::S), "<color=#e2a9ff>S</color>");
  EXPECT_EQ(TargetMusicListPage::RankText(MusicRanks::None), "");
  EXPECT_EQ(TargetMusicListPage::RankText(static_cast<MusicRanks>(9)), "");
}

TEST(SeriesRunTextsTest, TheRankMarksSitAlongTheBarEvenForThresholdsOfMillions) {
  // The results follow 15 + 500 * value / threshold: 500 of 1000 gives 15 + 250 = 265.
  EXPECT_EQ(MusicIntervalManager::MarkPosition(0, 1000), 15);
  EXPECT_EQ(MusicIntervalManager::MarkPosition(1000, 1000), 515);
  EXPECT_EQ(MusicIntervalManager::MarkPosition(500, 1000), 265);
  // Beyond 4,294,967 the product leaves 32 bits.
  EXPECT_EQ(MusicIntervalManager::MarkPosition(6'000'000, 12'000'000), 265);
  // A threshold of zero cannot be divided by, so the mark stays at the bar's start, 15.
  EXPECT_EQ(MusicIntervalManager::MarkPosition(5'000'000, 0), 15) << "no S threshold leaves the marks at the start";
}

TEST(SeriesRunTextsTest, TheHintTellsTheCThresholdUntilTheScoreReachesIt) {
  const std::vector<std::string> texts{"Reach {0:#,0}.", "Reached."};
  // The first text is filled with the threshold, not the score, and grouped by thousands. Reaching
  // the threshold exactly already selects the second text.
  EXPECT_EQ(MusicIntervalManager::DescriptionOf(texts, 145'999, 146'000), "Reach 146,000.");
  EXPECT_EQ(MusicIntervalManager::DescriptionOf(texts, 146'000, 146'000), "Reached.");
}

TEST(SeriesRunTextsTest, ADifficultyToggleIsKnownByItsNameAlone) {
  EXPECT_EQ(MusicIntervalManager::DifficultyOfToggle("Easy"), MusicDifficulties::Easy);
  EXPECT_EQ(MusicIntervalManager::DifficultyOfToggle("Expert"), MusicDifficulties::Expert);
  // Names are matched with their case, and whatever matches none gives Invalid.
  EXPECT_EQ(MusicIntervalManager::DifficultyOfToggle("expert"), MusicDifficulties::Invalid);
  EXPECT_EQ(MusicIntervalManager::DifficultyOfToggle(""), MusicDifficulties::Invalid);
}

}  // namespace
}  // namespace tunora
