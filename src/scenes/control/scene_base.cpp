/*
 * Runs a scene from creation to teardown and gives its views access to the services of the
 * application root. Creation starts a preparation task that keeps the scene's object inactive; the
 * scene controller waits for it to become active, then calls ExecuteSceneIn, which starts music,
 * tracking and any opening sequence. Sound, loading view, download and scene change calls are
 * passed on to Root or its controller, so they need Root to exist. What belongs to the scene
 * itself is its asset binders and its sound effect manager, which OnDestroy releases and stops.
 */
#include "scenes/control/scene_base.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/utils/utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/se_manager.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "proxies/user/user_proxy.h"
#include "scenes/overlays/fade.h"
#include "scenes/root/root.h"

namespace tunora {
namespace {

constexpr float BGM_FADE_OUT_SECONDS = 1;

}  // namespace

DESCRIBE(SceneBase) { FIELDS(m_bgmCode); }

void SceneBase::OnCreate() {
  // Without a root this is the scene the application started in. No load put it into the
  // controller's list, so it registers itself, and the flag makes PrepareImpl call ExecuteSceneIn,
  // which ShowWhenReady does for loaded scenes.
  if (!Root::Exists()) {
    Root::Create();
    SceneControl().AddScene(this);
    m_isFirstLaunch = true;
  }
  m_assetsBinder = MakeShared<tunora::AssetsBinder>(GetObject(), Owner().Name());
  m_seManager = Owner().AddComponent<tunora::SeManager>();
  m_seManager->Setup(SoundPlayer());
  // Comes last because preparation may already use the binder and the sound effect manager.
  ExecutePrepare();
}

void SceneBase::OnDestroy() {
  // Everything below that goes through SceneControl or SoundPlayer needs the root.
  if (!Root::Exists()) return;
  // This stops the prepare tasks of all scenes, not just this one's, so a scene must be destroyed
  // before its successor starts to prepare.
  SceneControl().StopExternalCoroutines();
  if (const auto sound = SoundPlayer()) sound->DetachVoiceOutputAnalyzer();
  if (m_assetsBinder) m_assetsBinder->Release();
  // The map is emptied before the first Release, so nothing reached from a Release can find a
  // binder here or change the map being walked.
  for (const auto& entry : std::exchange(m_assetsBinders, {})) entry.second->Release();
  if (m_seManager) m_seManager->StopAll();
}

// The task runs on the controller's holder rather than on this component, whose object PrepareImpl
// switches off at once.
void SceneBase::ExecutePrepare() { SceneControl().StartExternalCoroutine(PrepareImpl()); }

Task SceneBase::PrepareImpl() {
  // IsReady reports this active state, so the controller keeps the loading view up until
  // SetActive(true) below.
  SetActive(false);
  const int64_t creationFrame = Time::FrameCount();
  co_await Prepare();
  // If Prepare began in frame 100 and ends in frame 100, the scene appears in frame 101 at the
  // earliest; if it ends in frame 103, there is no extra wait.
  if (Time::FrameCount() == creationFrame)
    co_await NextFrame{};  // the scene's other components are still to be created
  SetActive(true);
  if (m_isFirstLaunch) ExecuteSceneIn();
}

Task SceneBase::Prepare() {
  // The hold is a local of this coroutine, so it lasts through the tutorial's preparation but not
  // through what an override does after awaiting this one.
  const LoadingViewHold loading = HoldLoadingView();
  SetShowLoadingTips({});
  co_await Root::Get().LoadCommonAssets();
  if (IsDuringTutorial()) co_await PrepareTutorialSequence();
}

void SceneBase::ExecuteSceneIn() {
  Input::SetMultiTouchEnabled(false);
  // Runs after the multi-touch reset and before UpdateBgm, so an override can turn multi-touch on
  // again or set the music code and have both take effect.
  SceneIn();
  UpdateBgm();
  GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::SceneTransition, EnumName(ActiveSceneName()));
  // The tutorial takes precedence: while it lasts, IsFirstTime is not even asked.
  if (IsDuringTutorial()) {
    StartTask(PlayTutorialSequence());
  } else if (IsFirstTime()) {
    StartTask(PlayFirstTimeSequence());
  }
}

void SceneBase::SceneIn() {
  if (Fade()->IsFading()) FadeIn();
}

