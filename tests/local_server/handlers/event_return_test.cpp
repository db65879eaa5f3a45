/*
 * Runs the requests of a returning player's event against the local server and checks both the
 * answers and what the player owns afterwards. The fixture builds its tables around the server's
 * current time, between two login bonus claims that lie 15 days apart, so each test begins with a
 * player who has just come back. A test then asks for the event's state, takes a gift or the
 * condition reward, and looks for the result in the server's own record of the player. Clock,
 * tables and players live on the server and outlast a restart of the client, so the order of time
 * jumps, device changes, restarts and claims decides what a request finds.
 */
#include "local_server/rules/collection.h"
#include "proxies/event/event_proxy.h"
#include "proxies/home/home_proxy.h"
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_return_dto.h"
#include "records/home/banner_dto.h"
#include "records/home/home_dto.h"
#include "records/reward/reward_dto.h"
#include "server/vo/event_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

// Times are counted in seconds, so DAY is 86,400.
constexpr int64_t HOUR = 60 * 60;
constexpr int64_t DAY = 24 * HOUR;

class EventReturnTest : public ProxyTest {
 protected:
  /// The player has played once before, and comes back after a fortnight away, when the tables below start.
  void SetUp() override {
    LogIn();
    ClaimLoginBonuses();
    // 15 days is one more than the fortnight's 14. The claim above has to come before the jump, as
    // it is the earlier visit that makes this player a returning one and not a new one.
    Server().AdvanceTime(15 * DAY);
    const int64_t now = Server().Now();
    // Both events share one window, an hour to either side of now, and differ in code and
    // event_type alone. The results open an hour after the end, so a jump of 2 * HOUR lands past
    // end_at and exactly on result_start_at.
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
    // One gift for each event: "gift_elsewhere" hangs on "points", so it must neither show up in
    // the list of "welcome" nor be handed out.
    Server().SetTable("event_exchange_reward_masters", ParseJson(R"([
      {"code": "gift_mio", "event_master_code": "welcome", "character_master_code": "chara_0101",
       "gain_category": "StoryMaster", "gain_master_code": "story_50_0101_0001", "gain_quantity": 1},
      {"code": "gift_elsewhere", "event_master_code": "points", "character_master_code": "chara_0102",
       "gain_category": "StoryMaster", "gain_master_code": "story_50_0102_0001", "gain_quantity": 1}])"));
    Server().SetTable("event_condition_reward_masters", ParseJson(R"([
      {"code": "welcome_bg", "event_master_code": "welcome", "gain_category": "BgImageMaster",
       "gain_master_code": "bg_welcome", "gain_quantity": 1}])"));
    // The doubled braces are fmt's escape for the braces of the JSON. {0} and {1} are numbered
    // because each is used in both rows.
    Server().SetTable("banner_masters", ParseJson(fmt::format(R"([
      {{"code": "welcome", "link_target": "EventPage", "link_param": "welcome", "period_start_at": {0},
        "period_end_at": {1}}},
      {{"code": "points", "link_target": "EventPage", "link_param": "points", "period_start_at": {0},
        "period_end_at": {1}}}])",
                                                              now - HOUR, now + HOUR)));
    // The client starts again once the tables stand, and this claim is the first after the
    // absence. The days since coming back count from here.
    Restart();
    ClaimLoginBonuses();
  }

  void ClaimLoginBonuses() { EXPECT_TRUE(Await(Proxy<LoginBonusProxy>().RequestLoginBonus())); }

  /// The events that the home screen's banners lead to.
  std::vector<std::string> BannerEvents() {
    const auto home = Proxy<HomeProxy>().RequestHomeSetting();
    std::vector<std::string> events;
    // Takes the link of each banner in list order, with no look at link_target, so it yields
    // events only while the banner table holds nothing but event pages.
    for (const auto& banner : Await(home)->BannerList()) events.push_back(banner->LinkParam());
    return events;
  }

  EventProxy& Events() { return Proxy<EventProxy>(); }

  // For requests that must succeed, since the outcome is dereferenced unchecked. Where a refusal
  // is expected, the tests call the proxy themselves and follow it with AwaitFailure.
  Shared<EventReturnDTO> State() {
    const auto state = Events().RequestEventReturn("welcome");
    return *Await(state);
  }

  // Asks the server's player and not the client's copy, so it shows what was really granted,
  // whatever the answer said.
  bool Owns(const std::string& category, const std::string& code) {
    bool owns = false;
    Server().WithPlayer([&](local::Player& player) { owns = local::Owns(player, category, code); });
    return owns;
  }
};

TEST_F(EventReturnTest, TheEventListsItsGiftsAndWhatIsDue) {
  auto state = State();
  EXPECT_TRUE(state->IsConditionRewardReceive());
  // An ASSERT, because the next line indexes the list. One entry out of the table's two gifts
  // shows that the other event's gift is filtered out.
  ASSERT_EQ(state->RewardList().size(), 1);
  const auto& gift = *state->RewardList()[0];
  EXPECT_EQ(gift.Code(), "gift_mio");
  EXPECT_EQ(gift.CharacterMaster()->Code(), "chara_0101");
  EXPECT_EQ(gift.GainMasterCode(), "story_50_0101_0001");
  EXPECT_FALSE(gift.IsExchanged());

  const auto background = Events().RequestEventReturnConditionRewardReceived("welcome");
  Await(background);
  const auto received = Events().RequestEventReturnExchange("gift_mio");
  Await(received);
  // The state is asked for anew after both receipts. A gift that was taken stays in the list,
  // marked as exchanged, and the condition reward is no longer due.
  state = State();
  EXPECT_FALSE(state->IsConditionRewardReceive());
  EXPECT_TRUE(state->RewardList().at(0)->IsExchanged());
}

