/*
 * Checks that a label's closing number is shown against the count, as "scene12" of 30 gives
 * "12/30", and that a label without a number gives no text.
 */
#include "devtools/story_panel/zizodozev_debug_panel.h"
#include "screens/story/script/program_data.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

TEST(ZizodozevDebugPanelTest, SceneAndLineLabelsShowTheirNumberOfTheCount) {
  EXPECT_EQ(ZizodozevDebugPanel::LabelText("scene12", 30), "12/30");
  EXPECT_EQ(ZizodozevDebugPanel::LabelText("line4", 30), "4/30");
  EXPECT_EQ(ZizodozevDebugPanel::LabelText("start", 30), "");
}

}  // namespace
}  // namespace tunora