void SceneBase::Abort() {
  SceneOut();
  AbortScene();
  // The scene's objects go in the next frame, but what an abort lets go of, such as the menus' shared parts, goes at
  // the end of this one: nothing of the scene may run in between, like a list that lays out a row a frame with the
  // shared icon maker.
  for (const Ref<GameObject>& root : Owner().GetScene()->Roots()) {
    // Inactive components count too, since a scene aborted during preparation is still hidden. The
    // prepare task itself is not among these; the controller stops it before calling Abort.
    for (const Ref<Component>& part : root->GetComponentsInChildren<Component>(Search::IncludeInactive))
      part->StopAllTasks();
  }
}

void SceneBase::UpdateBgm() {
  if (m_bgmCode.empty()) return SoundPlayer()->StopBgm(BGM_FADE_OUT_SECONDS);
  SoundPlayer()->PlayBgm(m_bgmCode);
}

bool SceneBase::IsDuringTutorial() { return GetProxy<UserProxy>().IsDuringTutorial(); }

// Sound

Ref<GameAudioManager> SceneBase::SoundPlayer() { return Root::Get().SoundPlayer(); }

std::optional<Playback> SceneBase::PlaySe(int id) { return SoundPlayer()->PlaySe(id); }

std::optional<Playback> SceneBase::PlaySe(const std::string& cueName) { return SoundPlayer()->PlaySe(cueName); }

void SceneBase::PlayVoice(const std::string& sheetName, const std::string& cueName, Action<> done) {
  SoundPlayer()->PlayVoice(sheetName, cueName, std::move(done));
}

bool SceneBase::IsPlayingVoice() { return SoundPlayer()->IsPlayingVoice(); }

void SceneBase::StopVoice() { SoundPlayer()->StopVoice(); }

// The root's services

Ref<RootProxy> SceneBase::RootProxy() { return &Root::Get().Proxy(); }

int64_t SceneBase::ServerTime() { return RootProxy()->ServerTime(); }

Ref<Fade> SceneBase::Fade() { return SceneControl().Fade(); }

void SceneBase::ShowLoadingView(bool isView, bool shouldBlockRaycast) {
  Root::Get().ShowLoadingView(isView, shouldBlockRaycast);
}

void SceneBase::SetLoadingViewIsBlockRaycast(bool blockRaycast) {
  Root::Get().SetLoadingViewIsBlockRaycast(blockRaycast);
}

bool SceneBase::IsLoadingViewShowing() { return Root::Get().IsLoadingViewShowing(); }

void SceneBase::SetShowLoadingTips(Action<bool> action) { Root::Get().SetShowLoadingTips(std::move(action)); }

bool SceneBase::HasScreenAdjustment() { return SceneControl().NeedsPillarbox(); }

void SceneBase::ShowTapLayer(bool isView) { Root::Get().ShowTapLayer(isView); }

void SceneBase::AddDontDestroy(const Ref<GameObject>& object) { Root::Get().AddDontDestroy(object); }

// Assets

void SceneBase::Preload(const PackPaths& paths, Action<> done) {
  PreloadWithBinder(paths, m_assetsBinder, std::move(done));
}

void SceneBase::PreloadWithNewBinder(const PackPaths& paths, Action<Shared<IAssetsBindable>> done) {
  Shared<IAssetsBindable> binder =
      tunora::AssetsBinder::MakeReleasedByLastHolder(GetObject(), "NewBinder:" + Owner().Name());
  // The exchange hands over the callback's own share, so the callback does not keep the binder
  // alive once the receiver has it.
  PreloadWithBinder(paths, binder,
                    [binder, done = std::move(done)]() mutable { Utils::Call(done, std::exchange(binder, nullptr)); });
}

void SceneBase::PreloadWithBinder(const PackPaths& paths, Shared<IAssetsBindable> binder, Action<> done) {
  Root::Get().Preload(paths, binder, Bind(this, [done = std::move(done)] { Utils::Call(done); }));
}

void SceneBase::Download(const PackPaths& paths, Action<> done, Action<> cancel) {
  Root::Get().Download(paths, std::move(done), std::move(cancel), false);
}

