/*
 * Drives the story debug panel through a short script whose labels are known, so each step can be
 * checked against the panel's "current/total" text. The fixture moves the date and serves the
 * script before the game starts; the journey then turns the panel on from the developer menu at
 * the title and enters the story. It steps, jumps and tests the model's motions in one run, each
 * part starting at the label where the last one ended.
 */
#include "devtools/menu/developer_menu.h"
#include "devtools/story_panel/zizodozev_debug_panel.h"
#include "engine/core/scene.h"
#include "engine/format/date_time.h"
#include "engine/input/raw_input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/title.h"

/// The developer's panel over a scripted scene: a script of scene and line labels, served in place of the login-bonus
/// story's.
namespace tunora::journey {
namespace {

constexpr char PACK[] = "in_game/story/story/login_bonus_story_01.orvex3d";
// Also the stem of both served files: ".txt" and "_resources.txt" are appended to its last part.
constexpr char FOLDER[] = "in_game/story/story/login_bonus_story_01/login_bonus_story_01";

// Five labels, but the panel counts four: the first stop, at scene1, reads 1/4, and line4 reads
// 4/4. A label needs an input after it, or the script would run past it without stopping.
constexpr char SCRIPT[] = R"(label: start
bgColor color=203060ff
live2d name=haru, file=contents/live2d/live2d_0101_01/live2d_0101_01.model.json, x=0, y=-170, sx=0.9, sy=0.9
live2dShow name=haru, TRUE
label: scene1
input
label: line2
input
label: scene3
input
label: line4
input
loginBonusShowReward
input
input
)";

// Names the folder of the model file that the script's live2d line loads.
constexpr char RESOURCES[] = R"(live2d,contents/live2d/live2d_0101_01
)";

class scripted_scene_panel : public Journey {
 protected:
  void SetUp() override {
    Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
    // Noon to noon, 48 days on: 18 left in January, 28 in February and 2 in March.
    AdvanceDate(DateTime::Local(2027, 3, 2, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
    ServeDamaged(Server(), PACK,
                 {{std::string(FOLDER) + ".txt", SCRIPT}, {std::string(FOLDER) + "_resources.txt", RESOURCES}});
  }
};

// The step between down and up lets a frame see the key held; the last one lets the release be
// seen before the next press.
void PressMenuKey(Player& player) {
  RawInput::KeyDown(DeveloperMenu::KEY);
  player.Step();
  RawInput::KeyUp(DeveloperMenu::KEY);
  player.Step();
}

TEST_F(scripted_scene_panel, shows_the_label_steps_back_jumps_and_tests_the_models) {
  Play([](Player& player) {
    ReachTitle(player);
    // The key has to be installed before the first press. That press opens the menu and the second
    // closes it.
    DeveloperMenu::InstallKey();
    PressMenuKey(player);
    player.Tap("ScriptPanel");
    PressMenuKey(player);
    player.WaitUntilGone("DeveloperMenu");

    player.Tap("StartButton");
    ReachScene(player, "LoginBonusStory");
    player.WaitFor("haru");
    const auto label = [&player] { return player.TextOf("ZizodozevDebugPanel/Label"); };
    player.WaitUntil("the first scene's label", [&] { return label() == "1/4"; });
    player.Shot("panel");

    player.Tap("TapPanel");
    player.WaitUntil("the second label", [&] { return label() == "2/4"; });
    player.Tap("ZizodozevDebugPanel/StepBack");
    player.WaitUntil("the label before", [&] { return label() == "1/4"; });

    player.Tap("ZizodozevDebugPanel/Labels");
    player.WaitFor("labelsList/scene3");
    // The list does offer start, which the counter leaves out.
    EXPECT_TRUE(Player::Sees("labelsList/start"));
    player.Shot("labels_list");
    player.Tap("labelsList/scene3");
    player.WaitUntil("the chosen label", [&] { return label() == "3/4"; });
    // Choosing a label leaves the list open; the button that opened it closes it.
    player.Tap("ZizodozevDebugPanel/Labels");
    player.WaitUntilGone("labelsList");

    player.Tap("ZizodozevDebugPanel/Motions");
    player.WaitFor("motionTester/haru");
    const auto tester = Scene::FindComponent<MotionTester>();
    ASSERT_TRUE(tester);
    ASSERT_EQ(tester->Models().size(), 1);
    const auto groups = player.WaitFor("motionTester")->Find("Motions")->GetComponentsInChildren<Button>();
    ASSERT_FALSE(groups.empty()) << "the model's motion groups";
    const std::string group = groups.front()->Owner().Name();
    // The same group twice makes two playlist entries, not one, so that the press below can take
    // away just one.
    player.Tap("motionTester/Motions/" + group);
    player.Tap("motionTester/Motions/" + group);
    EXPECT_EQ(tester->Playlist().size(), 2);
    player.Tap("motionTester/Playlist/" + group);
    EXPECT_EQ(tester->Playlist().size(), 1) << "one press takes one of them away";
    player.Tap("motionTester/Start");
    player.Tap("motionTester/LipMove");
    // Set on the component rather than dragged, so the value is exact and the text shows it with
    // two decimals.
    player.WaitFor("PARAM_EYE_SMILE/Slider")->GetComponent<Slider>()->SetValue(0.5f);
    EXPECT_EQ(player.TextOf("PARAM_EYE_SMILE/ValueText"), "0.50");
    player.Shot("motion_tester");
    player.Tap("ZizodozevDebugPanel/Motions");
    player.WaitUntilGone("motionTester");

    // The tap goes on from the label jumped to, 3/4 to 4/4.
    player.Tap("TapPanel");
    player.WaitUntil("the last label", [&] { return label() == "4/4"; });
  });
}

}  // namespace
}  // namespace tunora::journey
