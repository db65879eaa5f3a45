#include "engine/graphics/canvas_group.h"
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
/// Long enough away for the player to be welcomed back, whom the return gift is for.
constexpr int64_t ABSENCE = 15 * 24 * 60 * 60;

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
  Play(ReachHome);
  AdvanceDate(ABSENCE);
  Play([](Player& player) {
    OpenEventTop(player, RETURN_EVENT);
    player.WaitFor("EventReturnCharacterListManager");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Haru Aoki", "Milo Tanabe", "Soren Kai", "Ren Akagi",
                                                       "Luca Mori", "Toby Wren"}))
        << "by the characters' order, whatever the server's";

    // A second after the page starts, the background that everyone gets.
    player.WaitFor("RewardDialog/Window");
    player.WaitForText("Court at Sunset");
    player.WaitFor("RewardDialog/Thumbnail/Picture");
    player.Shot("background_reward");
    // The button is 64 high: the line above it stands clear of it.
    EXPECT_GT(std::abs(Sight::CenterOf(*Sight::FindAll("RewardDialog/Sub").front()).y -
                       Sight::CenterOf(*Sight::FindAll("RewardDialog/Ok").front()).y),
              60);
    player.Tap("RewardDialog/Window/Body/Ok");
    player.WaitUntilGone("RewardDialog/Window");
    player.ShotAsItIs("character_list");

    // Milo's story: the effect plays until a tap skips it, and the buttons fade in.
    player.Tap("CharacterIcon#2/Receive");
    player.WaitFor("ReleaseDialog/Window");
    // A moment of the effect, which plays for eight seconds unless a tap skips it.
    player.Wait(1);
    player.ShotAsItIs("release_effect");
    player.Tap("ReleaseDialog/Window/Body/TapPlace");
    player.WaitForText("Welcome Back, Milo");
    player.WaitUntil("the buttons to fade in", [] {
      return Player::Sees("ReleaseDialog/Window/Body/Buttons") &&
             Sight::FindAll("ReleaseDialog/Window/Body/Buttons").front()->GetComponent<CanvasGroup>()->Alpha() == 1;
    });
    player.Shot("release_done");
    player.Tap("ReleaseDialog/Window/Body/Buttons/Later");
    player.WaitUntilGone("ReleaseDialog/Window");
    EXPECT_TRUE(player.Sees("CharacterIcon#2/Story"));
    EXPECT_FALSE(player.Sees("CharacterIcon#2/Receive"));
    player.ShotAsItIs("received");

    // The row's story plays in the story scene, and back leads to the list.
    player.Tap("CharacterIcon#2/Story");
    player.WaitForScene("VazararovScene");
    player.ShotAsItIs("story");
  });
  EXPECT_TRUE(Owns(Server(), "story_50_0102_0001"));
  EXPECT_EQ(Server().Calls("/api/events/condition_reward").size(), 1);

  // The next visit announces nothing, and the server refuses a second receipt.
  Play([](Player& player) {
    OpenEventTop(player, RETURN_EVENT);
    player.WaitFor("EventReturnCharacterListManager");
    // A reward, were there one, would be announced a second after the list opens.
    player.Wait(1.5);
    EXPECT_FALSE(player.Sees("RewardDialog/Window"));
    EXPECT_TRUE(player.Sees("CharacterIcon#2/Story"));

    // Soren's story, read at once from the release.
    player.Tap("CharacterIcon#3/Receive");
    player.WaitFor("ReleaseDialog/Window");
    player.Tap("ReleaseDialog/Window/Body/TapPlace");
    player.Settle();
    player.Tap("ReleaseDialog/Window/Body/Buttons/Read");
    player.WaitForScene("VazararovScene");
  });
  EXPECT_EQ(Server().Calls("/api/events/condition_reward").size(), 1);
  EXPECT_EQ(Server().Calls("/api/event_exchange_rewards").size(), 2);
  EXPECT_TRUE(Owns(Server(), "story_50_0103_0001"));
}

// The answers to two receipts are lost on their way. The retry of the first is answered as the receipt was, once;
// the second is given up, which leads to the title, and the next visit finds it received all the same.
JOURNEY(return_gift, a_receipt_whose_answer_is_lost_is_given_once_whether_it_is_sent_again_or_given_up) {
  PutEventBannerFirst(Server(), RETURN_EVENT);
  Play(ReachHome);
  AdvanceDate(ABSENCE);
  Play([](Player& player) {
    OpenEventTop(player, RETURN_EVENT);
    player.WaitFor("RewardDialog/Window");
    player.Settle();
    player.Tap("RewardDialog/Window/Body/Ok");
    player.WaitUntilGone("RewardDialog/Window");

    player.OnServer([](local::LocalServer& server) { server.LoseNext("/api/event_exchange_rewards"); });
    player.Tap("CharacterIcon#2/Receive");
    player.WaitUntil("the lost answer's dialog", [] { return Player::CanTap("SystemDialog/Yes"); });
    player.ShotAsItIs("receipt_lost");
    player.Tap("SystemDialog/Yes");
    player.WaitFor("ReleaseDialog/Window");
    player.Tap("ReleaseDialog/Window/Body/TapPlace");
    player.Settle();
    player.Tap("ReleaseDialog/Window/Body/Buttons/Later");
    player.WaitUntilGone("ReleaseDialog/Window");
    EXPECT_TRUE(player.Sees("CharacterIcon#2/Story"));

    player.OnServer([](local::LocalServer& server) { server.LoseNext("/api/event_exchange_rewards"); });
    player.Tap("CharacterIcon#3/Receive");
    player.WaitUntil("the lost answer's dialog", [] { return Player::CanTap("SystemDialog/No"); });
    player.Tap("SystemDialog/No");
    player.WaitForScene("Title");

    OpenEventTop(player, RETURN_EVENT);
    player.WaitFor("EventReturnCharacterListManager");
    // A reward, were there one, would be announced a second after the list opens.
    player.Wait(1.5);
    EXPECT_FALSE(player.Sees("RewardDialog/Window"));
    EXPECT_TRUE(player.Sees("CharacterIcon#2/Story") && player.Sees("CharacterIcon#3/Story"));
    EXPECT_FALSE(player.Sees("CharacterIcon#2/Receive") || player.Sees("CharacterIcon#3/Receive"));
    player.ShotAsItIs("received_after_lost_answers");
  });
  EXPECT_EQ(Server().Calls("/api/event_exchange_rewards").size(), 3u) << "the retry only, nothing sent anew";
  EXPECT_TRUE(Owns(Server(), "story_50_0102_0001"));
  EXPECT_TRUE(Owns(Server(), "story_50_0103_0001"));
}

}  // namespace
}  // namespace tunora::journey
