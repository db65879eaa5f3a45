/*
 * Plays stories and unlocks them with keys through the client proxies against a local server, then
 * checks both the answer and what the player holds on that server. Each fixture fills the master
 * tables and then logs in. StoryReadingTest's helpers send a request through StoryProxy and wait
 * for it, or look into the player's state through WithPlayer. Refused requests are made directly,
 * and their message is collected with AwaitFailure. The second fixture reaches a story's reward by
 * another path, the tutorial step sent through TutorialProxy.
 */
#include <gmock/gmock.h>

#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "proxies/story/story_proxy.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/story/story_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

constexpr int64_t HOUR = 60 * 60;

/// Reading stories to their end, and unlocking them with keys, as the story scene and the unlock pop-ups ask.
class StoryReadingTest : public ProxyTest {
 protected:
  // The time windows are counted from the server's own clock, an hour to either side, so the same
  // stories are open or closed whenever the test runs.
  void SetUp() override {
    const int64_t now = Server().Now();
    // Only story_1 is neither locked nor outside its window. Clearing it opens story_2, and
    // reading story_2 is in turn what story_key requires, so the tests must clear them in that
    // order. story_key_over names no story before it, which leaves its past window as the reason
    // for a refusal when the keys suffice.
    Server().SetTable<StoryMasterVO>({
        {.code = "story_1", .next_story_master_code = "story_2", .story_type = 3},
        {.code = "story_2", .story_type = 3, .is_lock = true},
        {.code = "story_later", .story_type = 3, .release_start_at = now + HOUR},
        {.code = "story_ended", .story_type = 3, .release_end_at = now - HOUR},
        {.code = "story_key",
         .story_type = 3,
         .is_lock = true,
         .require_item_master_code = "STORY_KEY",
         .require_item_quantity = 2,
         .require_story_master_code = "story_2",
         .use_item_release_start_at = now - HOUR,
         .use_item_release_end_at = now + HOUR},
        {.code = "story_key_over",
         .story_type = 3,
         .is_lock = true,
         .require_item_master_code = "STORY_KEY",
         .require_item_quantity = 1,
         .use_item_release_start_at = now - 2 * HOUR,
         .use_item_release_end_at = now - HOUR},
    });
    // Two rows for one story, in different categories, show that a single clear pays every row.
    // The other stories have no row, so reading them answers an empty list.
    Server().SetTable<StoryFirstClearRewardMasterVO>({
        {.code = "r1",
         .story_master_code = "story_1",
         .gain_category = "ItemMaster",
         .gain_master_code = "GOLD",
         .gain_quantity = 500},
        {.code = "r2",
         .story_master_code = "story_1",
         .gain_category = "MusicProfileMaster",
         .gain_master_code = "music_profile_30_0202_0002",
         .gain_quantity = 1},
    });
    LogIn();
  }

  StoryProxy& Story() { return Proxy<StoryProxy>(); }

  // Turns each reward into a line such as "ItemMaster GOLD x500", so a test can compare the whole
  // answer, order included. The answer is dereferenced without a check: use this only for a story
  // that may be read, since a refused request yields no value.
  std::vector<std::string> Clear(const std::string& code) {
    const auto rewards = Story().RequestStoryReward(code);
    std::vector<std::string> lines;
    for (const auto& reward : Await(rewards)->Rewards())
      lines.push_back(
          fmt::format("{} {} x{}", reward->GainCategory(), reward->GainMasterCode(), reward->GainQuantity()));
    return lines;
  }

  // Carries a value out of the WithPlayer callback. T must be default constructible, and callers
  // have to name it, as in Of<int>, because it can't be deduced from a lambda.
  template <class T>
  T Of(const std::function<T(local::Player&)>& read) {
    T value{};
    Server().WithPlayer([&](local::Player& player) { value = read(player); });
    return value;
  }

  int Keys() {
    return Of<int>([](local::Player& player) { return local::ItemCount(player, "STORY_KEY"); });
  }
  bool IsOpen(const std::string& code) {
    return Of<bool>([&](local::Player& player) { return local::Owns(player, "StoryMaster", code); });
  }
  void GiveKeys(int quantity) {
    Server().WithPlayer([&](local::Player& player) { local::AddItem(player, "STORY_KEY", quantity); });
  }
  // For a release that should succeed. Cases that expect a refusal call ReleaseStory themselves
  // and wait with AwaitFailure.
  void Release(const std::string& code, const std::string& item, int quantity) {
    const auto released = Story().ReleaseStory(code, item, quantity);
    Await(released);
  }
};

TEST_F(StoryReadingTest, TheFirstClearPaysOnceAndOpensTheNextStoryAsNew) {
  // The gold is read first, so the later checks hold whatever amount the player starts with.
  const int gold = Of<int>([](local::Player& player) { return local::ItemCount(player, "GOLD"); });
  EXPECT_FALSE(IsOpen("story_2"));

  EXPECT_THAT(Clear("story_1"),
              ElementsAre("ItemMaster GOLD x500", "MusicProfileMaster music_profile_30_0202_0002 x1"));
  EXPECT_EQ(Of<int>([](local::Player& player) { return local::ItemCount(player, "GOLD"); }), gold + 500);
  EXPECT_TRUE(Of<bool>(
      [](local::Player& player) { return local::Owns(player, "MusicProfileMaster", "music_profile_30_0202_0002"); }));
  EXPECT_TRUE(IsOpen("story_2"));
  // Owning the story and having it marked as new are separate facts, so both are checked.
  EXPECT_TRUE(Of<bool>([](local::Player& player) {
    return local::IsNewStory(player, *player.world.masters.Find<StoryMasterVO>("story_2"));
  }));

  // The second answer is empty and the gold stays at gold + 500, not gold + 1000.
  EXPECT_THAT(Clear("story_1"), ElementsAre()) << "a story read again gives nothing";
  EXPECT_EQ(Of<int>([](local::Player& player) { return local::ItemCount(player, "GOLD"); }), gold + 500);
  // story_2 has no reward rows, so the empty list shows only that the reading was accepted. While
  // the story was locked the same request was refused.
  EXPECT_THAT(Clear("story_2"), ElementsAre()) << "the story that the first opened may now be read";
}

