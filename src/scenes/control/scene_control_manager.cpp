#include "scenes/control/scene_control_manager.h"

#include "engine/assets/pack.h"
#include "engine/assets/prefab.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/heap.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/scene_name/scene_name.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/widgets/android_back_key_checker.h"
#include "scenes/control/window_dimmer.h"
#include "scenes/overlays/fade.h"
#include "scenes/overlays/loading_view.h"
#include "scenes/overlays/tap_layer.h"

namespace tunora {
namespace {

/// The screen that the layouts are made for, in pixels.
constexpr float StableWidth = 1280;
constexpr float StableHeight = 720;

std::function<std::string(const std::string&)> s_sceneFileResolver;

template <class T = GameObject>
Ref<T> InstantiateResource(const std::string& path, const Ref<GameObject>& parent) {
  return Instantiate<T>(LocalizationManager::LoadResource<Prefab>(path), parent);
}

auto FindCall(auto& calls, const std::string& sceneName) {
  return std::ranges::find(calls, sceneName, &std::pair<std::string, std::string>::first);
}

}  // namespace

DESCRIBE(CoroutineHolder) {}

DESCRIBE(SceneControlManager) {}

void SceneControlManager::SetSceneFileResolver(std::function<std::string(const std::string&)> resolver) {
  s_sceneFileResolver = std::move(resolver);
}

void SceneControlManager::OnCreate() {
  FindLocaleScenes();
  PushHistory(ActiveSceneName());
  m_tapLayer = InstantiateResource<TapLayer>("Common/UI/TapLayer", GetObject());
  m_loadingView = InstantiateResource<tunora::LoadingView>("Common/UI/LoadingView", GetObject());
  m_fade = InstantiateResource<tunora::Fade>("Common/UI/Fade", GetObject());
  m_dummyCamera = InstantiateResource("Common/DummyCamera", GetObject());
  m_dummyCamera->SetActive(false);
  m_besideBackdrop = InstantiateResource("Common/BaseBG", GetObject())->Find("Beside");
  m_besideDimmer = m_besideBackdrop->Find("Dimmer")->GetComponent<BesideDimmer>();
  m_coroutineHolder = Owner().AddComponent<CoroutineHolder>();
}

void SceneControlManager::OnUpdate() {
  if (m_loadingView->IsVisible()) return;
  if (!AndroidBackKeyChecker::Check("PrimaryBackKey")) AndroidBackKeyChecker::Check("BackKey");
}

void SceneControlManager::FindLocaleScenes() {
  const std::string localeFolder = EnumName(LocalizationManager::Locale()) + "/";
  const std::vector<std::string> paths = SceneLoader::ScenePaths();
  for (size_t i = 1; i < paths.size(); ++i) {
    if (paths[i].starts_with(localeFolder)) m_localeScenePaths[paths[i].substr(paths[i].rfind('/') + 1)] = paths[i];
  }
}

std::string SceneControlManager::SceneFileOf(const std::string& sceneName) const {
  if (const auto path = m_localeScenePaths.find(sceneName); path != m_localeScenePaths.end()) return path->second;
  return s_sceneFileResolver ? s_sceneFileResolver(sceneName) : sceneName;
}

std::string SceneControlManager::ActiveSceneName() const { return Scene::Active().Name(); }

std::string SceneControlManager::NextSceneName() const {
  for (const auto& [called, caller] : m_returnSceneNames) {
    if (caller == ActiveSceneName()) return called;
  }
  return "";
}

void SceneControlManager::ChangeScene(const std::string& nextSceneName, bool shouldPushCurrentScene) {
  if (m_isLoading) return;
  NotifyScenes(&IScene::ExecuteSceneOut);
  m_sceneList.clear();
  // A scene that turned input off for a while, and was left midway, must not leave the next one deaf.
  OrvexUtils::ReleaseInputOffHolds();

  const std::string current = ActiveSceneName();
  PushHistory(current);
  m_sentParams.erase(current);
  if (shouldPushCurrentScene) {
    CacheActiveScene();
  } else {
    DeleteSceneCache(current);
  }
  StartTask(m_sceneCaches.contains(nextSceneName) ? RestoreScene(nextSceneName) : LoadScene(nextSceneName));
}

void SceneControlManager::CallScene(const std::string& nextSceneName, bool shouldPushCurrentScene) {
  if (m_isLoading) return;
  SetReturnTarget(nextSceneName, ActiveSceneName());
  ChangeScene(nextSceneName, shouldPushCurrentScene);
}

void SceneControlManager::SwapCallScene(const std::string& nextSceneName, bool shouldPushCurrentScene) {
  if (m_isLoading) return;
  if (const auto call = FindCall(m_returnSceneNames, ActiveSceneName()); call != m_returnSceneNames.end()) {
    const std::string target = call->second;
    m_returnSceneNames.erase(call);
    SetReturnTarget(nextSceneName, target);
  }
  ChangeScene(nextSceneName, shouldPushCurrentScene);
}

void SceneControlManager::ReturnScene(const std::string& defaultSceneName, bool shouldPushCurrentScene) {
  if (m_isLoading) return;
  std::string target = defaultSceneName;
  if (const auto call = FindCall(m_returnSceneNames, ActiveSceneName()); call != m_returnSceneNames.end()) {
    target = call->second;
    m_returnSceneNames.erase(call);
  }
  ChangeScene(target, shouldPushCurrentScene);
}

std::string SceneControlManager::ReturnSceneName(const std::string& sceneName) const {
  const auto call = FindCall(m_returnSceneNames, sceneName);
  return call == m_returnSceneNames.end() ? "Home" : call->second;
}

void SceneControlManager::SetReturnTarget(const std::string& sceneName, const std::string& target) {
  if (target == "OtherCamp") return;  // a visited room cannot be entered again without its owner
  if (const auto call = FindCall(m_returnSceneNames, sceneName); call != m_returnSceneNames.end()) {
    call->second = target;
  } else {
    m_returnSceneNames.emplace_back(sceneName, target);
  }
}

void SceneControlManager::JumpScene(const std::string& nextSceneName) {
  AbortAndDeleteCaches();
  ChangeScene(nextSceneName, false);
  m_histories.clear();
}

void SceneControlManager::ReloadScene() {
  AbortAndDeleteCaches();
  ChangeScene(ActiveSceneName(), false);
}

void SceneControlManager::AbortAndDeleteCaches() {
  StopAllTasks();
  // The scenes that are let go prepare no further: their objects go only with the unload, a frame later, while what
  // they let go of as they abort (the menus' shared parts) goes in this one.
  StopExternalCoroutines();
  m_isLoading = false;
  // The shows of a load that is dropped are cleared with all the others, so the next load shows the view again.
  m_loadingView->HideForce();
  m_isLoadingViewShowing = false;
  NotifyScenes(&IScene::Abort);
  m_sceneList.clear();
  DeleteCaches();
}

void SceneControlManager::DeleteCaches() {
  DeleteSceneCaches();
  m_histories.clear();
  m_returnSceneNames.clear();
  m_sentParams.clear();
}

void SceneControlManager::DeleteSceneCaches() {
  while (!m_sceneCaches.empty()) DeleteSceneCache(std::string(m_sceneCaches.begin()->first));
}

void SceneControlManager::DeleteSceneCache(const std::string& sceneName) {
  if (const auto cache = m_sceneCaches.extract(sceneName); cache && cache.mapped()) cache.mapped()->Destroy();
}

void SceneControlManager::PushHistory(const std::string& sceneName) {
  std::erase(m_histories, sceneName);
  m_histories.push_back(sceneName);
}

void SceneControlManager::NotifyScenes(void (IScene::*notify)()) {
  const std::vector<Ref<IScene>> scenes = m_sceneList;
  for (const Ref<IScene>& scene : scenes) {
    // One scene's fault must not leave the player between two scenes.
    if (scene) RunGuarded([&] { (scene.Get()->*notify)(); });
    if (m_sceneList.size() != scenes.size()) return;
  }
}

void SceneControlManager::CacheActiveScene() {
  const std::string name = ActiveSceneName();
  const std::vector<Ref<GameObject>> roots = Scene::Active().Roots();
  if (name.empty() || m_sceneCaches.contains(name) || roots.empty()) return;

  const Ref<GameObject> holder = GameObject::Create(name, GetObject());
  holder->SetActive(false);
  for (const Ref<GameObject>& root : roots) {
    if (root) root->SetParent(holder);
  }
  m_sceneCaches[name] = holder;

  // The scene kept longest ago goes, however many scenes that were not kept were left after it.
  while (m_sceneCaches.size() > MAX_SCENE_CACHE) {
    const auto oldest = std::ranges::find_if(
        m_histories, [&](const std::string& left) { return left != name && m_sceneCaches.contains(left); });
    if (oldest == m_histories.end()) {
      // Kept before a jump cleared the history: any other will do.
      const auto other = std::ranges::find_if(m_sceneCaches, [&](const auto& kept) { return kept.first != name; });
      DeleteSceneCache(std::string(other->first));
      continue;
    }
    DeleteSceneCache(*oldest);
    m_histories.erase(oldest);
  }
}

Task SceneControlManager::LoadScene(std::string sceneName) {
  co_await UnloadActiveScene("Transition");
  const Ref<Scene> scene = SceneLoader::Load(SceneFileOf(sceneName), SceneLoader::Mode::Single, sceneName);
  for (const Ref<GameObject>& root : scene->Roots()) {
    if (const auto component = root->GetComponent<IScene>()) m_sceneList.push_back(component);
  }
  co_await ShowWhenReady();
}

Task SceneControlManager::RestoreScene(std::string sceneName) {
  co_await UnloadActiveScene(sceneName);
  for (const Ref<GameObject>& root : m_sceneCaches.at(sceneName)->Children()) {
    Scene::Active().Adopt(*root);
    if (const auto component = root->GetComponent<IScene>()) m_sceneList.push_back(component);
  }
  DeleteSceneCache(sceneName);
  co_await ShowWhenReady();
}

Task SceneControlManager::UnloadActiveScene(std::string successorName) {
  ShowLoading(true);
  // Whoever asked for the change is still running, inside the scene that is about to go.
  co_await NextFrame{};
  Scene& previous = Scene::Active();
  Scene::CreateEmpty(std::move(successorName))->MakeActive();
  previous.Unload();
  // The end of any scene object stops all prepare tasks, so every one that is doomed must go before the next begins.
  Lifecycle::RunDestroys();
  Pack::ReleaseUnreferencedAssets();
  // The scene that went leaves its room scattered through the heap, and the next one seldom fills all of it.
  Heap::GiveBackFreedRoom();
}

Task SceneControlManager::ShowWhenReady() {
  co_await Until{[this] {
    return std::ranges::all_of(m_sceneList, [](const Ref<IScene>& scene) { return !scene || scene->IsReady(); });
  }};
  ShowLoading(false);
  NotifyScenes(&IScene::ExecuteSceneIn);
  Pack::ReleaseUnreferencedAssets();
}

void SceneControlManager::ShowLoading(bool value) {
  m_isLoading = value;
  m_dummyCamera->SetActive(value);
  if (m_isBootMode || value == m_isLoadingViewShowing) return;
  m_isLoadingViewShowing = value;
  m_loadingView->Show(value, true);
}

void SceneControlManager::ShowTapLayer(bool value) { m_tapLayer->SetActive(value); }

void SceneControlManager::SetBootMode(bool value) {
  m_isBootMode = value;
  m_dummyCamera->GetComponent<Camera>()->SetBackgroundColor(value ? Color::WHITE : Color::CLEAR);
}

bool SceneControlManager::NeedsPillarbox() const { return CheckPillarbox(StableWidth, StableHeight); }

bool SceneControlManager::CheckPillarbox(float width, float height) {
  return width / height < Screen::Size().x / Screen::Size().y;
}

void SceneControlManager::UpdatePillarbox() {
  // A window can change its shape at any time, so the cameras that were narrowed here follow it, also back to full.
  // A play lays its court and lanes out for any width, and a room's world reaches past any screen, so both have the
  // whole of a wide screen.
  const std::string active = ActiveSceneName();
  const bool fullWidth = active == EnumName(SceneName::MusicalScene) || active == EnumName(SceneName::Camp) ||
                         active == EnumName(SceneName::OtherCamp);
  const float width =
      NeedsPillarbox() && !fullWidth ? Screen::Size().y / StableHeight * StableWidth / Screen::Size().x : 1;
  const float margin = (1 - width) * 0.5f;
  // Beside the narrowed cameras the window shows the backdrop of the menus, rather than a plain band.
  if (m_besideBackdrop->IsActiveSelf() != (margin > 0)) m_besideBackdrop->SetActive(margin > 0);
  std::erase_if(m_narrowedCameras, [](const Ref<Camera>& camera) { return !camera; });
  if (margin == 0 && m_narrowedCameras.empty()) return m_besideDimmer->Follow({}, 0);

  for (const Ref<Camera>& camera : Camera::All()) {
    const auto narrowed = std::ranges::find(m_narrowedCameras, camera);
    const bool wasNarrowed = narrowed != m_narrowedCameras.end();
    Rect viewport = camera->Viewport();
    const bool hasOwnViewport = viewport.min.x > 0 && !wasNarrowed;
    // The backgrounds reach beside the menus.
    const bool isBackground = camera->Owner().Name() == "BaseBGCamera" || camera->Owner().Name() == "BackCamera";
    if (hasOwnViewport || camera->TargetTexture() || isBackground) continue;
    viewport.min.x = margin;
    viewport.size.x = width;
    camera->SetViewport(viewport);
    if (margin == 0 && wasNarrowed) {
      m_narrowedCameras.erase(narrowed);
    } else if (margin > 0 && !wasNarrowed) {
      m_narrowedCameras.push_back(camera);
    }
  }
  // A dialog's dimmer in a narrowed camera dims only the middle; the window beside it is dimmed here as much.
  std::vector<Ref<WindowDimmer>> dimmers;
  std::ranges::copy_if(WindowDimmer::Shown(), std::back_inserter(dimmers), [this](const Ref<WindowDimmer>& dimmer) {
    return std::ranges::find(m_narrowedCameras, dimmer->FilmedBy()) != m_narrowedCameras.end();
  });
  m_besideDimmer->Follow(dimmers, margin);
}

TaskHandle SceneControlManager::StartExternalCoroutine(Task task) {
  return m_coroutineHolder ? m_coroutineHolder->StartTask(std::move(task)) : TaskHandle{};
}

void SceneControlManager::StopExternalCoroutines() {
  if (m_coroutineHolder) m_coroutineHolder->StopAllTasks();
}

}  // namespace tunora
