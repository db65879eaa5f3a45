/*
 * Three journeys read the lists of one character's stories and the cast window that opens from a
 * row. They reach the scene by two ways, character detail and the story menu, and check that Back
 * returns to the one it was opened from. The lists fill over several frames, so a check waits
 * until enough rows are there, lets the screen settle and only then compares the exact titles or
 * counts. What the screen cannot show, the read mark and the number of requests, is asked of the
 * local server.
 */
#include "local_server/core/world.h"
#include "local_server/local_server.h"
#include "local_server/rules/stories.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/characters.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"

/// A character's stories, in the four lists of the scene that character detail and the story menu open.
namespace tunora::journey {
namespace {

// Leaves the player on the scene's title page with its four buttons, any first-visit tips closed,
// so that the caller can tap a list at once. It has to start from a session that can settle at
// home.
void OpenHarusStories(Player& player) {
  SettleAtHome(player);
  OpenCharacterDetail(player, "Haru Aoki");
  player.Settle();
  player.Tap("Buttons/Story");
  player.WaitForScene("StoryAnotherCharacter");
  player.WaitFor("Title/Buttons/Main");
  // The first visit explains what these stories are.
  CloseFirstVisitTips(player, SceneName::StoryAnotherCharacter);
}

// Counts the requests that the server has logged for one path. The path goes in as an argument and
// a plain number comes back, so nothing of the server's log is held outside the call.
int CallsOf(Player& player, const std::string& path) {
  return player.OnServer(
      [](local::LocalServer& server, std::string path) { return static_cast<int>(server.Calls(path).size()); }, path);
}

// Gives the titles in the order in which the rows are found, which lets the callers check the
// sorting too. A list that has no rows yet gives an empty vector, hence the waits for a size
// before each comparison.
std::vector<std::string> TitlesIn(const std::string& list) {
  std::vector<std::string> titles;
  for (const Ref<GameObject>& title : Sight::FindAll(list + "/Panel/List/Content/StoryRow/Title"))
    titles.push_back(Sight::TextsOf(*title));
  return titles;
}

JOURNEY(character_stories, four_lists_a_cast_and_a_story_read_from_its_list) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // This session takes the new player home and ends; the one below then starts with an account
  // that has already been through its first login.
  Play(ReachHome);
  Play([](Player& player) {
    OpenHarusStories(player);
    EXPECT_EQ(player.TextOf("CharacterFrame/Name"), "Haru Aoki's Stories");
    EXPECT_TRUE(player.Sees("Title/Buttons/Character/New"));
    player.ShotAsItIs("menu");

    player.Tap("Title/Buttons/Card");
    player.WaitUntil("three card stories", [] { return TitlesIn("CardStories").size() >= 3; });
    player.Settle();
    EXPECT_EQ(TitlesIn("CardStories"),
              (std::vector<std::string>{"Morning Practice", "Morning Practice, After", "Ball Boy Blues"}))
        << "Haru's own cards first";
    player.ShotAsItIs("cards");
    // Rows are counted from 1, so this is "Morning Practice, After", the second of the titles just
    // compared.
    player.Tap("CardStories/Panel/List/Content/StoryRow#2/Cast");
    player.WaitFor("Cast/Window/Small/List/Content/Template");
    // The wait above ends with the first cast cell. This one ends at six or more, and the exact
    // check after the screen settles would still catch a seventh that came late.
    player.WaitUntil("6 of Cast/Window/Small/List/Content/Template",
                     [] { return Sight::FindAll("Cast/Window/Small/List/Content/Template").size() >= 6; });
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Cast/Window/Small/List/Content/Template").size(), 6u) << "six fit in the small frame";
    // Six is the most that the small frame takes; the journey with a cast of seven checks the
    // other side of this limit.
    EXPECT_FALSE(player.Sees("Cast/Window/Large"));
    player.ShotAsItIs("cast_of_six");
    player.Tap("Cast/Window/Close");
    player.WaitUntilGone("Cast/Window/Close");
    player.Tap("Header/Back");
    player.WaitFor("Title/Buttons/Main");
    player.Settle();

    player.Tap("Title/Buttons/Event");
    player.WaitFor("EventStories/Panel/List/Content/EventHeading");
    player.Settle();
    std::vector<std::string> headings;
    for (const Ref<GameObject>& text : Sight::FindAll("EventStories/Panel/List/Content/EventHeading/Text"))
      headings.push_back(Sight::TextsOf(*text));
    // ElementsAre compares number and order as well, so an extra heading or two exchanged ones
    // fail here.
    EXPECT_THAT(headings, testing::ElementsAre("Milo's Birthday", "Harbour Lights Festival", "Sunset Rivals",
                                               "New Year Rally", "Login Bonus Stories"))
        << "every kind of chapter in one list, the highest number first";
    EXPECT_TRUE(player.Sees("EventStories/Panel/List/Content/EventHeading#1/Birthday"));
    EXPECT_FALSE(player.Sees("EventStories/Panel/List/Content/EventHeading#2/Birthday"));
    player.ShotAsItIs("events");
    player.Tap("Header/Back");
    player.WaitFor("Title/Buttons/Main");
    player.Settle();

    player.Tap("Title/Buttons/Main");
    player.WaitFor("MainStories/Panel/List/Content/MainHeading");
    player.Shot("main");
    player.Tap("Header/Back");
    player.WaitFor("Title/Buttons/Main");
    player.Settle();

    player.Tap("Title/Buttons/Character");
    player.WaitUntil("three character stories", [] { return TitlesIn("CharacterStories").size() >= 3; });
    player.Settle();
    // These rows are titled with the character's name, not the episode's, so Haru's two episodes
    // look alike. The name of the episode is seen in the cast window's title.
    EXPECT_EQ(TitlesIn("CharacterStories"), (std::vector<std::string>{"Haru Aoki", "Haru Aoki", "Milo Tanabe"}));
    player.ShotAsItIs("own_stories");

    player.Tap("CharacterStories/Panel/List/Content/StoryRow/Cast");
    player.WaitFor("Cast/Window/Small/List/Content/Template");
    player.WaitForTextOf("Cast/Window/Title", "Episode 1: The Lighthouse Run");
    EXPECT_EQ(Sight::FindAll("Cast/Window/Small/List/Content/Template").size(), 2u);
    player.Shot("cast");
    player.Tap("Cast/Window/Close");
    player.WaitUntilGone("Cast/Window/Close");

    // Haru's second episode is still locked by the first, so the tap brings up the pop-up instead
    // of the story.
    player.Tap("CharacterStories/Panel/List/Content/StoryRow#2");
    player.WaitFor("UnlockPopUp/Close");
    player.WaitForText("Read \"The Lighthouse Run\" to open it.");
    player.Shot("locked_story");
    player.Tap("UnlockPopUp/Close");
    // The wait is for the button to stop answering, which does not require the pop-up's object to
    // be gone.
    player.WaitUntil("the pop-up closed", [] { return !Player::CanTap("UnlockPopUp/Close"); });
    player.Settle();

    // Two rows carry this text. That the first episode is the one opened is borne out by the story
    // code checked on the server at the end.
    player.TapText("Haru Aoki");
    ReadToTheEnd(player, "StoryAnotherCharacter");
    player.WaitFor("CharacterStories/Panel/List/Content/StoryRow");
    player.WaitFor("CharacterStories/Panel/List/Content/StoryRow/New");
    player.Shot("back_from_the_story");

    player.Tap("Header/Back");
    player.WaitFor("Title/Buttons/Main");
    player.Settle();
    // The first Back went from the list to the title page; the second leaves the scene for
    // character detail, where this visit began.
    player.Tap("Header/Back");
    player.WaitForScene("CharacterDetail");
  });
  // Starts as false, so the check fails unless the server really reports the story as read.
  bool isRead = false;
  Server().WithPlayer([&isRead](local::Player& player) { isRead = local::HasReadStory(player, "story_21_0101_0001"); });
  EXPECT_TRUE(isRead);
}

JOURNEY(character_stories, the_menus_characters_lead_to_one_and_back_without_asking_again) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Play([](Player& player) {
    OpenStoryMenu(player);
    player.Tap("Menu/character");
    player.WaitUntil("the characters",
                     [] { return Player::CanTap("Characters/Frame/Panel/Grid/Content/CharacterIcon"); });
    player.Wait(1);  // time for a second request for the list, had there been one
    EXPECT_EQ(CallsOf(player, "/api/stories/character"), 1);
    EXPECT_EQ(Sight::FindAll("Characters/Frame/Panel/Grid/Content/CharacterIcon").size(), 5u) << "a new player's five";
    EXPECT_TRUE(player.Sees("Characters/Frame/Panel/Grid/Content/CharacterIcon#1/New")) << "Haru has new stories";
    player.ShotAsItIs("menu_characters");

    player.TapText("Haru Aoki");
    player.WaitForScene("StoryAnotherCharacter");
    player.WaitFor("Title/Buttons/Main");
    CloseFirstVisitTips(player, SceneName::StoryAnotherCharacter);
    // The same button as in the journey from character detail, but this visit came from the story
    // menu and has to return there.
    player.Tap("Header/Back");
    player.WaitForScene("Story");
    player.WaitUntil("the characters again",
                     [] { return Player::CanTap("Characters/Frame/Panel/Grid/Content/CharacterIcon"); });
    // A second request for the list would go out as the page comes back: it is given a second.
    player.Wait(1);
    // The log runs on from the check above, so a new request on the way back would make this 2.
    EXPECT_EQ(CallsOf(player, "/api/stories/character"), 1) << "the list of this visit is shown again";
    player.Tap("Header/Back");
    // The top page belongs to the same scene as the characters, so a menu button is waited for and
    // not a scene change.
    player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
  });
}

