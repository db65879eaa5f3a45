#include "engine/core/scene.h"
#include "foundation/scene_name/scene_name.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

/// Where the monkey starts in a character's page and cards, which random taps from home seldom reach; see
/// tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// Random taps that begin on a character's page, then in the character's cards and in the character's stories, on a
/// failing server.
JOURNEY(monkey, finds_home_from_a_characters_page_and_cards) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    const auto isWithTheCharacters = [] {
      const std::string scene = CurrentScene();
      return scene == "CharacterList" || scene == "CharacterDetail" || scene == "CharacterCardList" ||
             scene == "StoryAnotherCharacter";
    };
    struct Start {
      const char* scene;
      const char* ready;
      /// What leads on from the character's page, if anything.
      const char* wayOn;
    };
    for (const Start& start : {Start{"CharacterDetail", "Buttons/Card", nullptr},
                               Start{"CharacterCardList", "Cards/CardThumbnail", "Buttons/Card"},
                               Start{"StoryAnotherCharacter", "Title/Buttons/Main", "Buttons/Story"}}) {
      const auto isIn = [&] { return CurrentScene() == start.scene && Player::CanTap(start.ready); };
      monkey.EnterFromHome(
          [] { Scene::FindComponent<SceneBase>()->FadeOutAndChangeScene(SceneName::CharacterList, true); }, isIn,
          isWithTheCharacters, {"SystemDialog/Yes", "SystemDialog/Ok", "Icons/CharacterIcon", start.wayOn});
      ASSERT_TRUE(isIn()) << start.scene;
      for (int action = 0; action < 80 && isWithTheCharacters(); ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

}  // namespace
}  // namespace tunora::journey
