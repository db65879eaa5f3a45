#include "engine/widgets/scroll_view.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr double SLIDE_SECONDS = 1;

void OpenStoryMenu(Player& player) {
  SettleAtHome(player);
  player.Tap("MainButtons/Story");
  player.WaitForScene("Story");
  player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
  player.Wait(SLIDE_SECONDS);
}

std::string EpisodeRow(int n) { return "MainStoryChapterList/MainStoryChapterListIcon#" + std::to_string(n); }

JOURNEY(story_menu, the_main_road_leads_to_an_episode_and_back_to_its_chapter) {
  Play([](Player& player) {
    OpenStoryMenu(player);
    player.Shot("top");
    EXPECT_TRUE(player.Sees("Menu/main/New")) << "nothing of the main story has been read";
    EXPECT_FALSE(player.Sees("Birthday")) << "nobody has a birthday today";

    player.Tap("Menu/main");
    player.WaitFor("EditionPopUp/StoryEditionNode#2");
    player.Wait(SLIDE_SECONDS);
    player.Shot("edition_pop_up");
    EXPECT_TRUE(player.Sees("StoryEditionNode#2/Lock")) << "the second season wants a higher rank";
    player.Tap("StoryEditionNode#2");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("EditionPopUp")) << "a locked season cannot be chosen";
    player.Tap("EditionPopUp/Close");
    player.WaitUntilGone("EditionPopUp");
    EXPECT_TRUE(Player::CanTap("Menu/main")) << "closing without a choice leaves the top page";

    player.Tap("Menu/main");
    player.Tap("StoryEditionNode#1");
    player.WaitUntil("the chapters", [] { return Player::CanTap("MainStoryList/MainStoryListIcon#2"); });
    player.Wait(SLIDE_SECONDS);
    player.Shot("chapters");
    EXPECT_EQ(player.TextOf("MainStoryListIcon#1/Chapter"), "Chapter 1");

    player.Tap("MainStoryListIcon#1");
    player.WaitUntil("the episodes", [] { return Player::CanTap(EpisodeRow(1) + "/List"); });
    player.Wait(SLIDE_SECONDS);
    player.Shot("episodes");
    EXPECT_FALSE(player.Sees(EpisodeRow(2) + "/Lock"));
    EXPECT_TRUE(player.Sees(EpisodeRow(3) + "/Lock/Icon")) << "the next episode waits for the one before";
    EXPECT_TRUE(player.Sees(EpisodeRow(4) + "/Lock/Date")) << "the extra shows its date instead of a lock";
    EXPECT_FALSE(player.Sees(EpisodeRow(4) + "/Lock/Icon"));
    EXPECT_THAT(player.TextOf(EpisodeRow(4)), testing::HasSubstr("Out on 2025/12/01"));

    player.Tap(EpisodeRow(2) + "/List");
    player.WaitForScene("VazararovScene");
  });
}

JOURNEY(story_menu, back_leads_from_the_chapters_to_the_top_and_home) {
  Play([](Player& player) {
    OpenStoryMenu(player);
    player.Tap("Menu/main");
    player.Tap("StoryEditionNode#1");
    player.WaitUntil("the chapters", [] { return Player::CanTap("MainStoryListIcon#1"); });
    player.Wait(SLIDE_SECONDS);
    player.Tap("MainStoryListIcon#1");
    player.WaitUntil("the episodes", [] { return Player::CanTap(EpisodeRow(1) + "/List"); });
    player.Wait(SLIDE_SECONDS);
    player.PressBack();
    player.WaitUntil("the chapters again", [] { return Player::CanTap("MainStoryListIcon#1"); });
    player.Wait(SLIDE_SECONDS);
    player.PressBack();
    player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
    player.Wait(SLIDE_SECONDS);
    player.PressBack();
    player.WaitForScene("Home");
    player.Wait(SLIDE_SECONDS);
    player.Tap("MenuButton");
    player.Tap("MenuDialog/Story");
    player.WaitForScene("Story");
    player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
  });
}

}  // namespace
}  // namespace tunora::journey
