#include "engine/core/scene.h"
#include "foundation/scene_name/scene_name.h"
#include "scenes/control/scene_base.h"
#include "tests/journeys/monkey/monkey.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/training.h"
#include "tests/journeys/tutorial/lessons.h"

/// Where the monkey starts in the training board, and the deck editor with the situation cards, which random taps from
/// home seldom reach; see tests/journeys/monkey/monkey.h.
namespace tunora::journey {
namespace {

/// The training board, entered as a card's detail enters it, with a refused item list and a lost training answer among
/// the monkey's taps.
JOURNEY(monkey, finds_home_from_the_training_board) {
  Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    OpenTraining(player, "card_1101");
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/items");
      server.LoseNext("/api/card_nodes");
    });
    Monkey monkey(player, DEFAULT_SEED);
    for (int action = 0; action < TRAINING_ACTIONS && CurrentScene() == "Training"; ++action) monkey.Act();
    monkey.ReturnHome();
  });
}

/// Random taps that begin in the deck editor, the situation cards, the missions and the friends, on a failing server.
JOURNEY(monkey, finds_home_from_the_deck_editor_and_the_situation_cards) {
  Play(SettleAtHome);
  SpoilAnswers(DEFAULT_SEED);
  Play([](Player& player) {
    AllowErrorsOfABadNetwork(player);
    Monkey monkey(player, DEFAULT_SEED);
    struct Start {
      const char* scene;
      SceneName name;
      const char* ready;
    };
    for (const Start& start :
         {Start{"OrderFormation", SceneName::OrderFormation, "FormationPage/Recommend"},
          Start{"SituationCardList", SceneName::SituationCardList, "SituationCards/EventTab"},
          Start{"Mission", SceneName::Mission, "TabDaily"}, Start{"Friend", SceneName::Friend, "TabSearch"}}) {
      const auto isIn = [&] { return CurrentScene() == start.scene && Player::CanTap(start.ready); };
      monkey.EnterFromHome([&] { Scene::FindComponent<SceneBase>()->FadeOutAndChangeScene(start.name, true); }, isIn,
                           [&] { return CurrentScene() == start.scene; },
                           {"SystemDialog/Yes", "SystemDialog/Ok", "Tip/Next"});
      ASSERT_TRUE(isIn()) << start.scene;
      for (int action = 0; action < 80 && CurrentScene() == start.scene; ++action) monkey.Act();
      monkey.ReturnHome();
    }
  });
}

}  // namespace
}  // namespace tunora::journey
