/*
 * Small scenes that each bring up one part of the screens, plus a controller for a 3D figure's
 * animator. The scenes run the base class's steps first and then add their background and header.
 * Leaving goes through LeaveTestScene in each of them, from the header's callback or from an
 * action.
 */
#include "devtools/test_scenes/test_scenes.h"

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {

void LeaveTestScene(UISceneBase& scene) { scene.FadeOutAndReturnScene(false); }

DESCRIBE(TutorialTest) { ACTIONS(OnClickShowTutorialTip, OnLeave); }

Task TutorialTest::Prepare() {
  // Held as a local, so the loading view lasts until the coroutine ends, across both waits.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  co_await RequestPreload({TutorialAssetBundleName, TutorialContentsAssetBundleName});
}

void TutorialTest::SceneIn() {
  Super::SceneIn();
  ShowBg();
  Header()->SetLayoutHome();
  Header()->Show();
}

DESCRIBE(Menu_Test) {}

void Menu_Test::SceneIn() {
  Super::SceneIn();
  ShowBg();
  ShowHeader("Menu scene", Bind(this, [this] { LeaveTestScene(*this); }));
}

DESCRIBE(PGShop_Test) { ACTIONS(OnClick); }

void PGShop_Test::SceneIn() {
  Super::SceneIn();
  ShowBg();
  ShowHeader("Gem shop", Bind(this, [this] { LeaveTestScene(*this); }));
}

void PGShop_Test::OnClick() {
  // The hold on the loading view moves into the callback and is released when the shop manager is
  // handed over, not when this method returns.
  PGShopManager::CreatePGShop(AssetsBinder(), GetObject(),
                              [opened = HoldLoadingView().AsCallback()](const Ref<PGShopManager>&) { opened(); });
}

DESCRIBE(MechanimController) { ACTIONS(ChangeState_YouTrue_0001, ChangeState_YouFalse_0001, ChangeSpeedAcceleration); }

void MechanimController::SetYou(bool value) {
  // The figure is looked up at each call, so it may appear or go at any time; without it or its
  // Animator nothing happens.
  const Ref<GameObject> body = Scene::FindObject(BODY);
  if (!body) return;
  if (const Ref<Animator> animator = body->GetComponent<Animator>()) animator->SetBool("You", value);
}

}  // namespace tunora
