#include "engine/core/scene.h"
#include "foundation/scene_name/scene_name.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in a new story's song, and the story menu and its lists, which random taps from home seldom
/// reach; see tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// The box before a new story's song, which neither the back key nor any way out closes: only its song leads on, with
/// a refused start and end of the play on the way.
JOURNEY(monkey, finds_home_from_a_new_storys_song) {
  Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    OpenStoryMenu(player);
    OpenEventChapter(player, "Sunset Rivals");
    ReadStory(player, StoryRow(2), {"So this is your court", "We came all this way", "Lights are on"});
    player.WaitFor(NEW_STORY_SONG_PLAY);
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/collections/story_game_start");
      server.FailNext("/api/collections/story_game_end");
    });
    Monkey monkey(player, DEFAULT_SEED);
    monkey.ReturnHome();
  });
}

/// Random taps that begin on the story menu's top page, in its event chapters and in a chapter's episodes, on a failing
/// server; the stories it opens on the way are read through.
JOURNEY(monkey, finds_home_from_the_story_menu_and_its_lists) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    const auto isWithTheStories = [] {
      const std::string scene = CurrentScene();
      return scene == "Story" || scene == "VazararovScene" || scene == "StoryAnotherCharacter";
    };
    struct Start {
      const char* ready;
      /// What leads from the top page to it, the first that can be touched tapped first.
      std::vector<const char*> waysOn;
    };
    for (const Start& start :
         {Start{"Menu/main", {}}, Start{"EventStoryChapterList/EventStoryListIcon#1", {"Menu/event"}},
          Start{"MainStoryChapterList/MainStoryChapterListIcon#1/List",
                {"MainStoryList/MainStoryListIcon#1", "EditionPopUp/StoryEditionNode#1", "Menu/main"}}}) {
      const auto isIn = [&] { return CurrentScene() == "Story" && Player::CanTap(start.ready); };
      std::vector<const char*> ways{"SystemDialog/Yes", "SystemDialog/Ok"};
      ways.insert(ways.end(), start.waysOn.begin(), start.waysOn.end());
      monkey.EnterFromHome([] { Scene::FindComponent<SceneBase>()->FadeOutAndChangeScene(SceneName::Story, true); },
                           isIn, [] { return CurrentScene() == "Story"; }, ways);
      ASSERT_TRUE(isIn()) << start.ready;
      for (int action = 0; action < 80 && isWithTheStories(); ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

}  // namespace
}  // namespace tunora::journey
