/*
 * Checks two pure helpers of the parade: the order of card positions around the shown one, and the
 * choice of an effect by days run.
 */
#include <gtest/gtest.h>

#include "screens/song_select/parade/music_select_parade.h"
#include "screens/song_select/parade/parade_music_list.h"

namespace tunora {
namespace {

TEST(ParadeMusicList, SurroundsTheShownCardOnBothSides) {
  // Positions run from the shown card 0 to the right, then from the far left back to -1. An even
  // count puts the extra card on the right.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {}}, {1, {0}}, {2, {0, 1}}, {3, {0, 1, -1}}, {4, {0, 1, 2, -1}}, {5, {0, 1, 2, -2, -1}},
  };
  for (const auto& [count, slots] : cases) EXPECT_EQ(ParadeMusicList::PositionIndexTable(count), slots) << count;
}

TEST(MusicSelectParade, ChoosesTheEffectOfTheFirstDayThresholdNotYetReached) {
  struct Case {
    std::vector<int> days;
    int64_t daysRun;
    size_t index;
  };
  // A threshold counts as reached on its own day, so day 1 of {1, 3} gives 1. With none left, or
  // none at all, the last of the 3 effects is taken.
  const Case cases[] = {
      {{1, 3}, 0, 0}, {{1, 3}, 1, 1}, {{1, 3}, 2, 1}, {{1, 3}, 3, 2}, {{1, 3}, 400, 2}, {{}, 5, 2},
  };
  for (const auto& [days, daysRun, index] : cases) {
    EXPECT_EQ(MusicSelectParade::EffectIndex(days, 3, daysRun), index) << daysRun;
  }
}

}  // namespace
}  // namespace tunora
