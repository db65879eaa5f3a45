/*
 * Checks that a button's call sets the "You" flag on the animator of the one object with the
 * expected name.
 */
#include "devtools/test_scenes/test_scenes.h"
#include "engine/animation/animator.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using MechanimControllerTest = EngineTest;

TEST_F(MechanimControllerTest, TheButtonsSwitchTheBodysStateAndWithoutABodyNothing) {
  const Ref<MechanimController> controller = GameObject::Create("Buttons")->AddComponent<MechanimController>();
  controller->ChangeState_YouTrue_0001();

  // Created after the controller and its first call, so the body must be looked up when a button
  // is pressed. The second animator differs just in its object's name.
  const Ref<Animator> body = GameObject::Create(MechanimController::BODY)->AddComponent<Animator>();
  const Ref<Animator> other = GameObject::Create("chara3d_0002_body")->AddComponent<Animator>();
  controller->ChangeState_YouTrue_0001();
  EXPECT_TRUE(body->GetBool("You"));
  EXPECT_FALSE(other->GetBool("You"));
  controller->ChangeState_YouFalse_0001();
  EXPECT_FALSE(body->GetBool("You"));
}

}  // namespace
}  // namespace tunora
