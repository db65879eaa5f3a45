#include "app/application.h"

#include "app/unavailable/unavailable_scene.h"
#include "engine/assets/scene_loader.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "screens/player/inheritance/inheritance_manager.h"
#include "screens/player/settings/game_setting_manager.h"
#include "screens/player/settings/system_setting_manager.h"
#include "screens/shop/gems/pg_shop_manager.h"
#include "screens/shop/recovery/lack_ap_page.h"
#include "server/load/load_proxy.h"

namespace tunora::Application {
namespace {

void OpenGemShop(const FeatureHooks::Request& request, const Action<>& onPurchased) {
  PGShopManager::CreatePGShop(request.binder, request.parent, [request, onPurchased](Ref<PGShopManager> page) {
    page->SetOnPurchased(onPurchased);
    page->SetPGShopClosedCallback(request.onClosed);
    page->SetOnProductZero(request.onClosed);
    request.onOpened();
  });
}

void OpenApRecovery(const FeatureHooks::Request& request, bool hasRecoveryItem, const Action<>& onRecovered) {
  const Ref<LackAPPage> page = LackAPPage::Of(request.parent, request.binder);
  page->SetCloseAfterUseItemDialogCallback(onRecovered);
  page->SetCloseAfterUsePulseGemDialog(onRecovered);
  page->ShowLackAP(1, hasRecoveryItem ? 1 : 0);
  request.onOpened();
}

void ConnectHooks() {
  LoadProxy::SetConfirmDialog(&DialogBuilder::OpenDownloadDialog);
  SceneControlManager::SetSceneFileResolver(&UnavailableScene::SceneFileOf);
  FeatureHooks::Get().openGemShop = &OpenGemShop;
  FeatureHooks::Get().openApRecovery = &OpenApRecovery;
  FeatureHooks::Get().openSystemSetting = [](const FeatureHooks::Request& request) {
    SystemSettingManager::Create(request.binder, request.parent,
                                 [opened = request.onOpened](Ref<SystemSettingManager> page) { page->Init(opened); });
  };
  FeatureHooks::Get().openGameSetting = [](const FeatureHooks::Request& request, FeatureHooks::ChangeScene change) {
    GameSettingManager::CreateGameSettingDialog(request.binder, request.parent,
                                                [change, opened = request.onOpened](Ref<GameSettingManager> page) {
                                                  page->SetChangeSceneAction(change);
                                                  page->init(opened);
                                                });
  };
  FeatureHooks::Get().openInheritanceSetting = [](const FeatureHooks::Request& request) {
    InheritanceSettingManager::Create(
        request.binder, request.parent,
        [opened = request.onOpened](Ref<InheritanceSettingManager> page) { page->Init(opened); });
  };
}

}  // namespace

void Start(const std::string& firstScene) {
  ConnectHooks();
  const std::string name = firstScene.empty() ? SceneLoader::ScenePaths().at(0) : firstScene;
  if (!SceneLoader::Load(name)) throw std::runtime_error("The game's content is missing or damaged.");
}

}  // namespace tunora::Application
