/*
 * Lets a page use its scene's services without holding them itself. Calls that go through
 * GetRootPage pass the request to the root, and without one they return none or false, or do
 * nothing. View events are tried on the page's own handlers, then on the page that m_handedOn
 * names for them, and are then sent up. Scene calls with a fade run as tasks that the page starts.
 */
#include "scenes/view/base_page.h"

#include "presentation/audio/game_audio_manager.h"
#include "scenes/overlays/fade.h"

namespace tunora {
namespace {

constexpr float FADE_SECONDS = 0.2f;

}  // namespace

DESCRIBE(BasePage) {}

bool BasePage::OnViewEvent(const RaisedViewEvent& event) {
  if (HandleHere(event)) return true;
  if (const auto part = m_handedOn.find({event.name, event.types}); part != m_handedOn.end()) {
    // Asks only that page's own handlers, not its OnViewEvent, so the event is neither handed on
    // again nor sent up from there. If the page is gone or has no handler, the event goes up from
    // here.
    if (const Ref<BasePage> page = part->second; page && page->HandleHere(event)) return true;
  }
  return SendUp(event);
}

bool BasePage::HandleHere(const RaisedViewEvent& event) {
  // The key joins name and argument types, so one name with other argument types counts as a
  // different event.
  const auto entry = m_viewEventHandlers.find({event.name, event.types});
  if (entry == m_viewEventHandlers.end()) return false;
  const auto handler = entry->second;  // it may replace itself
  handler(event.arguments);
  return true;
}

// None if the root view is not a BasePage, which the callers below treat like having no root.
Ref<BasePage> BasePage::GetRootPage() { return GetRootView().As<BasePage>(); }

Ref<RootProxy> BasePage::RootProxy() {
  const auto root = GetRootPage();
  return root ? root->RootProxy() : nullptr;
}

Ref<Fade> BasePage::Fade() {
  const auto root = GetRootPage();
  return root ? root->Fade() : nullptr;
}

Ref<GameAudioManager> BasePage::SoundPlayer() {
  const auto root = GetRootPage();
  return root ? root->SoundPlayer() : nullptr;
}

bool BasePage::IsLoadingViewShowing() {
  const auto root = GetRootPage();
  return root && root->IsLoadingViewShowing();
}

bool BasePage::HasScreenAdjustment() {
  const auto root = GetRootPage();
  return root && root->HasScreenAdjustment();
}

void BasePage::ShowTapLayer(bool isView) {
  if (const auto root = GetRootPage()) root->ShowTapLayer(isView);
}

void BasePage::CallScene(SceneName sceneName, bool shouldPushCurrentScene) {
  if (const auto root = GetRootPage()) root->CallScene(sceneName, shouldPushCurrentScene);
}

void BasePage::FadeOutAndCallScene(SceneName sceneName, bool shouldPushCurrentScene) {
  StartTask(CallSceneAfterFade(sceneName, shouldPushCurrentScene));
}

Task BasePage::CallSceneAfterFade(SceneName sceneName, bool shouldPushCurrentScene) {
  // A refused fade leaves the scene as it is.
  if (co_await RequestFadeOut()) CallScene(sceneName, shouldPushCurrentScene);
}

void BasePage::Preload(const PackPaths& paths, Action<> done) {
  // Without a root the request is dropped and `done` does not run. The loading calls below behave
  // the same.
  if (const auto root = GetRootPage()) root->Preload(paths, std::move(done));
}

void BasePage::PreloadWithNewBinder(const PackPaths& paths, Action<Shared<IAssetsBindable>> done) {
  if (const auto root = GetRootPage()) root->PreloadWithNewBinder(paths, std::move(done));
}

void BasePage::PreloadWithBinder(const PackPaths& paths, Shared<IAssetsBindable> binder, Action<> done) {
  if (const auto root = GetRootPage()) root->PreloadWithBinder(paths, std::move(binder), std::move(done));
}

void BasePage::Download(const PackPaths& paths, Action<> done, Action<> cancel) {
  if (const auto root = GetRootPage()) root->Download(paths, std::move(done), std::move(cancel));
}

Shared<IAssetsBinder> BasePage::GetAssetsBinder(const std::string& key) {
  const auto root = GetRootPage();
  return root ? root->GetAssetsBinder(key) : nullptr;
}

void BasePage::AddAssetsBinderWait(const std::string& key, Shared<IAssetsBindable> binder, Action<> done) {
  if (const auto root = GetRootPage()) root->AddAssetsBinderWait(key, std::move(binder), std::move(done));
}

void BasePage::DeleteAssetsBinder(const std::string& key, Action<> done) {
  // Deleting is a replacement with no binder, so it takes the same path to the root as adding one.
  AddAssetsBinderWait(key, nullptr, std::move(done));
}

void BasePage::FadeIn() { StartBgFade(true, {}); }

void BasePage::StartBgFade(bool isIn, Action<> onFinish) {
  Fade()->StartBgFade(isIn ? Fade::TYPE::IN : Fade::TYPE::OUT, FADE_SECONDS, 0, std::move(onFinish));
}

bool BasePage::IsBgmPlaying() { return SoundPlayer()->IsBgmPlaying(); }

}  // namespace tunora