TEST_F(EventReturnTest, EachCharactersGiftIsReceivedOnce) {
  const auto received = Events().RequestEventReturnExchange("gift_mio");
  EXPECT_EQ(Await(received)->GainMasterCode(), "story_50_0101_0001");
  EXPECT_TRUE(Owns("StoryMaster", "story_50_0101_0001"));

  const auto again = Events().RequestEventReturnExchange("gift_mio");
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("received that already"));

  // "points" is inside its window at this moment, yet its gift is refused with the same message as
  // an event that is over. The check below makes sure that the refusal granted nothing.
  const auto elsewhere = Events().RequestEventReturnExchange("gift_elsewhere");
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not being held"));
  EXPECT_FALSE(Owns("StoryMaster", "story_50_0102_0001"));
}

TEST_F(EventReturnTest, TheConditionRewardIsGivenOnceAndOnlyWhileTheEventRuns) {
  const auto first = Events().RequestEventReturnConditionRewardReceived("welcome");
  ASSERT_EQ(Await(first)->Rewards().size(), 1);
  EXPECT_TRUE(Owns("BgImageMaster", "bg_welcome"));

  const auto second = Events().RequestEventReturnConditionRewardReceived("welcome");
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("received that already"));

  // Two hours on is one hour past end_at, with the results just opening: that period no longer
  // gives the reward.
  Server().AdvanceTime(2 * HOUR);
  // A player on another device has not received the reward, so the answer here cannot be the
  // "received that already" of the second request.
  UseDevice("other");
  LogIn();
  const auto late = Events().RequestEventReturnConditionRewardReceived("welcome");
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not being held"));
}

// The event is for a player who comes back after an absence: a new player, on their first day or the next, is
// neither shown it nor given anything by it, and a returning player only for the fortnight after coming back.
TEST_F(EventReturnTest, OnlyAPlayerWhoComesBackIsOfferedTheEvent) {
  const int64_t now = Server().Now();
  // The window now reaches 30 days ahead. The test moves the clock by 1 + 13 = 14 days in all, so
  // the event's own end never explains why it is withheld.
  Server().SetTable<EventMasterVO>(
      {{.code = "welcome", .event_type = 5, .start_at = now - HOUR, .end_at = now + 30 * DAY},
       {.code = "points", .event_type = 1, .start_at = now - HOUR, .end_at = now + 30 * DAY}});
  Server().SetTable("banner_masters", ParseJson(fmt::format(R"([
    {{"code": "welcome", "link_target": "EventPage", "link_param": "welcome", "period_end_at": {0}}},
    {{"code": "points", "link_target": "EventPage", "link_param": "points", "period_end_at": {0}}}])",
                                                            now + 30 * DAY)));
  Restart();
  EXPECT_THAT(BannerEvents(), testing::ElementsAre("welcome", "points"));

  // Checks that banner and requests agree, and returns whether the banner was shown. The state is
  // requested before the branch, and each branch awaits it in its own way: hidden, it and both
  // receipts must fail; shown, it must list the one gift. Nothing is received on the shown path,
  // so the call can be repeated.
  const auto isOffered = [&] {
    const bool isShown = std::ranges::count(BannerEvents(), "welcome") > 0;
    const auto state = Events().RequestEventReturn("welcome");
    if (!isShown) {
      EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not being held"));
      const auto background = Events().RequestEventReturnConditionRewardReceived("welcome");
      EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not being held"));
      const auto gift = Events().RequestEventReturnExchange("gift_mio");
      EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not being held"));
    } else {
      EXPECT_EQ(Await(state)->RewardList().size(), 1);
    }
    return isShown;
  };

  UseDevice("newcomer");
  Restart();
  ClaimLoginBonuses();
  EXPECT_FALSE(isOffered()) << "on the first day";
  // The other event's banner stays, so only the returning player's event is hidden and not the
  // whole list.
  EXPECT_THAT(BannerEvents(), testing::ElementsAre("points"));
  Server().AdvanceTime(DAY);
  Restart();
  ClaimLoginBonuses();
  EXPECT_FALSE(isOffered()) << "on the second day";
  EXPECT_FALSE(Owns("BgImageMaster", "bg_welcome"));
  EXPECT_FALSE(Owns("StoryMaster", "story_50_0101_0001"));

  // Back to the fixture's player. The clock is the server's, so the newcomer's day has passed for
  // this player too, which makes it one day since coming back.
  UseDevice("device");
  Restart();
  ClaimLoginBonuses();
  EXPECT_TRUE(isOffered()) << "the day after coming back";
  // 1 + 13 = 14 days since coming back: the fortnight is over on the 14th day itself, not after
  // it.
  Server().AdvanceTime(13 * DAY);
  Restart();
  ClaimLoginBonuses();
  EXPECT_FALSE(isOffered()) << "a fortnight after coming back";
}

}  // namespace
}  // namespace tunora
