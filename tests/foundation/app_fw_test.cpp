/*
 * Runs the application framework inside an engine scene and checks what it leaves behind. Entering
 * a scene creates the start-up prefab, which builds the content and, the first time, the App with
 * its managers; later entries reuse that App. The singletons and the per-call-site counts are
 * reached through static calls, so state can carry over between steps, and the order of creation
 * and destruction decides the results.
 */
#include "engine/core/scene.h"
#include "engine/graphics/canvas.h"
#include "foundation/app_fw/app.h"
#include "foundation/app_fw/ec.h"
#include "foundation/app_fw/go_util.h"
#include "foundation/app_fw/graphic_mng.h"
#include "foundation/app_fw/util.h"
#include "tests/support/engine_test.h"

namespace tunora::AppFw {
namespace {

using testing::ElementsAre;

class Framework : public EngineTest {
 protected:
  // Counts belong to call sites and not to a test object, so each test starts by clearing them.
  Framework() { EC::Clear(); }
  static void EnterScene() { GoUtil::CreateGo_FromPath("Test/AppInit"); }
};

TEST_F(Framework, EachSceneGetsItsContentAndOnlyTheFirstMakesTheApp) {
  EnterScene();
  const Ref<GameObject> firstContent = App::SI()->SceneGo();
  EXPECT_TRUE(firstContent);
  EXPECT_TRUE(Scene::FindObject("AppPF/AppFw.GraphicMng"));
  // AppInit is gone after these frames, so the look-up below would be too early without them.
  StepFrames(2);
  EXPECT_FALSE(Scene::FindComponent<AppInit>());
  const Ref<MainCanvas> canvas = GraphicMng::SI()->MainCanvas();
  EXPECT_EQ(canvas->GetComponentInChildren<Canvas>()->WorldCamera(), canvas->MenuCamera());

  EnterScene();
  EXPECT_EQ(Scene::FindComponents<App>().size(), 1u);
  EXPECT_NE(App::SI()->SceneGo(), firstContent);
}

TEST_F(Framework, TheDeveloperCanvasTakesThePlaceOfTheContent) {
  GameObject::Create("DebugCanvasPF");
  EnterScene();
  EXPECT_FALSE(App::SI()->SceneGo());
}

TEST_F(Framework, ANewerSingletonReplacesTheOlderAndEithersEndClearsIt) {
  const Ref<GraphicMng> older = GoUtil::CreateGo<GraphicMng>();
  const Ref<GraphicMng> newer = GoUtil::CreateGo<GraphicMng>();
  EXPECT_EQ(GraphicMng::SI(), newer);
  // The end of the older one empties the slot although the newer one had taken it, so SI() is null
  // while newer still lives.
  older->Owner().DestroyImmediate();
  EXPECT_FALSE(GraphicMng::SI());
  EXPECT_THAT(TakeErrors(), ElementsAre("既に確保済み:AppFw.GraphicMng", "未確保:AppFw.GraphicMng"));
}

TEST_F(Framework, AMissingTemplateIsReportedOnlyTheFirstTime) {
  EXPECT_FALSE(GoUtil::CreateGo<App>("No/Such"));
  EXPECT_THAT(TakeErrors(), testing::Contains("読めない path : No/Such"));
  EXPECT_FALSE(GoUtil::CreateGo<App>("No/Such"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Framework, EachCallSiteHasItsOwnCount) {
  int once = 0;
  int thrice = 0;
  for (int i = 0; i < 5; ++i) {
    // Over five passes Once() adds 1,0,0,0,0.
    once += EC::Once();
    thrice += EC::Count(3);
  }
  EXPECT_EQ(once, 1);
  EXPECT_EQ(thrice, 3);
}

TEST_F(Framework, ACsvTableKeepsEmptyFieldsAndRows) {
  EXPECT_THAT(Util::CreateCsvTable("a,,b\r\nc\n"),
              ElementsAre(ElementsAre("a", "", "b"), ElementsAre("c"), ElementsAre("")));
  EXPECT_TRUE(Util::CreateCsvTable("").empty());
}

}  // namespace
}  // namespace tunora::AppFw
