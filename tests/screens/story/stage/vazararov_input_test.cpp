/*
 * Calls PanelOnClick directly and checks that a click lasts for its frame, unless it was spent on
 * bringing hidden menus back.
 */
#include "screens/story/stage/commands/vazararov_input.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class VazararovInputTest : public EngineTest {
 protected:
  VazararovInputTest() {
    root = GameObject::Create("Canvas2D");
    input = GameObject::Create("TapPanel", root)->AddComponent<VazararovInput>();
    input->uiRootObject = GameObject::Create("UIRoot", root);
    input->buttonFooter = GameObject::Create("Footer", root);
    StepFrames();
  }
  ~VazararovInputTest() override { root->Destroy(); }

  Ref<GameObject> root;
  Ref<VazararovInput> input;
};

TEST_F(VazararovInputTest, ATapIsSeenForTheRestOfItsFrame) {
  input->PanelOnClick();
  EXPECT_TRUE(input->IsClicked());
  // Nothing clears the flag by hand; the passing frame does.
  StepFrames();
  EXPECT_FALSE(input->IsClicked());
}

TEST_F(VazararovInputTest, ATapOnHiddenMenusOnlyBringsThemBack) {
  input->uiRootObject->SetActive(false);
  input->buttonFooter->SetActive(false);
  input->PanelOnClick();
  EXPECT_FALSE(input->IsClicked());
  EXPECT_TRUE(input->uiRootObject->IsActiveSelf());
  EXPECT_TRUE(input->buttonFooter->IsActiveSelf());
  // Both objects are active again, so a second call in the same frame already counts as a click.
  input->PanelOnClick();
  EXPECT_TRUE(input->IsClicked());
}

}  // namespace
}  // namespace tunora
