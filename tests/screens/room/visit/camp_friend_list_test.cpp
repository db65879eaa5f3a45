/*
 * Checks the two texts that a friend's entry derives from a past time and the current one. Both
 * calls are handed the current time, so the results don't hang on the clock. The login text climbs
 * from online through minutes and hours to days, while the friendship text knows only today and a
 * number of days.
 */
#include "screens/room/visit/camp_friend_list.h"
#include "engine/format/date_time.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"

namespace tunora {
namespace {

TEST(CampFriendNode, TellsTheLastLoginByItsAgeAndAFriendshipUnderADayAsTodaysEvenOverMidnight) {
  using LocalizationManager::GetText;
  const DateTime now = DateTime::Local(2026, 5, 10, 1, 30);
  struct Case {
    DateTime time;
    std::string login;
    std::string friendship;
  };
  const Case cases[] = {
      {now.AddMinutes(-9), GetText("common/online"), GetText("common/today")},
      {now.AddMinutes(-59), GetText("common/minutes", 59), GetText("common/today")},
      // Three hours back is the day before, which makes no day of friendship.
      {now.AddHours(-3), GetText("common/hours", 3), GetText("common/today")},
      {now.AddHours(-23), GetText("common/hours", 23), GetText("common/today")},
      {DateTime::Local(2026, 5, 9, 1, 0), GetText("common/days", 1), GetText("common/days", 1)},
      // 30 hours, two calendar days on.
      {DateTime::Local(2026, 5, 8, 19, 30), GetText("common/days", 2), GetText("common/days", 2)},
      {DateTime::Local(2026, 5, 6, 23, 0), GetText("common/after_three_days"), GetText("common/days", 4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CampFriendNode::LoginTime(c.time, now), c.login) << c.time.ToString();
    EXPECT_EQ(CampFriendNode::FriendTime(c.time, now), c.friendship) << c.time.ToString();
  }
  // From 24 hours on, both texts count midnights, not spans of 24 hours: 6 to 9 May gives 3 here
  // after 84 hours, while 6 May 23:00 in the table crosses four midnights in 74.5 hours.
  EXPECT_EQ(CampFriendNode::LoginTime(DateTime::Local(2026, 5, 6, 10, 0), DateTime::Local(2026, 5, 9, 22, 0)),
            GetText("common/days", 3))
      << "three days and twelve hours";
  EXPECT_EQ(CampFriendNode::FriendTime(DateTime::Local(2026, 5, 8, 23, 0), DateTime::Local(2026, 5, 9, 23, 30)),
            GetText("common/days", 1));
}

}  // namespace
}  // namespace tunora
