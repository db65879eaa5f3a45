/*
 * Checks how the profile page words the last login, comparing each result with the localized text
 * for the same code and count. The engine fixture is used under another name, and a fixed current
 * time keeps the cases independent of the clock.
 */
#include "foundation/localization/localization_manager.h"
#include "screens/player/profile/profile_page.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using LastLoginTest = EngineTest;

// A negative count asks for a text without a number in it, such as the one for being online.
std::string Text(const char* code, int count = -1) {
  return count < 0 ? LocalizationManager::GetText(code) : LocalizationManager::GetText(code, count);
}

TEST_F(LastLoginTest, CountsMinutesHoursAndThenCalendarDays) {
  const DateTime now = DateTime::Local(2026, 12, 29, 9, 30);
  // From 9:30, 34 hours back is 23:30 two dates earlier, so it counts as two days although less
  // than 48 hours have passed. One minute before midnight on the 26th is three dates back, and on
  // the 25th it gets the general text.
  const std::pair<DateTime, std::string> cases[] = {
      {now.AddSeconds(5), Text("common/online")},  // the device's clock is behind
      {now.AddSeconds(-(9 * 60 + 59)), Text("common/online")},
      {now.AddMinutes(-10), Text("common/minutes", 10)},
      {now.AddMinutes(-59), Text("common/minutes", 59)},
      {now.AddMinutes(-60), Text("common/hours", 1)},
      {now.AddMinutes(-(23 * 60 + 59)), Text("common/hours", 23)},
      // 24 h 10 min ago crosses one midnight.
      {now.AddMinutes(-(24 * 60 + 10)), Text("common/days", 1)},
      // 34 hours ago crosses two.
      {now.AddHours(-34), Text("common/days", 2)},
      {DateTime::Local(2026, 12, 26, 23, 59), Text("common/days", 3)},
      {DateTime::Local(2026, 12, 25, 23, 59), Text("common/after_three_days")},
  };
  for (const auto& [seen, text] : cases) EXPECT_EQ(LastLoginTimes(seen, now), text) << seen.ToString();
}

}  // namespace
}  // namespace tunora
