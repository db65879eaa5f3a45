/*
 * Covers the parts of the friend screens that work without a scene: the wording of login and
 * friendship times, the check of a typed player id, the sorting of friend lists and the keys under
 * which a sort is saved. Times are compared with a fixed moment passed in as an argument, so the
 * results don't depend on the clock. The sorting tests build small friend records and compare only
 * their display codes.
 */
#include <gtest/gtest.h>

#include "foundation/localization/localization_manager.h"
#include "records/friend/friend_dto.h"
#include "screens/player/friend/friend_dialog.h"
#include "screens/player/friend/friend_node.h"
#include "screens/player/friend/friend_sort.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Sort = FriendSort::Sort;

TEST(FriendTimeText, SaysOnlineMinutesHoursAndThenCalendarDays) {
  const DateTime now = DateTime::Local(2026, 5, 10, 9, 30);
  struct Case {
    DateTime time;
    std::string shown;
  };
  // Below one day the elapsed time decides, after that the number of midnights passed. 9 May 00:10
  // is over 33 hours back but one date away, and 7 May 23:00 is under 60 hours back but three
  // dates away. The fourth date switches to the general text.
  const Case cases[] = {
      {now.AddMinutes(5), GetText("common/online")},  // later than now
      {now.AddMinutes(-5), GetText("common/online")},
      {now.AddMinutes(-10), GetText("common/minutes", 10)},
      {now.AddMinutes(-59), GetText("common/minutes", 59)},
      {now.AddMinutes(-(23 * 60 + 59)), GetText("common/hours", 23)},
      // More than a day, and the day before: one calendar day, whatever the hour.
      {DateTime::Local(2026, 5, 9, 0, 10), GetText("common/days", 1)},
      {DateTime::Local(2026, 5, 7, 23, 0), GetText("common/days", 3)},
      {DateTime::Local(2026, 5, 6, 23, 0), GetText("common/after_three_days")},
  };
  for (const Case& c : cases) EXPECT_EQ(FriendTimeText::LoginTime(c.time, now), c.shown) << c.time.ToString();

  // Nine hours before 9:30 is 00:30 on the same date, so it is still today. A time in the future
  // reads as today too, instead of giving a negative count.
  EXPECT_EQ(FriendTimeText::FriendTime(now.AddHours(-9), now), GetText("common/today"));
  EXPECT_EQ(FriendTimeText::FriendTime(now.AddDays(2), now), GetText("common/today"));
  EXPECT_EQ(FriendTimeText::FriendTime(now.AddDays(-120), now), GetText("common/days", 120)) << "no upper cut";
}

TEST(FriendDialog, AnIdToSearchForIsEightAsciiLettersAndDigits) {
  EXPECT_TRUE(FriendDialog::Searchcheck("12345678"));
  EXPECT_TRUE(FriendDialog::Searchcheck("ab12CD34"));
  // The four with a hyphen, an underscore, a space or full-width digits have the right number of
  // characters, so they fail on the kind of character alone. The full-width digits look like
  // numbers but aren't ASCII.
  for (const char* refused : {"", "1234567", "1234-567", "1234_678", "1234 678", "１２３４５６７８"}) {
    EXPECT_FALSE(FriendDialog::Searchcheck(refused)) << refused;
  }
}

class FriendSortTest : public testing::Test {
 protected:
  Shared<FriendDTO> Player(const std::string& code, int rank, int64_t activeAt, int64_t sentAt) {
    FriendVO vo{.display_code = code, .name = code};
    vo.rank = rank;
    vo.last_actived_at = activeAt;
    vo.send_at = sentAt;
    // The reply follows the request by the same 10 for every player, so sorting by either time
    // gives the same order.
    vo.replied_at = sentAt + 10;
    return MakeShared<FriendDTO>(MakeShared<FriendVO>(vo), masters);
  }
  static std::vector<std::string> Codes(const std::vector<Shared<FriendDTO>>& players) {
    std::vector<std::string> codes;
    for (const auto& player : players) codes.push_back(player->DisplayCode());
    return codes;
  }

  FakeMasters masters;
};

TEST_F(FriendSortTest, EachKindSortsBothWaysAndLeavesTheGivenListAsItWas) {
  // Given as b, a, c, an order that none of the sorts by rank, login or time below produces, so a
  // sort that did nothing would be noticed.
  const std::vector players{Player("b", 50, 2000, 100), Player("a", 1, 3000, 300), Player("c", 20, 1000, 200)};
  using Names = std::vector<std::string>;
  EXPECT_EQ(Codes(FriendSort::SortChange(players, Sort::RANK, true)), (Names{"a", "c", "b"})) << "lowest first";
  EXPECT_EQ(Codes(FriendSort::SortChange(players, Sort::RANK, false)), (Names{"b", "c", "a"}));
  // For times the flag true puts the latest first, while for rank it puts the lowest first.
  EXPECT_EQ(Codes(FriendSort::SortChange(players, Sort::LOGIN, true)), (Names{"a", "b", "c"})) << "latest first";
  EXPECT_EQ(Codes(FriendSort::SortChange(players, Sort::APPROVAL, true)), (Names{"a", "c", "b"}));
  EXPECT_EQ(Codes(FriendSort::SortChange(players, Sort::FRIEND, false)), (Names{"b", "c", "a"}));
  // A value outside the enum leaves the players in the order given.
  EXPECT_EQ(Codes(FriendSort::SortChange(players, static_cast<Sort>(7), true)), (Names{"b", "a", "c"}));
  // Sorting works on a copy; the caller's list must still read b, a, c after all the calls above.
  EXPECT_EQ(Codes(players), (Names{"b", "a", "c"}));
}

TEST(FriendSortSaveKeys, NamesEachListAndFallsBackToTheRoomsList) {
  using FriendSortSaveKeys::KEY_LIST;
  EXPECT_EQ(FriendSortSaveKeys::GetKey(KEY_LIST::FRINED_LIST), "Friend_list");
  // The saved names are matched letter by letter, so their spelling is part of the key; changing
  // it would make GetKeyList fall back to the room's list.
  EXPECT_EQ(FriendSortSaveKeys::GetKeyList("Friend_Adpproval"), KEY_LIST::FRIEND_ADPPROVAL);
  EXPECT_EQ(FriendSortSaveKeys::GetKeyList("Friend_requset"), KEY_LIST::FRIEND_REQUSET);
  EXPECT_EQ(FriendSortSaveKeys::GetKeyList("friend_list"), KEY_LIST::CAMP_FRIEND_SORT) << "case counts";
  // The two directions treat the unknown differently: an unknown name falls back to a list, an
  // unknown list gives an empty key.
  EXPECT_EQ(FriendSortSaveKeys::GetKey(static_cast<KEY_LIST>(9)), "");
  EXPECT_EQ(ToJsonText(FriendSortSaveData{1, true}), R"({"sort_type":1,"sort_order":true})");
}

}  // namespace
}  // namespace tunora