Shared<IAssetsBinder> SceneBase::GetAssetsBinder(const std::string& key) {
  const auto stored = m_assetsBinders.find(key);
  return stored == m_assetsBinders.end() ? nullptr : stored->second;
}

// Puts a binder in the slot of a key, and a null binder just empties the slot. If the key holds X
// and Y comes in, Y is stored, X is released, and done goes to the unloading of unused assets. If
// the slot was empty there is nothing to unload, and done is called directly.
void SceneBase::AddAssetsBinderWait(const std::string& key, Shared<IAssetsBindable> binder, Action<> done) {
  if (binder && GetAssetsBinder(key) == binder) return;
  const auto replaced = m_assetsBinders.extract(key);
  if (binder) m_assetsBinders[key] = std::move(binder);
  if (!replaced) return Utils::Call(done);
  replaced.mapped()->Release();
  UnloadUnusedAssets(std::move(done));
}

void SceneBase::AddResidentAssetsHolder(const std::string& name, Shared<IAssetsHoldable> holder) {
  Root::Get().AddAssetsHolder(name, std::move(holder));
}

void SceneBase::ReleaseResidentAssetsHolder(const std::string& name) { Root::Get().ReleaseAssetsHolder(name); }

void SceneBase::ReleaseCommonAssets() { Root::Get().ReleaseCommonAssets(); }

// Scene changes

SceneControlManager& SceneBase::SceneControl() { return *Root::Get().SceneController(); }

void SceneBase::ChangeScene(SceneName sceneName, bool shouldPushCurrentScene) {
  SceneControl().ChangeScene(EnumName(sceneName), shouldPushCurrentScene);
}

void SceneBase::CallScene(SceneName sceneName, bool shouldPushCurrentScene) {
  SceneControl().CallScene(EnumName(sceneName), shouldPushCurrentScene);
}

void SceneBase::SwapCallScene(SceneName sceneName, bool shouldPushCurrentScene) {
  SceneControl().SwapCallScene(EnumName(sceneName), shouldPushCurrentScene);
}

void SceneBase::ReturnScene(bool shouldPushCurrentScene) {
  // Home is only the fallback. If A opened B through CallScene, returning from B leads to A and
  // uses up that record.
  SceneControl().ReturnScene(EnumName(SceneName::Home), shouldPushCurrentScene);
}

std::string SceneBase::ReturnSceneName(SceneName sceneName) {
  return SceneControl().ReturnSceneName(EnumName(sceneName));
}

void SceneBase::JumpScene(SceneName sceneName) { SceneControl().JumpScene(EnumName(sceneName)); }

void SceneBase::FadeOutAndChangeScene(SceneName sceneName, bool shouldPushCurrentScene) {
  StartTask(ChangeSceneAfterFade(sceneName, shouldPushCurrentScene));
}

void SceneBase::FadeOutAndReturnScene(bool shouldPushCurrentScene) {
  StartTask(ReturnSceneAfterFade(shouldPushCurrentScene));
}

Task SceneBase::ChangeSceneAfterFade(SceneName sceneName, bool shouldPushCurrentScene) {
  // ChangeScene is virtual, so a scene's override also applies after a fade. A false result leaves
  // the current scene in place.
  if (co_await RequestFadeOut()) ChangeScene(sceneName, shouldPushCurrentScene);
}

Task SceneBase::ReturnSceneAfterFade(bool shouldPushCurrentScene) {
  if (co_await RequestFadeOut()) ReturnScene(shouldPushCurrentScene);
}

void SceneBase::ReturnTop() { Root::Get().ReturnTop(); }

SceneName SceneBase::ToSceneName(std::string_view text) {
  return ParseEnum<SceneName>(text).value_or(SceneName::Invalid);
}

// The last scene that was left: going from A to B to C gives B. In the starting scene it is that
// scene itself, and after a jump it is Invalid, because the history is cleared.
SceneName SceneBase::PrevSceneName() { return ToSceneName(SceneControl().PrevSceneName()); }

SceneName SceneBase::ActiveSceneName() { return ToSceneName(SceneControl().ActiveSceneName()); }

// Known only while the called scene's return record exists, so it is Invalid again once that scene
// has come back through ReturnScene.
SceneName SceneBase::NextSceneName() { return ToSceneName(SceneControl().NextSceneName()); }

}  // namespace tunora
