/*
 * Brings a player from any point of the start-up to the home screen at rest, and from there to the
 * present box or a transfer code. StepTowardsHome makes one small move according to what is on
 * screen, and the Reach functions repeat it until their goal shows. CloseHomePopUps does the same
 * for what opens over the home screen, until the cover has gone. The loops are bounded, and a wait
 * or a check after each reports a goal that was not reached.
 */
#include "tests/journeys/routes/home.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"

namespace tunora::journey {
namespace {

constexpr int MAX_STEPS = 3000;
constexpr int FRAMES_BETWEEN_TAPS = 3;

/// What leads on, wherever it turns up on the way. The first that can be tapped is.
constexpr std::array WAYS_ON{
    "Agreement/Agree",  "StartupPanelMission/NextButton", "MovieManager/Skip", "MovieManager/Next",
    "Unavailable/Back", "selector_two/Choice1",
};
/// Scenes that a tap anywhere moves on.
constexpr std::array TAPPED_THROUGH{"GameBoot", "LoginBonus", "LoginBonusStory"};

void TapScreen(Player& player) { player.TapAt(Screen::Size() / 2.0f); }

void StepTowardsHome(Player& player) {
  // Frames pass before each look, so that the last tap has had time to act.
  player.Step(FRAMES_BETWEEN_TAPS);
  if (CurrentScene() == "Home") return;
  // Once the name shows on screen it is not entered again.
  if (CanEnter("UserNameRegister/NameField") && !Player::SeesText(PLAYER_NAME)) {
    Enter(player, "UserNameRegister/NameField", PLAYER_NAME);
    return player.Tap("UserNameRegister/Ok");
  }
  if (Player::SeesText("of new game data")) {
    player.Tap("SystemDialog/Ok");
    // Waiting here keeps the next step from tapping the dialog while it closes.
    return player.WaitUntilGone("SystemDialog");
  }
  // These taps do not wait for their target, which may be on its way out.
  for (const char* path : WAYS_ON) {
    if (Player::CanTap(path)) return player.TapAt(Sight::CenterOf(*Sight::FindAll(path).front()));
  }
  if (Player::CanTap("TitleManager/StartButton") || std::ranges::count(TAPPED_THROUGH, CurrentScene()) > 0) {
    TapScreen(player);
  }
}

}  // namespace

void ReachHome(Player& player) {
  // 3000 steps of 3 frames allow at least 9000 frames. HomeManager can be seen before the scene is
  // ready, which the wait below covers.
  for (int step = 0; step < MAX_STEPS && !Player::Sees("HomeManager"); ++step) StepTowardsHome(player);
  player.WaitForScene("Home");
}

void ReachSceneStart(Player& player, const std::string& scene) {
  // StepTowardsHome taps nothing once at Home, so a scene that is not on the way uses up the steps
  // and fails in the wait below.
  for (int step = 0; step < MAX_STEPS && CurrentScene() != scene; ++step) StepTowardsHome(player);
  player.WaitUntil("the start of the scene " + scene, [&] { return CurrentScene() == scene; });
}

void ReachScene(Player& player, const std::string& scene) {
  ReachSceneStart(player, scene);
  player.WaitForScene(scene);
}

const HomePopUp* HomePopUpToClose() {
  // The order of the table decides. HomeInfo stands there twice, for its Next and its Done button.
  const auto popUp =
      std::ranges::find_if(HOME_POP_UPS, [](const HomePopUp& each) { return Player::CanTap(each.wayOn); });
  return popUp == HOME_POP_UPS.end() ? nullptr : &*popUp;
}

std::vector<std::string> CloseHomePopUps(Player& player, const std::function<void(const std::string&)>& onShown) {
  std::vector<std::string> shown;
  Ref<GameObject> last;
  for (int step = 0; step < MAX_STEPS && Player::Sees("HomeManager/Cover"); ++step) {
    player.Step(FRAMES_BETWEEN_TAPS);
    const HomePopUp* popUp = HomePopUpToClose();
    if (!popUp) continue;
    // The same object is recorded once however many taps it takes: a HomeInfo of three pages takes
    // Next, Next, Done and gives one entry.
    if (const Ref<GameObject> opened = Sight::FindAll(popUp->kind).front(); opened != last) {
      last = opened;
      const auto titles = Sight::FindAll(popUp->title);
      // A pop-up without a title object is still listed, as "Tip: " for example.
      shown.push_back(fmt::format("{}: {}", popUp->kind, titles.empty() ? "" : Sight::TextsOf(*titles.front())));
      if (onShown) onShown(shown.back());
    }
    // The tap does not wait for its target, which may be on its way out.
    player.TapAt(Sight::CenterOf(*Sight::FindAll(popUp->wayOn).front()));
  }
  EXPECT_FALSE(Player::Sees("HomeManager/Cover"))
      << "the home screen stays covered after " << fmt::to_string(fmt::join(shown, ", "));
  return shown;
}

void SettleAtHome(Player& player) {
  ReachHome(player);
  CloseHomePopUps(player);
  player.WaitUntil("the home screen's buttons", [] { return Player::CanTap("MainButtons/Game"); });
}

void OpenPresentBox(Player& player) {
  player.Tap("Left/PresentBox");
  player.WaitForScene("PresentBox");
  CloseFirstVisitTips(player, SceneName::PresentBox);
}

std::string GetTransferCode(Player& player, const std::string& password) {
  player.Tap("MenuButton");
  player.Tap("MenuDialog/Inheritance");
  Enter(player, "SettingPassword/Password", password);
  player.Tap("SettingPassword/Ok");
  // The code has to be read before Done closes the window that shows it.
  const std::string code = player.TextOf("Confirmation/Code");
  player.Tap("Confirmation/Done");
  player.WaitUntilGone("InheritanceSettingManager");
  return code;
}

}  // namespace tunora::journey
