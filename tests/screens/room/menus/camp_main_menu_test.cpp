/*
 * Checks how an amount is written: 1000005 becomes 1,000,005 with its inner zeros kept, and -1
 * gives a word instead of digits.
 */
#include "screens/room/menus/camp_main_menu.h"
#include "engine/text/text.h"

namespace tunora {
namespace {

TEST(CampMainMenu, GroupsNumbersByThreeKeepingTheInnerZerosAndCallsNegativesAnError) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {1000005, "1,000,005"}, {-1, "error"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CampMainMenu::GetValueText(value), text) << value;
}

}  // namespace
}  // namespace tunora
