/*
 * Follows the story keys of an event from the locked list to the opened epilogue, with the
 * progress set on the server and read back there at the end. A first session opens the event, then
 * the server's player is given keys and a read episode, and a second session plays with both in
 * place. Each story leaves the list for its own scene and comes back, so the locks are read anew
 * after every return. The order matters: the epilogue is tried while Episode 2 is still unread,
 * and again once it has been read.
 */
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "proxies/story/story_proxy.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/story.h"

namespace tunora::journey {
namespace {

constexpr char POINT_EVENT[] = "event_point_01";
constexpr char EPISODE_1[] = "story_30_0160_0001";
constexpr char EPISODE_2[] = "story_30_0160_0002";

// The count is taken out through a local, because the player is only at hand inside the callback.
int KeysOnServer(local::LocalServer& server) {
  int keys = 0;
  server.WithPlayer([&](local::Player& player) { keys = local::ItemCount(player, "STORY_KEY"); });
  return keys;
}

/// From the point event's top page to its story list at rest.
void OpenStories(Player& player) {
  player.Tap("Menu/Story");
  player.WaitForScene("EventSubPage");
  // The last row can be tapped only once the list is built and in, so it stands for the other rows
  // too.
  player.WaitUntil("the stories", [] { return Player::CanTap("Stories/Row#4"); });
  player.Settle();
}

// The first line is awaited before reading on, which also proves that the row opened the right
// story.
void ReadThrough(Player& player, const std::string& firstLine) {
  player.WaitForScene("VazararovScene");
  player.WaitForText(firstLine);
  ReadTheScriptThrough(player);
}

JOURNEY(event_stories, keys_release_the_episode_after_the_one_read_and_each_story_returns_to_the_list) {
  Play([](Player& player) { OpenEventTop(player, POINT_EVENT); });
  Server().WithPlayer([](local::Player& player) {
    local::AddItem(player, "STORY_KEY", 3);
    local::MarkStoryRead(player, EPISODE_1);
  });
  Play([](Player& player) {
    OpenEventTop(player, POINT_EVENT);
    OpenStories(player);
    EXPECT_EQ(player.TextOf("Stories/Row#1/Topic"), "Prologue");
    EXPECT_EQ(player.TextOf("Stories/Row#3/Topic"), "Episode 2");
    EXPECT_EQ(player.TextOf("Stories/Row#4/Topic"), "Epilogue");
    EXPECT_TRUE(player.Sees("Stories/Row#3/LockCover") && player.Sees("Stories/Row#4/LockCover"));
    player.ShotAsItIs("stories");

    // The epilogue waits for Episode 2 and takes no keys, and the prologue read leaves it so.
    player.Tap("Stories/Row#4");
    player.WaitFor("StoryUnLockPopUp/Close");
    player.Settle();
    // A hidden button passes as well as a disabled one. Sees comes first so that WaitFor does not
    // wait for a button that is not shown.
    EXPECT_FALSE(player.Sees("StoryUnLockPopUp/Release") &&
                 player.WaitFor("StoryUnLockPopUp/Release")->GetComponent<Button>()->Interactable());
    EXPECT_TRUE(Player::SeesText("Read Episode 2 to open the epilogue."));
    player.ShotAsItIs("epilogue_locked");
    player.Tap("StoryUnLockPopUp/Close");
    player.WaitUntilGone("StoryUnLockPopUp/Close");
    player.Tap("Stories/Row#1");
    ReadThrough(player, "The Starlight Cup starts tonight");
    player.WaitForScene("EventSubPage");
    player.WaitUntil("the stories again", [] { return Player::CanTap("Stories/Row#4"); });
    // The epilogue waits for Episode 2.
    player.WaitFor("Stories/Row#4/LockCover");

    // Episode 2 opens with the keys, now that episode 1 is read, and read it opens the epilogue.
    player.Tap("Stories/Row#3");
    player.WaitFor("StoryUnLockPopUp/Release");
    // The pop-up shows the three keys given on the server, so the amount is known before any are
    // spent.
    player.WaitForTextOf("StoryUnLockPopUp/Held", "×3");
    player.Shot("unlock");
    player.Tap("StoryUnLockPopUp/Release");
    SpendStoryKeys(player);
    // Released is not read: the lock is gone, but the row keeps its mark as new until the story
    // has been played.
    EXPECT_FALSE(Player::Sees("Stories/Row#3/LockCover")) << "the row is open, and new";
    EXPECT_TRUE(Player::Sees("Stories/Row#3/New"));
    player.ShotAsItIs("released");
    player.Tap("ReleaseStoryPopUp/Ok");
    ReadThrough(player, "Halfway up the ranking already");
    player.WaitForScene("EventSubPage");
    player.WaitUntil("the stories again", [] { return Player::CanTap("Stories/Row#4"); });
    player.Settle();
    EXPECT_EQ(Proxy<StoryProxy>().StoryMasterCode(), EPISODE_2) << "the list is scrolled to it";
    EXPECT_FALSE(player.Sees("Stories/Row#3/LockCover"));
    EXPECT_FALSE(player.Sees("Stories/Row#4/LockCover")) << "Episode 2 read opens the epilogue";
    player.ShotAsItIs("after_episode_2");
    player.PressBack();
    player.WaitForScene("EventPage");
  });
  // Three keys were given and Episode 2 took two, which leaves one. Neither the prologue nor the
  // epilogue's pop-up may have cost any.
  EXPECT_EQ(KeysOnServer(Server()), 1);
  bool isRead = false;
  Server().WithPlayer([&](local::Player& player) { isRead = local::HasReadStory(player, EPISODE_2); });
  EXPECT_TRUE(isRead);
}

}  // namespace
}  // namespace tunora::journey
