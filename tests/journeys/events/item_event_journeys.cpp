/*
 * Drives two item events through the screens as a player would and then checks what the local
 * server recorded. Each journey puts its event's banner first and prepares any server state
 * outside the play that depends on it, because the pages opened in that play are expected to show
 * it. One journey follows the opening story, one the layout for four items, and one a locked
 * episode from its key to its reading. Page checks come after a wait for the page's own node or
 * scene, so that they don't read a screen still being built.
 */
#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "local_server/local_server.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "proxies/story/story_proxy.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"

namespace tunora::journey {
namespace {

constexpr char SEASIDE_FAIR[] = "event_item_01";
constexpr char CARD_FAIR[] = "event_item_02";

/// The information pop-up of a first visit, when it shows.
void CloseInformation(Player& player) {
  // Settling comes first because the check below looks only once: a pop-up still on its way in
  // would be taken for none, and would then cover the page.
  player.Settle();
  if (!player.Sees("Info/Next") && !player.Sees("Info/Done")) return;
  // The number of pages is not fixed here. Next is tapped until Done can be, so a pop-up of one
  // page skips the loop.
  while (!player.CanTap("Info/Done")) {
    player.Tap("Info/Next");
    player.Settle();
  }
  player.Tap("Info/Done");
  player.WaitUntilGone("Info/Done");
}

JOURNEY(item_event, the_opening_story_plays_once_before_the_top_which_shows_the_items_held) {
  PutEventBannerFirst(Server(), SEASIDE_FAIR);
  Play([](Player& player) {
    SettleAtHome(player);
    TapEventBanner(player, SEASIDE_FAIR);
    ReadToTheEnd(player, "EventPage");
    player.WaitFor("EventItemPageManager");
    CloseInformation(player);
    EXPECT_EQ(Sight::FindAll("Held/Row/Node").size(), 3u) << "three items in the fixed row";
    EXPECT_FALSE(player.Sees("Held/Scroll"));
    EXPECT_TRUE(player.SeesText("Shell Token"));
    EXPECT_TRUE(player.Sees("GamePlay")) << "the fair has no event songs, and so no medals";
    EXPECT_FALSE(player.Sees("EventPlay"));
    player.ShotAsItIs("seaside_fair_top");
  });
  // Exactly one call is expected: the play above has to report the opening story to the server,
  // and to do it once.
  EXPECT_EQ(Server().Calls("/api/events/add_playing_event_story").size(), 1);

  // The opening story is not played again.
  Play([](Player& player) {
    OpenEventTop(player, SEASIDE_FAIR);
    player.WaitFor("EventItemPageManager");
    EXPECT_NE(CurrentScene(), "VazararovScene");
  });
}

JOURNEY(item_event, four_items_and_more_go_into_a_scroll_view) {
  PutEventBannerFirst(Server(), CARD_FAIR);
  Play([](Player& player) {
    OpenEventTop(player, CARD_FAIR);
    player.WaitFor("EventItemPageManager");
    // Three items lie in the fixed row in the journey above, so four is the smallest number that
    // needs the scroll view.
    EXPECT_EQ(Sight::FindAll("Held/Scroll/Node").size(), 4u);
    EXPECT_FALSE(player.Sees("Held/Row"));
    player.ShotAsItIs("card_fair_top");
  });
}

JOURNEY(item_event, a_story_key_releases_the_third_episode_which_plays_and_returns_to_the_story_list) {
  PutEventBannerFirst(Server(), SEASIDE_FAIR);
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& player) {
    // Marking the opening as played and its story as read lets the next play reach the top page
    // without sitting through it.
    player.State<local::EventStoryState>().playedOpenings.push_back(SEASIDE_FAIR);
    local::MarkStoryRead(player, "story_30_0201_0000");
    // Paying away whatever is held before adding one makes the count exactly 1. A player with 3
    // keys pays 3 and gets 1; the "×1" in the pop-up and the final 0 both depend on this.
    local::PayItem(player, "STORY_KEY", local::ItemCount(player, "STORY_KEY"));
    local::AddItem(player, "STORY_KEY", 1);
  });
  Play([](Player& player) {
    OpenEventTop(player, SEASIDE_FAIR);
    player.WaitFor("EventItemPageManager");
    player.Tap("Menu/Story");
    player.WaitForScene("EventSubPage");
    // The prologue takes the first row, so episode 3 is on row 4.
    player.WaitUntil("the stories", [] { return Player::CanTap("Stories/Row#4"); });
    player.WaitForText("Event Stories");
    player.Settle();
    EXPECT_EQ(player.TextOf("Stories/Row#1/Topic"), "Prologue");
    EXPECT_EQ(player.TextOf("Stories/Row#4/Topic"), "Episode 3");
    EXPECT_TRUE(player.Sees("Stories/Row#2/LockCover") && player.Sees("Stories/Row#4/LockCover"));
    // No bar of points lies between the header and this list.
    const Rect panel = ScreenRectOf(player.WaitFor("Stories/Panel")->GetTransform());
    // The top edge is the panel's largest y, so the difference is the gap above it. On a screen
    // 1000 high, a panel reaching up to 850 leaves 150, which is under the limit of 200.
    EXPECT_LT(Screen::Size().y - panel.Max().y, 0.2f * Screen::Size().y) << "the list starts right below the header";
    player.ShotAsItIs("seaside_fair_stories");

    // The first episode comes from the shop, not from keys.
    player.Tap("Stories/Row#2");
    player.WaitFor("StoryUnLockPopUp/Close");
    player.WaitForText("Trade for it in the fair's shop.");
    player.Tap("StoryUnLockPopUp/Close");
    player.WaitUntilGone("StoryUnLockPopUp/Close");

    player.Tap("Stories/Row#4");
    player.WaitFor("StoryUnLockPopUp/Release");
    player.WaitForTextOf("StoryUnLockPopUp/Held", "×1");
    player.Shot("seaside_fair_unlock");
    player.Tap("StoryUnLockPopUp/Release");
    player.WaitFor("ReleaseStoryPopUp/Ok");
    player.Settle();
    // The same Ok button serves twice: this tap releases the episode, and the one after the
    // unlocked message starts the story.
    player.Tap("ReleaseStoryPopUp/Ok");
    player.WaitForText("Story Unlocked!");
    // Checked before the second tap, while the dialog is still in front, because the list behind
    // it has to change without being opened again.
    player.WaitUntil(
        "the episode open and new in the list behind",
        [] { return !Player::Sees("Stories/Row#4/LockCover") && Player::Sees("Stories/Row#4/New"); }, 1.2);
    player.Tap("ReleaseStoryPopUp/Ok");
    player.WaitForScene("VazararovScene");
    player.WaitForText("The pier looks so big without the stalls.");
    ReadToTheEnd(player, "EventSubPage");
    player.WaitUntil("the stories again", [] { return Player::CanTap("Stories/Row#4"); });
    EXPECT_EQ(Proxy<StoryProxy>().StoryMasterCode(), "story_30_0201_0003") << "the list is scrolled to it";
    EXPECT_FALSE(player.Sees("Stories/Row#4/LockCover"));
    player.PressBack();
    player.WaitForScene("EventPage");
  });
  Server().WithPlayer([](local::Player& player) {
    // The one key given above is spent by the release, and reading to the end marks the episode as
    // read.
    EXPECT_EQ(local::ItemCount(player, "STORY_KEY"), 0);
    EXPECT_TRUE(local::HasReadStory(player, "story_30_0201_0003"));
  });
}

}  // namespace
}  // namespace tunora::journey
