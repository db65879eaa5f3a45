#include "engine/format/date_time.h"
#include "engine/graphics/image.h"
#include "local_server/rules/rewards.h"
#include "screens/story/stage/vazararov_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

constexpr char STORY_GIFT[] = "A present for the second week of spring";
constexpr char FIRST_LINE[] = "Good evening! The river shines like glass at this hour.";
constexpr char NARRATION[] = "The sun slips behind the lighthouse and the water turns to gold.";
constexpr char QUESTION[] = "Shall we walk on or sit for a while?";
constexpr char GAME[] = "Pick one or two and I will tell you your spring flower.";
constexpr char LAST_LINE[] = "Happy second week of spring!";

/// A new player whose first login falls in the second week of spring, whose story asks two questions: one on buttons
/// of its own wording, one on the numbered buttons that a script gets without a selector of its own.
class story_choice : public Journey {
 protected:
  void SetUp() override {
    Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
    AdvanceDate(DateTime::Local(2027, 3, 9, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  }

  int StoryGifts() {
    int count = 0;
    Server().WithPlayer([&](local::Player& player) {
      count = static_cast<int>(std::ranges::count(local::WaitingPresents(player), STORY_GIFT, &PresentBoxVO::body));
    });
    return count;
  }

  /// Plays the story from the title to Home, taking the first or the second answer to both questions.
  void WalkTheStory(int answer) {
    Play([answer](Player& player) {
      const std::string second = answer == 2 ? "second_" : "first_";
      ReachTitle(player);
      player.Tap("StartButton");
      ReachScene(player, "LoginBonusStory");
      player.WaitFor("login_bonus_story_title/Title");
      if (answer == 1) {
        // Auto play, switched on at a whole line, takes it on at once; its mark stays away during the narration.
        WaitForTheWholeLine(player, FIRST_LINE);
        player.Tap("TopMenu/Auto");
        EXPECT_TRUE(VazararovManager::IsAutoSkip());
        player.WaitForText(NARRATION);
        player.Settle();
        EXPECT_FALSE(Player::Sees("AutoPanel"));
        EXPECT_FALSE(Player::Sees("name_base_ui1")) << "a narration has no name plate";
        player.ShotAsItIs("narration_in_auto");
        player.WaitForText(QUESTION, 10);
        player.WaitFor("AutoPanel");
        player.Tap("TopMenu/Auto");  // off again before the choices
        EXPECT_FALSE(VazararovManager::IsAutoSkip());
      } else {
        ReadOn(player, FIRST_LINE);
        ReadOn(player, NARRATION);
      }
      ReadOn(player, QUESTION);
      player.WaitFor("VazararovBaseObjectSecond/selector_two/Choice2");
      player.Settle();
      EXPECT_TRUE(Player::SeesText(QUESTION)) << "the question stays under its answers";
      if (answer == 1) player.ShotAsItIs("own_selector");
      player.Tap(answer == 2 ? "selector_two/Choice2" : "selector_two/Choice1");
      player.WaitUntilGone("selector_two");
      ReadOn(player, answer == 2 ? "Let us sit here then." : "Walking it is!");
      player.ShotAsItIs(second + "answer_to_the_walk");
      EXPECT_FALSE(Player::SeesText(answer == 2 ? "Walking it is!" : "Let us sit here then."));

      ReadOn(player, GAME);
      player.WaitFor("VazararovBaseObjectSecond/vazararov_default_selector/BUTTON[1]");
      player.WaitForTextOf("BUTTON[1]/Text", "select=2");
      player.Settle();
      if (answer == 1) player.ShotAsItIs("default_selector");
      player.Tap(answer == 2 ? "BUTTON[1]" : "BUTTON[0]");
      player.WaitUntilGone("vazararov_default_selector");
      // The flower is a variable of the script: the second answer changes it, the first shows it as declared.
      ReadOn(player, answer == 2 ? "Two? Then your flower is a tulip. Bright and brave!"
                                 : "One? Then your flower is a cherry blossom.");
      player.ShotAsItIs(second + "flower");
      EXPECT_FALSE(Player::SeesText("{flower}"));

      ReadOn(player, LAST_LINE);
      player.WaitFor("login_bonus_story_title/Tap");
      player.Settle();
      player.Tap("TapPanel");
      player.WaitFor("login_bonus_story_reward/Card");
      EXPECT_THAT(player.TextOf("login_bonus_story_reward/Message"), testing::HasSubstr("second week of spring"));
      player.WaitUntil("the prompt under the reward card", [] {
        const auto prompt = Sight::FindAll("login_bonus_story_reward/TapToContinue");
        return !prompt.empty() && prompt.front()->GetComponent<Image>()->IsEnabled();
      });
      player.Tap("login_bonus_story_reward/TapArea");
      player.WaitForScene("LoginBonus");
      ReachHome(player);
    });
    EXPECT_EQ(Server().Calls("/api/login_bonuses").size(), 1u);
    EXPECT_EQ(StoryGifts(), 1);
  }

  /// Reads the line to its end, then taps on.
  static void ReadOn(Player& player, const std::string& line) {
    WaitForTheWholeLine(player, line);
    player.Tap("TapPanel");
  }
};

TEST_F(story_choice, the_first_answers_take_the_first_branches) { WalkTheStory(1); }

TEST_F(story_choice, the_second_answers_take_the_second_branches_and_change_the_flower) { WalkTheStory(2); }

}  // namespace
}  // namespace tunora::journey
