#include "tests/journeys/routes/story.h"

#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr double SLIDE_SECONDS = 1;

}  // namespace

void OpenStoryMenu(Player& player) {
  SettleAtHome(player);
  player.Tap("MainButtons/Story");
  player.WaitForScene("Story");
  player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
  player.Wait(SLIDE_SECONDS);
}

std::string StoryRow(int n) { return "EventStoryList/EventStoryChapterListIcon#" + std::to_string(n); }

void OpenEventChapter(Player& player, const std::string& title) {
  player.Tap("Menu/event");
  player.WaitUntil("the chapters", [] { return Player::CanTap("EventStoryChapterList/EventStoryListIcon#1"); });
  player.Wait(SLIDE_SECONDS);
  player.TapText(title);
  player.WaitUntil("the chapter's stories", [] { return Player::CanTap(StoryRow(1)); });
  player.Wait(SLIDE_SECONDS);
}

void BackOnTheStories(Player& player, int row) {
  player.WaitForScene("Story");
  player.WaitUntil("the chapter's stories again", [row] { return Player::CanTap(StoryRow(row)); });
  player.Wait(SLIDE_SECONDS);
}

}  // namespace tunora::journey
