#include "local_server/local_server.h"
#include "local_server/rules/stories.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"

/// A character's stories, in the four lists of the scene that character detail and the story menu open.
namespace tunora::journey {
namespace {

using character_stories = Journey;

void OpenHarusStories(Player& player) {
  SettleAtHome(player);
  player.Tap("Bottom/Character");
  player.WaitForScene("CharacterList");
  player.WaitFor("Icons/CharacterIcon");
  player.Wait(0.5);
  player.TapText("Haru Aoki");
  player.WaitForScene("CharacterDetail");
  player.Wait(1);
  player.Tap("Buttons/Story");
  player.WaitForScene("StoryAnotherCharacter");
  player.WaitFor("Title/Buttons/Main");
  player.Wait(1);
  // The first visit explains what these stories are.
  while (Player::Sees("Tip/Next")) {
    if (Player::CanTap("Tip/Next")) player.Tap("Tip/Next");
    player.Wait(1);
  }
}

/// Taps through the lines of a story until the scene has gone.
void ReadToTheEnd(Player& player, const std::string& scene) {
  player.WaitForScene("VazararovScene");
  for (int tap = 0; tap < 60 && CurrentScene() == "VazararovScene"; ++tap) {
    player.Wait(0.7);
    if (Player::CanTap("TapPanel")) player.Tap("TapPanel");
  }
  player.WaitForScene(scene);
}

std::vector<std::string> TitlesIn(const std::string& list) {
  std::vector<std::string> titles;
  for (const Ref<GameObject>& title : Sight::FindAll(list + "/Panel/List/Content/StoryRow/Title"))
    titles.push_back(Sight::TextsOf(*title));
  return titles;
}

JOURNEY(character_stories, four_lists_a_cast_and_a_story_read_from_its_list) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Play([](Player& player) {
    OpenHarusStories(player);
    EXPECT_EQ(player.TextOf("CharacterFrame/Name"), "Haru Aoki's Stories");
    EXPECT_TRUE(player.Sees("Title/Buttons/Character/New"));
    player.Shot("menu");

    player.Tap("Title/Buttons/Card");
    player.WaitFor("CardStories/Panel/List/Content/StoryRow");
    player.Wait(0.6);
    EXPECT_EQ(TitlesIn("CardStories"),
              (std::vector<std::string>{"Morning Practice", "Morning Practice, After", "Ball Boy Blues"}))
        << "Haru's own cards first";
    player.Shot("cards");
    player.Tap("CardStories/Panel/List/Content/StoryRow#2/Cast");
    player.WaitFor("Cast/Window/Small/List/Content/Template");
    player.Wait(0.8);
    EXPECT_EQ(Sight::FindAll("Cast/Window/Small/List/Content/Template").size(), 6u) << "six fit in the small frame";
    EXPECT_FALSE(player.Sees("Cast/Window/Large"));
    player.Shot("cast_of_six");
    player.Tap("Cast/Window/Close");
    player.WaitUntilGone("Cast/Window/Close");
    player.Tap("Header/Back");
    player.WaitFor("Title/Buttons/Main");
    player.Wait(0.6);

    player.Tap("Title/Buttons/Event");
    player.WaitFor("EventStories/Panel/List/Content/EventHeading");
    player.Wait(0.6);
    player.Shot("events");
    player.Tap("Header/Back");
    player.WaitFor("Title/Buttons/Main");
    player.Wait(0.6);

    player.Tap("Title/Buttons/Character");
    player.WaitFor("CharacterStories/Panel/List/Content/StoryRow");
    player.Wait(0.6);
    EXPECT_EQ(TitlesIn("CharacterStories"), (std::vector<std::string>{"Haru Aoki", "Haru Aoki", "Milo Tanabe"}));
    player.Shot("own_stories");

    player.Tap("CharacterStories/Panel/List/Content/StoryRow/Cast");
    player.WaitFor("Cast/Window/Small/List/Content/Template");
    player.Wait(0.8);
    EXPECT_EQ(player.TextOf("Cast/Window/Title"), "Episode 1: The Lighthouse Run");
    EXPECT_EQ(Sight::FindAll("Cast/Window/Small/List/Content/Template").size(), 2u);
    player.Shot("cast");
    player.Tap("Cast/Window/Close");
    player.WaitUntilGone("Cast/Window/Close");

    player.TapText("Haru Aoki");
    ReadToTheEnd(player, "StoryAnotherCharacter");
    player.WaitFor("CharacterStories/Panel/List/Content/StoryRow");
    player.Wait(0.8);
    EXPECT_TRUE(player.Sees("CharacterStories/Panel/List/Content/StoryRow/New"));
    player.Shot("back_from_the_story");

    player.Tap("Header/Back");
    player.WaitFor("Title/Buttons/Main");
    player.Wait(0.6);
    player.Tap("Header/Back");
    player.WaitForScene("CharacterDetail");
  });
  bool isRead = false;
  Server().WithPlayer([&isRead](local::Player& player) { isRead = local::HasReadStory(player, "story_21_0101_0001"); });
  EXPECT_TRUE(isRead);
}

}  // namespace
}  // namespace tunora::journey