JOURNEY(character_stories, a_cast_of_seven_fills_the_large_frame) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // Every character of the game is in the six of "Morning Practice, After"; for a seventh, the rival school's coach
  // joins it here, in Haru's picture.
  std::vector<CharacterMasterVO> characters;
  // Both tables are copied out whole, given one more row each and handed back whole below, so the
  // rows that the rest of the game needs stay in them.
  std::vector<AdventStoryCharacterMasterVO> casts;
  Server().WithWorld([&](local::World& world) {
    characters = world.masters.All<CharacterMasterVO>();
    casts = world.masters.All<AdventStoryCharacterMasterVO>();
  });
  // Copying an existing character fills every field that is not set here. The code has to be a new
  // one, since the cast row finds its character by it.
  CharacterMasterVO coach = characters.front();
  coach.code = "chara_0299";
  coach.name = "Coach Ito";
  coach.is_gettable = 0;
  coach.order_index = 299;
  characters.push_back(coach);
  // The cast row ties the story to the coach by their codes; without it the coach would be in the
  // game but not in this cast.
  casts.push_back({.code = "advent_50_1101_0001_0299",
                   .story_master_code = "story_50_1101_0001",
                   .character_master_code = coach.code});
  // Both tables are set before the first session, so neither session sees the shorter cast.
  Server().SetTable(characters);
  Server().SetTable(casts);
  Play(ReachHome);
  Play([](Player& player) {
    OpenHarusStories(player);
    player.Tap("Title/Buttons/Card");
    player.WaitFor("CardStories/Panel/List/Content/StoryRow");
    player.Settle();
    player.Tap("CardStories/Panel/List/Content/StoryRow#2/Cast");
    player.WaitFor("Cast/Window/Large/List/Content/Template");
    player.WaitUntil("7 of Cast/Window/Large/List/Content/Template",
                     [] { return Sight::FindAll("Cast/Window/Large/List/Content/Template").size() >= 7; });
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Cast/Window/Large/List/Content/Template").size(), 7u);
    // The frames exclude each other: seven in the large one means that the small one is hidden.
    EXPECT_FALSE(player.Sees("Cast/Window/Small"));
    EXPECT_TRUE(Player::SeesText("Coach Ito"));
    player.ShotAsItIs("cast_of_seven");
    player.Tap("Cast/Window/Close");
    player.WaitUntilGone("Cast/Window/Close");
  });
}

}  // namespace
}  // namespace tunora::journey
