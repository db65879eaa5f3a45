/*
 * Checks the bonus text and the limit break band shown on a card, with tables of values at the
 * edges.
 */
#include "scenes/icons/card_marks.h"

#include <gtest/gtest.h>

namespace tunora {
namespace {

TEST(CardMarks, BonusesAreSignedAndPointsArePercentages) {
  using enum CardDTO::EEventBonusType;
  const std::tuple<CardDTO::EEventBonusType, float, const char*> cases[] = {
      {PtUp, 20, "+20%"}, {PtUp, 0, "+0%"}, {SpecialEvent, -2.5f, "-2.5%"}, {ItemAUp, 2, "+2"}, {ItemBUp, 0.2f, "0"}};
  // A percentage keeps its plus sign even at 0, whereas an item bonus of 0.2 is cut to a plain 0.
  for (const auto& [type, value, text] : cases) EXPECT_EQ(SceneCardIconSp::GetSpText(type, value), text);
}

TEST(CardMarks, LimitBreakRangesEndAtFiveAndNine) {
  using enum SceneCardLimitBreak::LimitBreakRange;
  for (const auto& [breaks, range] : {std::pair(0, NONE), {1, LOW}, {5, LOW}, {6, HIGH}, {9, HIGH}, {10, SSR_MAX}}) {
    EXPECT_EQ(SceneCardLimitBreak::GetLimitBreakRange(breaks), range) << breaks;
  }
}

}  // namespace
}  // namespace tunora
