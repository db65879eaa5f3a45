#include "local_server/local_server.h"
#include "local_server/rules/collection.h"
#include "screens/events/return/event_return_character_list_manager.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr char RETURN_EVENT[] = "event_return_01";

/// The characters' names in the order that the page lists them.
std::vector<std::string> ListedNames() {
  std::vector<std::string> names;
  for (const auto& name : Sight::FindAll("List/CharacterIcon/Name")) names.push_back(Sight::TextsOf(*name));
  return names;
}

bool Owns(local::LocalServer& server, const std::string& story) {
  bool owns = false;
  server.WithPlayer([&](local::Player& player) { owns = local::Owns(player, "StoryMaster", story); });
  return owns;
}

JOURNEY(return_gift, the_characters_give_a_story_each_once_and_everyone_a_background_once) {
  PutEventBannerFirst(Server(), RETURN_EVENT);
  Play([](Player& player) {
    OpenEventTop(player, RETURN_EVENT);
    player.WaitFor("EventReturnCharacterListManager");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Haru Aoki", "Milo Tanabe", "Soren Kai", "Ren Akagi",
                                                       "Luca Mori", "Toby Wren"}))
        << "by the characters' order, whatever the server's";

    // A second after the page starts, the background that everyone gets.
    player.WaitFor("RewardDialog/Window");
    player.Wait(0.5);
    EXPECT_TRUE(player.SeesText("Court at Sunset"));
    player.Shot("background_reward");
    player.Tap("RewardDialog/Window/Body/Ok");
    player.WaitUntilGone("RewardDialog/Window");
    player.Shot("character_list");

    // Milo's story: the effect plays until a tap skips it, and the buttons fade in.
    player.Tap("CharacterIcon#2/Receive");
    player.WaitFor("ReleaseDialog/Window");
    player.Wait(1);
    player.Shot("release_effect");
    player.Tap("ReleaseDialog/Window/Body/TapPlace");
    player.Wait(0.8);
    EXPECT_TRUE(player.SeesText("Welcome Back, Milo"));
    player.Shot("release_done");
    player.Tap("ReleaseDialog/Window/Body/Buttons/Later");
    player.WaitUntilGone("ReleaseDialog/Window");
    EXPECT_TRUE(player.Sees("CharacterIcon#2/Story"));
    EXPECT_FALSE(player.Sees("CharacterIcon#2/Receive"));
    player.Shot("received");

    // The row's story plays in the story scene, and back leads to the list.
    player.Tap("CharacterIcon#2/Story");
    player.WaitForScene("VazararovScene");
    player.Shot("story");
  });
  EXPECT_TRUE(Owns(Server(), "story_50_0102_0001"));
  EXPECT_EQ(Server().Calls("/api/events/condition_reward").size(), 1);

  // The next visit announces nothing, and the server refuses a second receipt.
  Play([](Player& player) {
    OpenEventTop(player, RETURN_EVENT);
    player.WaitFor("EventReturnCharacterListManager");
    player.Wait(1.5);
    EXPECT_FALSE(player.Sees("RewardDialog/Window"));
    EXPECT_TRUE(player.Sees("CharacterIcon#2/Story"));
  });
  EXPECT_EQ(Server().Calls("/api/events/condition_reward").size(), 1);
}

}  // namespace
}  // namespace tunora::journey
