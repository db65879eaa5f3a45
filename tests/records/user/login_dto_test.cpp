/*
 * Checks which login records keep their identity when the server sends new data, and which values
 * are replaced. Tests hold a record, trigger an update or a new login, and compare what they hold
 * with what Login() returns afterwards.
 */
#include "records/user/login_dto.h"

#include "records/character/character_dto.h"
#include "records/deck/deck_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/user_vo.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

using LoginDTOTest = CardsTest;

TEST_F(LoginDTOTest, ALaterLoginRefillsTheRecordsThatScreensHoldButNotTheirCopies) {
  const auto user = Login()->User();
  const auto card = Login()->GetCard(1);
  const auto userCopy = Login()->CopyUserDTO(Finder());
  // The unknown id 0 leaves a null in its place instead of shortening the list. Both copies of
  // card 1 share one copied character, which is not the original's.
  const auto copies = Login()->CopyCards({1, 0, 1}, Finder());
  EXPECT_FALSE(copies[1]);
  EXPECT_NE(copies[0]->Character(), card->Character());
  EXPECT_EQ(copies[0]->Character(), copies[2]->Character());

  // The user record taken before the gift shows the 70 points because it is refilled in place; the
  // copy keeps the old count.
  Give({{"ItemMaster", "GROWTH_POINT", 70}});
  EXPECT_EQ(Login()->GetCard(1), card);
  EXPECT_EQ(user->CardGrowthPoint(), userCopy->CardGrowthPoint() + 70);
}

TEST_F(LoginDTOTest, ParametersReplaceTheCountersAndKeepTheIdentity) {
  const auto user = Login()->User();
  const std::string displayCode = user->DisplayCode();
  std::vector<int> heard;
  // Subscribing reports the current value at once, hence the 0 heard before the 300 of the update.
  user->SubscribeApRecoverySeconds("test", [&heard](int seconds) { heard.push_back(seconds); });

  Login()->UpdateUser(MakeShared<UserParamVO>(UserParamVO{.rank = 12, .rest_action_point_recovery_seconds = 300}),
                      Finder());
  EXPECT_EQ(user->UserRankMaster()->Rank(), 12);
  // The parameters name no gold, and the counter becomes 0 instead of keeping its old value.
  EXPECT_EQ(user->Gold(), 0);
  EXPECT_EQ(user->DisplayCode(), displayCode);
  EXPECT_THAT(heard, testing::ElementsAre(0, 300));
}

TEST_F(LoginDTOTest, ACardWhoseMasterIsUnknownIsLeftOutAndItsPlaceInADeckIsEmpty) {
  std::vector<CardMasterVO> masters;
  Server().WithWorld([&masters](local::World& world) { masters = world.masters.All<CardMasterVO>(); });
  // Edits a copy of the table, which SetTable then puts in place; the new login is needed for the
  // records to be built from it.
  std::erase_if(masters, [](const CardMasterVO& row) { return row.code == "card_1101"; });
  Server().SetTable(masters);
  LogIn();

  EXPECT_FALSE(Login()->GetCard(1));
  EXPECT_EQ(Login()->CardsCount(), 4);
  const auto deck = Login()->MainDeck();
  // The deck drops the id too, not just the card behind it.
  EXPECT_THAT(deck->CardIds(), testing::Not(testing::Contains(1)));
  EXPECT_THAT(deck->ValidCards(), testing::SizeIs(4));
}

}  // namespace
}  // namespace tunora
