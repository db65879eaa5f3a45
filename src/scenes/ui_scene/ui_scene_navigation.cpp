// The ways out of a menu scene: the global menu, the shop and banners.

#include "scenes/ui_scene/ui_scene_navigation.h"

#include "engine/assets/prefab.h"
#include "engine/format/parse.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/utils.h"
#include "proxies/user/user_proxy.h"
#include "records/home/banner_dto.h"
#include "records/settings/system_config_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/header/ui_back_image.h"
#include "scenes/menu/menu_dialog.h"
#include "scenes/menu/menu_manager.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/asset_answer.h"
#include "scenes/web_view/web_view_manager.h"

namespace tunora {

using LocalizationManager::GetText;

void UISceneBase::CangeScene(SceneName sceneName, bool shouldPushCurrentScene) {
  // Pages reach this through UIBasePage::CangeScene, by way of the ICommonUIHoldable interface.
  ChangeScene(sceneName, shouldPushCurrentScene);
}

void UISceneBase::OnMenu() { StartTask(OpenMenu()); }

Task UISceneBase::UntilMenuStands() {
  // Looks again each frame until both hold: the loading view is gone and a MenuDialog, active or
  // not, is among the children.
  while (IsLoadingViewShowing() || !Owner().GetComponentInChildren<MenuDialog>(Search::IncludeInactive))
    co_await NextFrame{};
}

// The header's menu button still works while the header slides away, towards another scene. Until the menu stands,
// the loading view's show belongs to this task, which ends with the scene, going or cached, and then to the menu.
Task UISceneBase::OpenMenu() {
  LoadingViewHold loading = HoldLoadingView();
  // The list is requested once for each scene object. The flag is set only after success, so a
  // refused request is made again at the next opening.
  if (!m_IsLoadedNewList) {
    if (!co_await GetProxy<UserProxy>().RequestNewList()) co_return;
    m_IsLoadedNewList = true;
  }
  const auto loaded = AssetAnswer<Prefab>(*this, MenuManager::PrefabName);
  const auto prefab = co_await loaded;
  // The answer fails if the view goes first, and the prefab itself may be null. Either way the
  // return gives up the hold on the loading view.
  if (!prefab || !*prefab) co_return;
  MenuManager::CreateMenuDialog(*prefab, GetObject())
      ->Init(Bind(this, &UISceneBase::JumpSceneFromMenu), std::move(loading));
}

void UISceneBase::CreateShop() {
  const auto& open = FeatureHooks::Get().openGemShop;
  // Tested before the loading view is held, so an unset hook brings up just the dialog.
  if (!open) return FeatureHooks::ShowUnavailable();
  // The hold travels as the request's onOpened, and the loading view stays up until the shop calls
  // it.
  open({AssetsBinder(), GetObject(), HoldLoadingView().AsCallback()}, Bind(this, &UISceneBase::OnPurchased));
}

void UISceneBase::JumpSceneFromMenu(SceneName sceneName, bool shouldCallScene) {
  // Choosing the scene that is already active does nothing, not even play the sound.
  if (sceneName == ActiveSceneName()) return;
  PlaySe(SE::COM_OK);
  // The first guard to return true ends the change: later guards are not asked and
  // OnChangeSceneByMenu does not run.
  for (const auto& guard : FeatureHooks::Get().menuJumpGuards) {
    if (guard(*this, sceneName)) return;
  }
  // The jump is handed over as a callback, so an override can delay it or drop it. The base
  // version calls it at once.
  OnChangeSceneByMenu(Bind(this, [=, this] { StartTask(JumpOrCallScene(sceneName, shouldCallScene)); }));
}

Task UISceneBase::JumpOrCallScene(SceneName sceneName, bool shouldCallScene) {
  // If the fade is refused, the back images stay and no scene is called.
  if (!co_await RequestFadeOut()) co_return;
  if (BgImage()) BgImage()->AllClear();
  shouldCallScene ? CallScene(sceneName, false) : JumpScene(sceneName);
}

void UISceneBase::FadeOutAndGoBack(bool clearsBackImages) { StartTask(LeaveAfterFade(std::nullopt, clearsBackImages)); }

void UISceneBase::FadeOutAndLeaveFor(SceneName next, bool clearsBackImages) {
  StartTask(LeaveAfterFade(next, clearsBackImages));
}

Task UISceneBase::LeaveAfterFade(std::optional<SceneName> next, bool clearsBackImages) {
  if (!co_await RequestFadeOut()) co_return;
  // Done after the fade, so the player does not see the backdrop vanish.
  HideBg();
  if (clearsBackImages && BgImage()) BgImage()->AllClear();
  // An empty `next` stands for going back, which is how FadeOutAndGoBack uses this task.
  next ? CallScene(*next, false) : ReturnScene(false);
}

void UISceneBase::JumpSceneByBanner(Shared<BannerDTO> banner) {
  const SceneName sceneName = ToSceneName(banner->LinkTarget());
  if (sceneName == SceneName::Invalid) return Debug::LogError("A banner leads to no scene: " + banner->LinkTarget());
  // The parameters are sent before the call, so they are in place when the scene starts. The
  // banner is moved away here and must not be used below.
  SendSceneParams(sceneName, std::move(banner));
  FadeOutAndCallScene(sceneName, false);
}

void JumpMissionSceneByEvent(UISceneBase& scene) {
  UISceneBase::SendSceneParams(SceneName::Mission, std::string("GotoMission"));
  scene.FadeOutAndCallScene(SceneName::Mission, false);
}

void DispNoticeByBanner(UISceneBase& scene, Shared<BannerDTO> banner) {
  const std::optional<int> id = ParseInt(banner->LinkParam());
  // The parameter must be a number: "12" opens announcement 12, while text that does not parse is
  // logged and opens nothing.
  if (!id) return Debug::LogError("A banner names no announcement: " + banner->LinkParam());
  const std::string url = scene.RootProxy()->SystemConfig()->GetAnnouncementsDetailUrl(*id);
  // Held only once the number is known to be good, and passed on to the web view, whose dialog
  // gets it as its opened callback.
  const Action<> opened = scene.HoldLoadingView().AsCallback();
  WebViewManager::Create(scene.AssetsBinder(), scene.GetObject(),
                         Bind(&scene, [url, opened](const Ref<WebViewManager>& page) {
                           page->OpenWebViewDialog(GetText("common/announcement"), url, opened);
                         }));
}

void OpenConfirRestartSeries(UISceneBase& scene, Action<> yesFunc, Action<> noFunc) {
  const auto onYes = Bind(&scene, [&scene, yesFunc = std::move(yesFunc)] {
    // The caller's function runs before the fade towards the interval scene starts.
    Utils::Call(yesFunc);
    scene.FadeOutAndCallScene(SceneName::MusicInterval, false);
  });
  DialogBuilder::OpenYesNoDialog(LocalizationManager::GetText("event_series/confir_interval_title"),
                                 LocalizationManager::GetText("event_series/confir_interval_message"), onYes,
                                 std::move(noFunc));
}

}  // namespace tunora
