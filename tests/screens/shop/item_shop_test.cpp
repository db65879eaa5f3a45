/*
 * Checks the static helpers behind the item shop's number dialog and its list entries: capping a
 * count by holdings, limit and funds, reading a typed count, and choosing the reset text. They are
 * called directly with plain values, so no dialog or engine is set up.
 */
#include <gtest/gtest.h>

#include "screens/shop/items/item_shop_dialogs.h"
#include "screens/shop/items/item_shop_manager.h"

namespace tunora {
namespace {

using Count = ItemShopNumberSelect::Count;

// The room left is (holdingMax - held) / gain, rounded down: with 9980 held, 5 a purchase and a
// maximum of 9999 it is 19 / 5 = 3. The flag tells that the count asked for reached that room.
// Being cut by the limit alone does not set it, as 99 asked with a limit of 5 shows.
TEST(ItemShopNumberSelect, KeepsTheCountWithinTheHoldingMaximumAndTheLimit) {
  struct Case {
    int asked, held, gain, holdingMax, limit;
    Count kept;
  };
  const Case cases[] = {
      // 5 + 3 fits in 10, 5 + 6 does not.
      {3, 5, 3, 10, 9, {1, true}},
      // Exactly at the maximum is kept, and says so.
      {5, 0, 2, 10, 9, {5, true}},
      {2, 0, 2, 10, 9, {2, false}},
      // The limit, once the holding maximum has had its say.
      {99, 9980, 5, 9999, 5, {3, true}},
      {99, 0, 5, 9999, 5, {5, false}},
      // Nothing fits, or nothing may be bought.
      {1, 10, 1, 10, 9, {0, true}},
      {4, 0, 1, 99999999, 0, {0, false}},
      {0, 0, 1, 10, 9, {0, false}},
      {-3, 0, 1, 10, 9, {0, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemShopNumberSelect::KeepCount(c.asked, c.held, c.gain, c.holdingMax, c.limit), c.kept)
        << c.asked << " asked, " << c.held << " held";
  }
}

TEST(ItemShopNumberSelect, CoinsAndGoldBuyNoMoreThanTheyPayForNorThanRemain) {
  // 1000 / 300 is rounded down to 3, while 100000 would pay for 333 and is cut to the 9 that
  // remain. A price of 0 allows none.
  EXPECT_EQ(ItemShopNumberSelect::LimitByFunds(1000, 300, 9), 3);
  EXPECT_EQ(ItemShopNumberSelect::LimitByFunds(100000, 300, 9), 9);
  EXPECT_EQ(ItemShopNumberSelect::LimitByFunds(200, 300, 9), 0);
  EXPECT_EQ(ItemShopNumberSelect::LimitByFunds(1000, 0, 9), 0);
}

TEST(ItemShopNumberSelect, ReadsTheNumberKeysAndTakesOneForAnythingElse) {
  // The whole text must be a number, so "3x" counts as 1 and not 3. Negative numbers pass through
  // here; KeepCount is what turns them into 0.
  const std::pair<const char*, int> cases[] = {{"99", 99}, {"0", 0}, {"-2", -2}, {"", 1}, {"abc", 1}, {"3x", 1}};
  for (const auto& [text, count] : cases) EXPECT_EQ(ItemShopNumberSelect::ParseCount(text), count) << text;
}

TEST(ItemShopNode, ResetTextsAreLookedUpByLimitTypeWithinTheList) {
  const std::vector<std::string> texts{"never", "daily", "weekly", "monthly"};
  using LIMIT_TYPE = ShopProductMasterDTO::LIMIT_TYPE;
  EXPECT_EQ(ItemShopNode::ResetText(texts, LIMIT_TYPE::NONE), "never");
  EXPECT_EQ(ItemShopNode::ResetText(texts, LIMIT_TYPE::MONTH), "monthly");
  // The type serves as an index into the texts, so values past either end, or an empty list, must
  // give an empty text.
  EXPECT_EQ(ItemShopNode::ResetText(texts, static_cast<LIMIT_TYPE>(7)), "");
  EXPECT_EQ(ItemShopNode::ResetText(texts, static_cast<LIMIT_TYPE>(-1)), "");
  EXPECT_EQ(ItemShopNode::ResetText({}, LIMIT_TYPE::DAY), "");
}

}  // namespace
}  // namespace tunora
