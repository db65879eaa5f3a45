/*
 * Claims login bonuses while the test moves the server's clock from one day to the next. A second
 * claim on a claimed day gives a null list, so each further claim needs the time to advance first.
 * The story test also counts the presents on the server, to tell what was paid from what was
 * shown.
 */
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "local_server/rules/rewards.h"
#include "records/login_bonus/login_bonus_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_master_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

class LoginBonusProxyTest : public ProxyTest {
 protected:
  Shared<LoginBonusListDTO> Claim() { return *Await(Proxy<LoginBonusProxy>().RequestLoginBonus()); }
};

TEST_F(LoginBonusProxyTest, EachGameDayStampsOnePanelAndTheSheetStartsOver) {
  EXPECT_TRUE(Claim()->Normal()->VoiceMaster());
  EXPECT_FALSE(Claim());

  Shared<LoginBonusListDTO> list;
  // Day 1 was claimed above, so the loop starts at 2 and its last pass is the tenth claim, the one
  // that brings a total bonus.
  for (int day = 2; day <= 10; ++day) {
    Server().AdvanceTime(TimeSpan::DAY);
    list = Claim();
    EXPECT_EQ(list->TotalLoginBonus().size(), day == 10 ? 1u : 0u) << day;
  }
  // A sheet of seven panels gives this number: 10 claims - 7 = 3 on the second sheet.
  EXPECT_EQ(list->Normal()->PanelNumber(), 3);
  EXPECT_EQ(list->TotalLoginDays(), 10);
}

TEST_F(LoginBonusProxyTest, TheFirstClaimInAStoryBonusPeriodTellsTheStoryAndPaysItOnce) {
  constexpr int64_t SPRING = 1'803'873'600;  // when the sample's story bonus begins
  // Counts by the present's text, which leaves out the presents of the ordinary bonuses.
  const auto presentsOfTheStory = [&] {
    int count = 0;
    Server().WithPlayer([&](local::Player& player) {
      count = static_cast<int>(std::ranges::count_if(local::WaitingPresents(player), [](const auto& present) {
        return present.body == "A present for the first week of spring";
      }));
    });
    return count;
  };
  EXPECT_FALSE(Claim()->LoginBonusStory()) << "before its period";

  // Five hours, or 18,000 seconds, into the period. The start reported below is still that of the
  // period, not the time of the claim.
  Server().SetTime(SPRING + 5 * 3600);
  const auto story = Claim()->LoginBonusStory();
  ASSERT_TRUE(story);
  ASSERT_TRUE(story->StoryMaster());
  EXPECT_EQ(story->StoryMaster()->StoryType(), StoryMasterDTO::StoryTypes::Login_Bonus);
  EXPECT_EQ(story->StoryMaster()->StartScriptName(), "login_bonus_story_01");
  EXPECT_EQ(story->TitleAssetName(), "contents/loginbonus/bg_42_0007/bg_spring_01.png");
  EXPECT_EQ(story->Reward()->GainQuantity(), 100);
  EXPECT_EQ(story->StartAt().UnixSeconds(), SPRING);
  EXPECT_EQ(presentsOfTheStory(), 1);

  EXPECT_FALSE(Claim()) << "the day is claimed";
  Server().AdvanceTime(TimeSpan::DAY);
  const auto nextDay = Claim();
  ASSERT_TRUE(nextDay);
  EXPECT_FALSE(nextDay->LoginBonusStory()) << "the story is told once";
  EXPECT_TRUE(nextDay->Normal());
  EXPECT_EQ(presentsOfTheStory(), 1);
}

}  // namespace
}  // namespace tunora
