#include "local_server/rules/collection.h"
#include "proxies/event/event_proxy.h"
#include "records/reward/reward_dto.h"
#include "server/vo/event_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr int64_t HOUR = 60 * 60;

class EventReturnTest : public ProxyTest {
 protected:
  void SetUp() override {
    const int64_t now = Server().Now();
    Server().SetTable<EventMasterVO>({{.code = "welcome",
                                       .event_type = 5,
                                       .start_at = now - HOUR,
                                       .end_at = now + HOUR,
                                       .result_start_at = now + 2 * HOUR,
                                       .result_end_at = now + 3 * HOUR},
                                      {.code = "points",
                                       .event_type = 1,
                                       .start_at = now - HOUR,
                                       .end_at = now + HOUR,
                                       .result_start_at = now + 2 * HOUR,
                                       .result_end_at = now + 3 * HOUR}});
    Server().SetTable("event_exchange_reward_masters", ParseJson(R"([
      {"code": "gift_mio", "event_master_code": "welcome", "character_master_code": "chara_0101",
       "gain_category": "StoryMaster", "gain_master_code": "story_50_0101_0001", "gain_quantity": 1},
      {"code": "gift_elsewhere", "event_master_code": "points", "character_master_code": "chara_0102",
       "gain_category": "StoryMaster", "gain_master_code": "story_50_0102_0001", "gain_quantity": 1}])"));
    Server().SetTable("event_condition_reward_masters", ParseJson(R"([
      {"code": "welcome_bg", "event_master_code": "welcome", "gain_category": "BgImageMaster",
       "gain_master_code": "bg_welcome", "gain_quantity": 1}])"));
    LogIn();
  }

  EventProxy& Events() { return Proxy<EventProxy>(); }

  bool Owns(const std::string& category, const std::string& code) {
    bool owns = false;
    Server().WithPlayer([&](local::Player& player) { owns = local::Owns(player, category, code); });
    return owns;
  }
};

TEST_F(EventReturnTest, EachCharactersGiftIsReceivedOnce) {
  Result<Shared<RewardDTO>> received;
  Events().RequestEventReturnExchange("gift_mio", received.Setter());
  EXPECT_EQ(Await(received)->GainMasterCode(), "story_50_0101_0001");
  EXPECT_TRUE(Owns("StoryMaster", "story_50_0101_0001"));

  Result<Shared<RewardDTO>> again;
  Events().RequestEventReturnExchange("gift_mio", again.Setter());
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("received that already"));

  Result<Shared<RewardDTO>> elsewhere;
  Events().RequestEventReturnExchange("gift_elsewhere", elsewhere.Setter());
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not being held"));
  EXPECT_FALSE(Owns("StoryMaster", "story_50_0102_0001"));
}

TEST_F(EventReturnTest, TheConditionRewardIsGivenOnceAndOnlyWhileTheEventRuns) {
  Result<Shared<RewardsDTO>> first;
  Events().RequestEventReturnConditionRewardReceived("welcome", first.Setter());
  ASSERT_EQ(Await(first)->Rewards().size(), 1);
  EXPECT_TRUE(Owns("BgImageMaster", "bg_welcome"));

  Result<Shared<RewardsDTO>> second;
  Events().RequestEventReturnConditionRewardReceived("welcome", second.Setter());
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("received that already"));

  Server().AdvanceTime(2 * HOUR);
  UseDevice("other");
  LogIn();
  Result<Shared<RewardsDTO>> late;
  Events().RequestEventReturnConditionRewardReceived("welcome", late.Setter());
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not being held"));
}

}  // namespace
}  // namespace tunora
