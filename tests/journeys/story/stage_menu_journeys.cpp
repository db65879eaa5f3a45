#include "engine/graphics/bitmap.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/rendering.h"
#include "screens/story/stage/vazararov_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

constexpr int64_t DAY = 24 * 60 * 60;
constexpr char FIRST_LINE[] = "Oh! Good morning. You came out early too?";
constexpr char SECOND_LINE[] = "The blossoms opened overnight.";
constexpr char THIRD_LINE[] = "I saved you something.";

class stage_menu : public Journey {
 protected:
  void SetUp() override { Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999); }

  /// A player who has played before logs in on the first day of the spring bonus, whose story then plays.
  void ComeBackInSpring() {
    Play(ReachHome);
    AdvanceDate(47 * DAY);  // to the 1st of March
  }
};

/// Until the prompt under the reward card has come, 1.8 s after the card, and the card stands still.
void WaitForTheRewardCard(Player& player) {
  player.WaitFor("login_bonus_story_reward");
  player.WaitUntil("the prompt under the reward card", [] {
    const auto prompt = Sight::FindAll("login_bonus_story_reward/TapToContinue");
    return !prompt.empty() && prompt.front()->GetComponent<Image>()->IsEnabled();
  });
  player.Settle();
}

/// From the title into the story, until its first line is typed out and the menu has shown itself.
void ReachFirstLine(Player& player) {
  ReachTitle(player);
  player.Tap("StartButton");
  player.WaitForScene("LoginBonusStory");
  player.WaitForText(FIRST_LINE);
  WaitForTheFirstTap(player);
}

TEST_F(stage_menu, auto_play_goes_on_by_itself_and_the_backlog_leaves_it_as_it_was) {
  ComeBackInSpring();
  Play([](Player& player) {
    ReachFirstLine(player);
    player.Tap("TopMenu/Auto");
    EXPECT_TRUE(VazararovManager::IsAutoSkip());
    player.WaitFor("AutoPanel");
    player.ShotAsItIs("auto");
    // Without a tap: two seconds after the line and its voice have ended.
    player.WaitForText(SECOND_LINE, 10);
    EXPECT_FALSE(Player::SeesText(FIRST_LINE));

    player.Tap("TopMenu/Log");
    player.WaitFor("character_backlog/Line#1");
    EXPECT_FALSE(VazararovManager::IsAutoSkip()) << "no line goes on behind the backlog";
    EXPECT_THAT(player.TextOf("character_backlog/Line#1"), testing::HasSubstr(FIRST_LINE));
    EXPECT_THAT(player.TextOf("character_backlog/Line#1"), testing::HasSubstr("Haru"));
    player.Shot("backlog");
    player.Tap("character_backlog/Close");
    player.WaitUntilGone("character_backlog");
    EXPECT_TRUE(VazararovManager::IsAutoSkip());
    player.WaitForText(THIRD_LINE, 12);

    player.Tap("TopMenu/Auto");
    EXPECT_FALSE(VazararovManager::IsAutoSkip());
    player.WaitUntilGone("AutoPanel");
  });
}

TEST_F(stage_menu, hiding_the_menus_lets_one_tap_bring_them_back_and_the_panel_slides_aside) {
  ComeBackInSpring();
  Play([](Player& player) {
    ReachFirstLine(player);
    player.Tap("TopMenu/Hide");
    player.WaitUntilGone("TopMenu");
    EXPECT_FALSE(Player::Sees("message_base_ui1"));
    player.ShotAsItIs("hidden");
    player.Tap("TapPanel");
    player.WaitFor("TopMenu/Skip");
    player.Wait(0.3);  // long enough for a tap that read on to have put the next line up
    EXPECT_TRUE(Player::SeesText(FIRST_LINE)) << "the tap only brought the menus back";
    EXPECT_TRUE(Player::Sees("message_base_ui1"));

    const auto skipAt = [] { return Sight::CenterOf(*Sight::FindAll("TopMenu/Skip").at(0)).x; };
    const float shown = skipAt();
    player.Tap("TopMenu/ShowHide");
    player.Shot("menu_aside");
    // The picture's edge is the screen's, but for the backdrop beside it on a wider screen.
    const float edge = ScreenRectOf(Sight::FindAll("TapPanel").at(0)->GetTransform()).min.x;
    EXPECT_LT(skipAt(), edge) << "slid off the picture's edge";
    EXPECT_TRUE(Player::CanTap("TopMenu/ShowHide")) << "all but the strip of its toggle";
    player.Tap("TopMenu/ShowHide");
    player.Settle();
    EXPECT_FLOAT_EQ(skipAt(), shown);

    player.Tap("TapPanel");
    player.WaitForText(SECOND_LINE);
  });
}

