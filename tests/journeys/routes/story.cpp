/*
 * Drives the story menu and the story scene. The menu routes wait for a target that can be tapped
 * and then settle before the next tap. The reading routes poll the script's run state before each
 * tap, and take a null state as the end of the script, so that they stop instead of waiting for a
 * tap that is no longer wanted.
 */
#include "tests/journeys/routes/story.h"

#include "engine/graphics/image.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/vazararov_manager.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// The run of the story's script, while it has one.
const VMState* ScriptRun() {
  const VazararovManager* manager = VazararovManager::I();
  return manager ? manager->State() : nullptr;
}

/// Whether the script would take a tap now: it waits for one, or types the line that one completes, and is in none of
/// its timed pauses, locks or holds, which take none.
bool TakesATap() {
  const VMState* run = ScriptRun();
  return run && (run->Input || run->SkipInput) && !run->Lock && !run->Wait && !run->Pause;
}

}  // namespace

void OpenStoryMenu(Player& player) {
  SettleAtHome(player);
  player.Tap("MainButtons/Story");
  player.WaitForScene("Story");
  player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
  player.Settle();
}

void CloseRewardsBackOnTheStories(Player& player, int row) {
  player.WaitFor("StoryRewardPopup/Close");
  player.Tap("StoryRewardPopup/Close");
  BackOnTheStories(player, row);
}

std::string StoryRow(int n) { return "EventStoryList/EventStoryChapterListIcon#" + std::to_string(n); }

void OpenEventChapter(Player& player, const std::string& title) {
  player.Tap("Menu/event");
  player.WaitUntil("the chapters", [] { return Player::CanTap("EventStoryChapterList/EventStoryListIcon#1"); });
  player.Settle();
  player.TapText(title);
  player.WaitUntil("the chapter's stories", [] { return Player::CanTap(StoryRow(1)); });
  player.Settle();
}

void BackOnTheStories(Player& player, int row) {
  player.WaitForScene("Story");
  player.WaitUntil("the chapter's stories again", [row] { return Player::CanTap(StoryRow(row)); });
  player.Settle();
}

void WaitForTheEndArrow(Player& player) {
  player.WaitUntil("the end arrow", [] {
    const auto arrow = Sight::FindAll("TextEndArrow");
    // The arrow's object can be there while its image is disabled, so finding it is not enough.
    return !arrow.empty() && arrow.front()->GetComponent<Image>()->IsEnabled();
  });
}

void WaitForTheFirstTap(Player& player) {
  WaitForTheEndArrow(player);
  player.WaitUntil("the menu", [] { return Player::CanTap("TopMenu/Auto"); });
  player.Settle();
}

void WaitForTheWholeLine(Player& player, const std::string& line) {
  player.WaitForText(line);
  WaitForTheEndArrow(player);
}

void ReadStoryLines(Player& player, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    player.WaitForText(line);
    // A line may need more than one tap: one can complete the typing and the next move on. The
    // loop ends as soon as the line has gone, and after four taps at most.
    for (int tap = 0; tap < 4 && Player::SeesText(line); ++tap) {
      // The script's end also ends this wait, since a finished script never asks for a tap.
      player.WaitUntil("the story to take a tap", [] { return TakesATap() || !ScriptRun(); });
      // This leaves only the taps of the current line; the outer loop still waits for the text of
      // the next one.
      if (!ScriptRun() || !Player::CanTap("TapPanel")) break;
      player.Tap("TapPanel");
    }
  }
}

void ReadStory(Player& player, const std::string& row, const std::vector<std::string>& lines) {
  player.Tap(row);
  player.WaitForScene("VazararovScene");
  ReadStoryLines(player, lines);
}

void ReadTheScriptThrough(Player& player) {
  player.WaitForScene("VazararovScene");
  // A null state means the end further down, so the run must have been seen once before the loop;
  // otherwise a script not yet started would pass for a finished one.
  player.WaitUntil("the story's script to run", [] { return ScriptRun() != nullptr; });
  // The limit counts passes, not taps: a pass in which the panel cannot be tapped uses one up too.
  for (int tap = 0; tap < 60 && CurrentScene() == "VazararovScene"; ++tap) {
    // The scene can change during the wait, so that is checked here as well as in the loop's
    // condition.
    player.WaitUntil("the story to take a tap or to end",
                     [] { return TakesATap() || !ScriptRun() || CurrentScene() != "VazararovScene"; });
    if (!ScriptRun()) break;
    if (Player::CanTap("TapPanel")) player.Tap("TapPanel");
  }
}

void ReadToTheEnd(Player& player, const std::string& scene) {
  ReadTheScriptThrough(player);
  player.WaitForScene(scene);
}

std::string KeyRelease(const std::string& part) { return "SpecialUnlockPopUp/ReleaseGroup/CanRelease/" + part; }

void OpenKeyRelease(Player& player, const std::string& row) {
  player.Tap(row);
  player.WaitFor(KeyRelease("Release"));
  player.Settle();
}

void SpendStoryKeys(Player& player) {
  player.WaitFor("ReleaseStoryPopUp/Ok");
  player.Settle();
  player.Tap("ReleaseStoryPopUp/Ok");
  player.WaitForText("Story Unlocked!");
  player.Settle();
}

}  // namespace tunora::journey