TEST_F(StoryReadingTest, AStoryThatCannotBeReadIsRefusedAndPaysNothing) {
  // One code for each cause: not in the table, locked, an hour too early and an hour too late.
  for (const char* code : {"story_unknown", "story_2", "story_later", "story_ended"}) {
    const auto rewards = Story().RequestStoryReward(code);
    EXPECT_FALSE(AwaitFailure().message.empty()) << code;
    // A refused request still finishes, but without a value.
    EXPECT_FALSE(Await(rewards)) << code;
  }
  // A refusal must not mark the story as read either.
  EXPECT_TRUE(Of<bool>([](local::Player& player) { return player.State<local::StoryReadState>().read.empty(); }));
}

TEST_F(StoryReadingTest, KeysUnlockAStoryInsideItsWindowOnceTheStoryBeforeItIsRead) {
  // Three keys are one more than story_key costs, so none of the refusals below can come from a
  // lack of keys, and one key is left after the release.
  GiveKeys(3);
  struct Refused {
    const char* why;
    std::string code;
    std::string item;
    int quantity;
  };
  // Nothing has been read yet, so story_2 is still locked here and story_key fails on that alone.
  const std::vector<Refused> refusals{
      {"the story before it is locked", "story_key", "STORY_KEY", 2},
      {"its window is over", "story_key_over", "STORY_KEY", 1},
      {"a story without keys", "story_2", "STORY_KEY", 1},
  };
  for (const Refused& refused : refusals) {
    (void)Story().ReleaseStory(refused.code, refused.item, refused.quantity);
    EXPECT_FALSE(AwaitFailure().message.empty()) << refused.why;
  }
  Clear("story_1");  // opens story_2, which is left unread
  (void)Story().ReleaseStory("story_key", "STORY_KEY", 2);
  // Opening the earlier story isn't enough, it must have been read. The exact text is compared
  // here to tell this refusal from the others.
  EXPECT_EQ(AwaitFailure().message, "Read the story before it first.") << "the story before it is open but unread";
  Clear("story_2");
  // With story_2 read, the item or the amount is now the one thing wrong in each request: another
  // item, or 1 key where the table asks for 2.
  for (const Refused& refused : std::vector<Refused>{{"other items", "story_key", "AP_DRINK_S", 2},
                                                     {"another amount", "story_key", "STORY_KEY", 1}}) {
    (void)Story().ReleaseStory(refused.code, refused.item, refused.quantity);
    EXPECT_FALSE(AwaitFailure().message.empty()) << refused.why;
  }
  // Six refusals later all three keys are still there.
  EXPECT_EQ(Keys(), 3);
  EXPECT_FALSE(IsOpen("story_key"));

  Release("story_key", "STORY_KEY", 2);
  EXPECT_EQ(Keys(), 1);
  EXPECT_TRUE(IsOpen("story_key"));
  // The repeated release is accepted rather than refused. Only one key is left, so a second charge
  // of 2 could not have been paid.
  Release("story_key", "STORY_KEY", 2);
  EXPECT_EQ(Keys(), 1) << "an unlocked story costs nothing more";
  EXPECT_THAT(Clear("story_key"), ElementsAre());
}

TEST_F(StoryReadingTest, TooFewKeysUnlockNothing) {
  // Every other condition is met below, so 1 key against the 2 required is what stops the release,
  // and that key must not be spent.
  GiveKeys(1);
  Clear("story_1");
  Clear("story_2");
  (void)Story().ReleaseStory("story_key", "STORY_KEY", 2);
  EXPECT_FALSE(AwaitFailure().message.empty());
  EXPECT_EQ(Keys(), 1);
  EXPECT_FALSE(IsOpen("story_key"));
}

// Sets up a single story with a single reward row, and a tutorial status for new players, all
// before the login.
class FirstTutorialStoryTest : public ProxyTest {
 protected:
  void SetUp() override {
    Server().SetTable<StoryMasterVO>({{.code = "story_20_0000_0001", .story_type = 1}});
    Server().SetTable<StoryFirstClearRewardMasterVO>({{.code = "r1",
                                                       .story_master_code = "story_20_0000_0001",
                                                       .gain_category = "ItemMaster",
                                                       .gain_master_code = "PULSE_GEM",
                                                       .gain_quantity = 50}});
    Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 5);
    LogIn();
  }
};

TEST_F(FirstTutorialStoryTest, ItsEndIsReportedAsAStepThatAnswersItsRewardsOnce) {
  const auto user = Proxy<UserProxy>().LoginInfo()->User();
  // Sends a new request at each call and counts the rewards in its answer. The request carries the
  // user but no story code.
  const auto report = [&] { return (*Await(Proxy<TutorialProxy>().UpdateStoryEnd(user)))->Rewards().size(); };
  // The count is of reward rows, so one row of 50 gems gives 1.
  EXPECT_EQ(report(), 1);
  EXPECT_EQ(report(), 0) << "a step reported again pays nothing";
}

}  // namespace
}  // namespace tunora
