/*
 * Pins how Value2String writes an amount: commas part the digits in threes from the right, and a
 * negative one such as -300 reads "0".
 */
#include <gtest/gtest.h>

#include "screens/shop/song_purchase/music_shop_purchase_check.h"

namespace tunora {
namespace {

TEST(MusicShopPurchaseCheck, WritesFundsInGroupsOfThreeAndNothingBelowZero) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {1000000, "1,000,000"}, {-300, "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(MusicShopPurchaseCheck::Value2String(value), text) << value;
}

}  // namespace
}  // namespace tunora
