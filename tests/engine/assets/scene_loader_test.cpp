/*
 * Loads sample scenes and checks what becomes of those already open: a plain load ends all but the
 * persistent one, while an additive load leaves the active scene as it is. A probe component on a
 * loaded root notes which scene was active while it was being created.
 */
#include "engine/assets/scene_loader.h"

#include "engine/assets/resources.h"
#include "engine/core/component.h"
#include "tests/support/engine_test.h"

namespace engine {

class SceneProbe : public Component {
  COMPONENT(SceneProbe, Component);

 public:
  Ref<GameObject> m_other;
  std::string activeSceneAtCreation;

 protected:
  void OnCreate() override { activeSceneAtCreation = Scene::Active().Name(); }
};

DESCRIBE(SceneProbe) { REQUIRED_FIELDS(m_other); }

namespace {

using SceneLoaderTest = EngineTest;

TEST_F(SceneLoaderTest, ASingleLoadReplacesEverySceneButThePersistentOne) {
  const Ref<GameObject> kept = GameObject::Create("Kept");
  Scene::Persistent().Adopt(*kept);
  const Ref<Scene> first = SceneLoader::Load("Sample/TwoRoots");
  const Ref<Scene> added = SceneLoader::Load("Sample/Again", SceneLoader::Mode::Additive);
  EXPECT_EQ(first, &Scene::Active());
  EXPECT_EQ(added->Roots().size(), 2u);

  const Ref<Scene> scene = SceneLoader::Load("Sample/TwoRoots");
  EXPECT_FALSE(first || added);
  EXPECT_TRUE(kept);
  const Ref<SceneProbe> probe = scene->Roots().at(0)->GetComponent<SceneProbe>();
  EXPECT_EQ(probe->m_other, scene->Roots().at(1));
  // The name was taken in OnCreate, so the new scene has to be active before its components are
  // created.
  EXPECT_EQ(probe->activeSceneAtCreation, "TwoRoots");
}

TEST_F(SceneLoaderTest, OnlyListedScenesLoad) {
  EXPECT_THAT(SceneLoader::ScenePaths(), testing::IsSupersetOf({"Sample/Again", "Sample/TwoRoots"}));
  const Ref<Scene> scene = SceneLoader::Load("Sample/TwoRoots");
  // A refused load must leave the open scene alone, so the path has to be checked before anything
  // is unloaded.
  EXPECT_FALSE(SceneLoader::Load("../icons/gem"));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_TRUE(scene);
}

TEST(ResourcesTest, AFolderHoldsOnlyWhatIsBelowIt) {
  EXPECT_THAT(Resources::List("Icons"), testing::Contains("icons/gem"));
  // "icon" begins the name "icons" but is no folder, so matching by bare text prefix would fail
  // here.
  EXPECT_THAT(Resources::List("icon"), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
