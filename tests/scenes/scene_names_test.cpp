/*
 * Checks that scene titles set up in a prefab are found by scene. A key that matches no scene is
 * reported once, when the prefab is instantiated, and the other texts still load. A scene without
 * a text yields an empty string.
 */
#include "scenes/control/scene_names.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneNamesTest = EngineTest;

TEST_F(SceneNamesTest, TextsAreFoundByTheSceneAndAKeyThatNamesNoSceneIsAnError) {
  const Ref<GameObject> root = Instantiate(Resources::Load<Prefab>("Test/SceneNames"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a text for no scene: Nowhere")));
  const Ref<SceneNames> names = root->GetComponent<SceneNames>();
  EXPECT_EQ(names->GetSceneNameText(SceneName::PresentBox), "Presents");
  EXPECT_EQ(names->GetSceneNameText(SceneName::Home), "Home");
  EXPECT_EQ(names->GetSceneNameText(SceneName::Gacha), "");
  EXPECT_EQ(names->GetSceneNameText(SceneName::Invalid), "");
}

}  // namespace
}  // namespace tunora