TEST_F(stage_menu, the_back_key_asks_to_skip_and_again_goes_on_with_the_story) {
  ComeBackInSpring();
  Play([](Player& player) {
    ReachFirstLine(player);
    player.PressBack();
    player.WaitFor("skip_zizodozev_dialog/Ok");
    player.Shot("back_key");
    player.PressBack();
    player.WaitUntilGone("skip_zizodozev_dialog");
    EXPECT_TRUE(Player::SeesText(FIRST_LINE));
    player.Tap("TapPanel");
    player.WaitForText(SECOND_LINE);
  });
}

TEST_F(stage_menu, skip_asks_first_and_leads_through_the_reward_card) {
  ComeBackInSpring();
  Play([](Player& player) {
    ReachFirstLine(player);
    player.Tap("TopMenu/Skip");
    player.WaitFor("skip_zizodozev_dialog/Ok");
    player.Shot("skip_dialog");
    player.Tap("skip_zizodozev_dialog/Cancel");
    player.WaitUntilGone("skip_zizodozev_dialog");
    player.Tap("TapPanel");
    player.WaitForText(SECOND_LINE);

    player.Tap("TopMenu/Skip");
    player.WaitFor("skip_zizodozev_dialog/Ok");
    player.Settle();
    player.Tap("skip_zizodozev_dialog/Ok");
    player.WaitFor("login_bonus_story_reward");
    EXPECT_TRUE(VazararovManager::I()->IsSkip());
    WaitForTheRewardCard(player);
    player.ShotAsItIs("reward_after_skip");
    player.TapAt({80, 80});  // beside the card
    player.WaitForScene("LoginBonus");
  });
}

TEST_F(stage_menu, on_a_wide_screen_the_reward_card_dims_the_window_beside_the_picture_and_a_tap_there_leads_on) {
  ComeBackInSpring();
  Play({.width = 1440, .height = 720}, [](Player& player) {
    // The picture keeps to the 16:9 middle, and the menus' backdrop fills the 80 pixels on either side.
    const auto brightnessBeside = [] {
      const Bitmap frame = Rendering::Capture();
      const Pixel left = frame.At(20, frame.Height() / 2);
      const Pixel right = frame.At(frame.Width() - 21, frame.Height() / 2);
      return std::pair{left.r + left.g + left.b, right.r + right.g + right.b};
    };
    ReachFirstLine(player);
    const auto [leftBefore, rightBefore] = brightnessBeside();
    player.Tap("TopMenu/Skip");
    player.WaitFor("skip_zizodozev_dialog/Ok");
    player.Tap("skip_zizodozev_dialog/Ok");
    WaitForTheRewardCard(player);
    const auto [leftAfter, rightAfter] = brightnessBeside();
    EXPECT_LT(leftAfter, leftBefore / 2) << "the card's dimmer reaches the window's left edge";
    EXPECT_LT(rightAfter, rightBefore / 2) << "and its right edge";
    player.ShotAsItIs("wide_reward");
    player.TapAt({20, 360});
    player.WaitForScene("LoginBonus");
  });
}

}  // namespace
}  // namespace tunora::journey
