/*
 * Checks two display rules of the event ranking tabs: the font size for a place and the text for a
 * friend's last login. Both are static methods of their arguments, and the current time is passed
 * in, so the results don't depend on the clock.
 */
#include <gmock/gmock.h>

#include "foundation/localization/localization_manager.h"
#include "screens/events/common/event_friend_character_ranking.h"
#include "screens/events/special/event_special_ranking_manager.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

TEST(EventSpecialRankingNode, HigherPlacesAreDrawnLarger) {
  // Places 1 to 99 get size 60, 100 to 9999 get 40 and later ones 26. Zero and negative places
  // also get the smallest size.
  const struct {
    int rank;
    int size;
  } cases[] = {{1, 60}, {99, 60}, {100, 40}, {9999, 40}, {10000, 26}, {0, 26}, {-1, 26}};
  for (const auto& c : cases) EXPECT_EQ(EventSpecialRankingNode::RankFontSize(c.rank), c.size) << c.rank;
}

TEST(EventFriendCharacterRankingNode, LastSeenIsOnlineThenMinutesHoursAndUpToTwoCalendarDays) {
  const DateTime now = DateTime::Local(2027, 3, 20, 12, 0);
  const struct {
    DateTime login;
    std::string shown;
  } cases[] = {
      {now.AddMinutes(5), GetText("common/online")},  // later than now
      {now.AddMinutes(-9), GetText("common/online")},
      {now.AddMinutes(-10), GetText("common/minutes", 10)},
      {now.AddSeconds(-(60 * 60 - 1)), GetText("common/minutes", 59)},
      {now.AddHours(-1), GetText("common/hours", 1)},
      {now.AddMinutes(-(23 * 60 + 59)), GetText("common/hours", 23)},
      // Counted by calendar dates: 30 hours back is the day before.
      {now.AddHours(-30), GetText("common/days", 1)},
      {DateTime::Local(2027, 3, 18, 23, 0), GetText("common/days", 2)},
      {DateTime::Local(2027, 3, 17, 23, 0), GetText("common/after_three_days")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EventFriendCharacterRankingNode::LoginTimeText(c.login, now), c.shown) << c.login.ToString();
  }
}

}  // namespace
}  // namespace tunora
