#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/format/date_time.h"
#include "engine/graphics/image.h"
#include "local_server/rules/rewards.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

constexpr char STORY_GIFT[] = "A present for the first week of spring";

/// A new player whose first login falls in the first week of spring, whose login bonus tells a story.
class login_bonus_story : public Journey {
 protected:
  void SetUp() override {
    Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
    AdvanceDate(DateTime::Local(2027, 3, 2, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  }

  /// The story's gifts waiting in the present box, and received from it.
  int StoryGifts() {
    int count = 0;
    Server().WithPlayer([&](local::Player& player) {
      count = static_cast<int>(std::ranges::count(local::WaitingPresents(player), STORY_GIFT, &PresentBoxVO::body));
    });
    return count;
  }
};

void ReachStory(Player& player) {
  ReachTitle(player);
  player.Tap("StartButton");
  ReachScene(player, "LoginBonusStory");
}

void TapStage(Player& player) { player.Tap("TapPanel"); }

TEST_F(login_bonus_story, tells_the_story_and_pays_its_reward_once) {
  Play([](Player& player) {
    ReachStory(player);
    player.WaitFor("login_bonus_story_title/Title");
    player.Wait(0.5);  // into the 1.2 s that the script waits by its clock before the first speaker
    EXPECT_FALSE(Player::Sees("name_base_ui1")) << "no name plate before the first speaker";
    player.ShotAsItIs("title_card");

    player.WaitFor("Msg");
    player.WaitForText("Haru");
    player.Wait(0.3);  // a moment into the typing of the line
    EXPECT_TRUE(Player::Sees("name_base_ui1"));
    player.ShotAsItIs("speech_typing");
    TapStage(player);  // completes the line; only the next tap goes on
    player.WaitForText("You came out early too?");
    player.Settle();
    EXPECT_TRUE(Player::SeesText("You came out early too?"));
    player.ShotAsItIs("speech_whole_with_its_arrow");

    TapStage(player);
    player.WaitForText("The blossoms opened");
    player.Wait(0.4);  // a moment into the line and its voice
    player.ShotAsItIs("model_speaking");
    TapStage(player);
    WaitForTheWholeLine(player, "The blossoms opened");
    TapStage(player);
    player.WaitForText("I saved you something");
    TapStage(player);
    WaitForTheWholeLine(player, "I saved you something");
    TapStage(player);
    player.WaitFor("login_bonus_story_title/Tap");
    player.Shot("blinking_tap_prompt");
    TapStage(player);

    player.WaitFor("login_bonus_story_reward/Card");
    player.WaitUntilGone("login_bonus_story_title");
    EXPECT_THAT(player.TextOf("login_bonus_story_reward/Message"), testing::HasSubstr("first week of spring"));
    // Too early: nothing happens, and half a second is long enough for a tap that led on to take the card away.
    player.Tap("login_bonus_story_reward/TapArea");
    player.Wait(0.5);
    EXPECT_TRUE(Player::Sees("login_bonus_story_reward/Card"));
    player.WaitUntil("the prompt under the reward card", [] {
      const auto prompt = Sight::FindAll("login_bonus_story_reward/TapToContinue");
      return !prompt.empty() && prompt.front()->GetComponent<Image>()->IsEnabled();
    });
    player.ShotAsItIs("reward_card");
    player.Tap("login_bonus_story_reward/TapArea");

    player.WaitForScene("LoginBonus");
    player.WaitFor("LoginBonusManager/Normal");
    player.ShotAsItIs("normal_page_after_the_story");
    ReachHome(player);
  });
  EXPECT_EQ(Server().Calls("/api/login_bonuses").size(), 1u);
  EXPECT_EQ(StoryGifts(), 1) << "the reward is on the books once";

  AdvanceDate(TimeSpan::DAY);
  Play([](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    ReachHome(player);
    EXPECT_NE(CurrentScene(), "LoginBonusStory");
  });
  EXPECT_EQ(StoryGifts(), 1);
}

TEST_F(login_bonus_story, a_bonus_whose_story_is_not_in_the_masters_shows_the_days_page_and_pays_once) {
  Server().SetTable("login_bonus_story_masters", ParseJson(R"([{"code": "login_bonus_story_01",
      "story_master_code": "story_of_a_later_version", "story_file_name": "spring_01",
      "message": "A present for the first week of spring", "start_at": 1803873600, "end_at": 1804478399,
      "gain_category": "ItemMaster", "gain_master_code": "PULSE_GEM", "gain_quantity": 100}])"));
  Play([](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    ReachScene(player, "LoginBonus");
    player.WaitFor("LoginBonusManager/Normal");
    ReachHome(player);
  });
  EXPECT_EQ(Server().Calls("/api/login_bonuses").size(), 1u);
  EXPECT_EQ(StoryGifts(), 1) << "the reward came with the claim";
}

}  // namespace
}  // namespace tunora::journey
