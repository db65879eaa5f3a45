/*
 * Creates the single application object, wires it, and runs what outlasts a single scene:
 * overlays, resident assets, downloads and the way back to the title. SetUp builds the data layer
 * first, because the scene controller's loading view and the sound volumes read from its proxies.
 * The first LoadCommonAssets loads the shared packs and sets m_isLoaded, and ReleaseCommonAssets
 * clears it, so that the next call starts over. Asset holders are kept by name and released when
 * their name is reused, dropped or cleared.
 */
#include "scenes/root/root.h"

#include "engine/core/frame_loop.h"
#include "engine/core/main_thread.h"
#include "engine/core/scene.h"
#include "engine/device/device.h"
#include "engine/format/strings.h"
#include "foundation/device/device_info.h"
#include "foundation/logging/log_error_stack.h"
#include "foundation/logging/redaction.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/notification/local_notification_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "proxies/tips/first_time_tip_proxy.h"
#include "proxies/tracking/event_tracker.h"
#include "proxies/tracking/marketing_services.h"
#include "records/settings/system_setting_dto.h"
#include "scenes/control/scene_control_manager.h"
#include "scenes/overlays/fade.h"
#include "scenes/overlays/loading_view.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "server/load/assets_binder.h"
#include "server/load/load_proxy.h"

namespace tunora {
namespace {

constexpr int FRAME_RATE = 30;
constexpr float RETURN_FADE_SECONDS = 0.4f;
constexpr float TITLE_MUSIC_FADE_SECONDS = 0.5f;

std::unique_ptr<Root> s_root;
// Destroyed in the engine's shutdown phase and not with the other statics, whose order of
// destruction across source files is not fixed: ~Root still calls the log, the asset holders and
// the feature hooks.
const FrameHook SHUT_DOWN_HOOK(FramePhase::ShutDown, [] { s_root.reset(); });

/// Hands errors to the crash reporter, as "version : domain : text".
void CatchException(const RootProxy& proxy, const std::string& condition) {
  // The collected stack, when there is one, takes the place of the message that set off the
  // report.
  const std::string collected = LogErrorStack::PullLog();
  Device::Current().Report(
      "crash", fmt::format("runtime_error: {} : {} : {}", DeviceInfo::Instance().AppVersionName(),
                           proxy.ApiDomainName(), collected.empty() ? RedactSecrets(condition) : collected));
}

/// "sound/song/song_30_0001_0001.cpk" has the intro "sound/intro/song_short_30_0001_0001.cpk".
std::string IntroPackOf(const std::string& songPack) {
  // For "sound/song/song_30_0001_0001.cpk" the file is "song_30_0001_0001.cpk" and the underscore
  // is at 4, which splits it into "song" and "_30_0001_0001.cpk". A path without a slash also
  // works, as npos + 1 wraps to 0. The file name must contain an underscore, or the second substr
  // throws.
  const std::string file = songPack.substr(songPack.rfind('/') + 1);
  const size_t underscore = file.find('_');
  return fmt::format("sound/intro/{}_short{}", file.substr(0, underscore), file.substr(underscore));
}

}  // namespace

void Root::Create() {
  // Assigned before SetUp runs, so that code called from there can already use Get.
  s_root.reset(new Root);
  try {
    s_root->SetUp();
  } catch (...) {
    // Made again from the start.
    s_root.reset();
    throw;
  }
}

// While SetUp has not yet made the scene controller, the root does not count as existing, although
// Get already returns it.
bool Root::Exists() { return s_root && s_root->m_sceneController; }

Root& Root::Get() {
  if (!s_root) ThrowNullReference(typeid(Root*));
  return *s_root;
}

// Also runs when SetUp threw part way, so nothing here may go through the scene controller or the
// sound player, which may still be unset. The members outlive this body: m_rootProxy is still
// there while the holders are released.
Root::~Root() {
  Log::RemoveListener(m_logListener);
  ClearAssetsHolders();
  AssetsBinder::ReleaseAssetReferences();
  ResetStaticParam();
}

void Root::SetUp() {
  m_rootProxy = std::make_unique<RootProxy>();
  m_rootProxy->SetApiFailureCallbacks(Bind(this, &Root::OnApiFailure), Bind(this, &Root::OnInvalidResponse));
  CreateSceneController();
  SetUpSound();
  FrameLoop::SetTargetRate(FRAME_RATE);
  // The listener only posts, so that the report is made on the main thread whichever thread logged
  // the error.
  m_logListener = Log::AddListener([proxy = Ref(m_rootProxy.get())](LogLevel level, const std::string& message) {
    if (level >= LogLevel::Error) MainThread::Post(Bind(proxy, [proxy, message] { CatchException(*proxy, message); }));
  });

  EventTracker::Send(m_rootProxy->IsFirstLaunch() ? EventTypes::FirstLaunch : EventTypes::Launch);
  m_rootProxy->GetProxy<GameSettingProxy>();  // reads the stored settings
  m_rootProxy->GetProxy<FirstTimeTipProxy>().MoveTips();
  m_rootProxy->GetProxy<LocalNotificationProxy>().Init(m_rootProxy->GetProxy<SystemSettingProxy>().SystemSetting());
}

void Root::CreateSceneController() {
  const Ref<GameObject> object = GameObject::Create("SceneControlManager");
  // The persistent scene keeps the controller through scene changes, and with it whatever
  // AddDontDestroy puts below it.
  Scene::Persistent().Adopt(*object);
  m_sceneController = object->AddComponent<SceneControlManager>();

  m_loadingView = m_sceneController->LoadingView();
  const Ref<RootProxy> proxy = m_rootProxy.get();
  // Nothing of a download shows while the player is still asked whether to make it.
  m_loadingView->DownloadFileSizeFunc = [proxy] {
    return proxy->DownloadProgress() < 0 ? 0 : proxy->DownloadFileSize();
  };
  m_loadingView->DownloadProgressFunc = [proxy] { return proxy->DownloadProgress(); };
  m_loadingView->HideForce();

  GameObject::Create("PushNotification", object)->AddComponent<PushServiceComponent>();
}

void Root::SetUpSound() {
  m_soundPlayer = GameAudioManager::Instance();
  // Has to be done before LoadCommonAssets, whose list of packs includes the resident sound packs.
  m_rootProxy->GetProxy<LoadProxy>().SetCpkBinder(m_soundPlayer);
  const auto settings = m_rootProxy->GetProxy<SystemSettingProxy>().SystemSetting();
  m_soundPlayer->SetBgmVolume(settings->BgmVolume());
  m_soundPlayer->SetSeVolume(settings->SeVolume());
  m_soundPlayer->SetVoiceVolume(settings->VoiceVolume());
}

// The overlays

void Root::ShowLoadingView(bool isView, bool shouldBlockRaycast) {
  m_loadingView->SetLoadingView();
  m_loadingView->Show(isView, shouldBlockRaycast);
}

LoadingViewHold Root::HoldLoadingView() { return m_loadingView->Hold(); }

bool Root::IsLoadingViewShowing() const { return m_loadingView->IsVisible(); }

void Root::SetLoadingViewIsBlockRaycast(bool blockRaycast) {
  m_loadingView->SetLoadingViewIsBlockRaycast(blockRaycast);
}

void Root::SetShowLoadingTips(Action<bool> action) { m_loadingView->SetShowTips(std::move(action)); }

void Root::ShowTapLayer(bool isView) { m_sceneController->ShowTapLayer(isView); }

void Root::AddDontDestroy(const Ref<GameObject>& object) {
  if (object) object->SetParent(m_sceneController->GetObject());
}

void Root::RemoveDontDestroy(const std::string& name) {
  // Handing the object to the active scene ends its protection: it now goes when that scene does.
  // A name that is not found changes nothing.
  if (const Ref<GameObject> object = m_sceneController->Owner().Find(name)) Scene::Active().Adopt(*object);
}

// Common and resident assets

Task Root::LoadCommonAssets() {
  co_await NextFrame{};  // the scene that asks is still being created
  const bool isFirstLoad = !m_isLoaded;
  if (isFirstLoad) {
    // Refused: the player has been told and is led to the title; the scene that asked goes no further.
    if (!co_await m_rootProxy->LoadFull()) co_await UntilLedAway{};
    co_await PreloadCommonAssets();
  }
  // Awaited on later calls too, since each call goes on to Init the player.
  co_await WaitForTitleMusic();
  if (isFirstLoad) m_soundPlayer->Reset();
  m_soundPlayer->Init();
  // Set last: a load that was refused or left half way keeps the flag false, and the next call
  // does everything again.
  m_isLoaded = true;
}

Task Root::PreloadCommonAssets() {
  ClearAssetsHolders();
  std::vector<std::string> packs = GameAudioManager::ResidentCpks();
  packs.insert(packs.begin(), CommonAssetName);
  const auto binder = MakeShared<AssetsBinder>(m_sceneController->GetObject(), "Root");
  // Stored at once, so that the packs are released also when the scene that waits for them is left.
  AddAssetsHolder(CommonAssetName, binder);
  // A load that cannot come leaves the task waiting, as the player is told.
  if (!co_await RequestPreload(packs, binder)) co_await UntilLedAway{};
}

// Waits exactly as long as the fade lasts, so that the player is not reset or initialized while
// the title music is still audible. Without title music there is no delay.
Task Root::WaitForTitleMusic() {
  if (!m_soundPlayer->IsTitleInitialized()) co_return;
  m_soundPlayer->StopBgm(TITLE_MUSIC_FADE_SECONDS);
  co_await Seconds{TITLE_MUSIC_FADE_SECONDS};
}

void Root::ReleaseCommonAssets() {
  // The sounds stop before the packs that they may be playing from are released.
  m_soundPlayer->StopSounds();
  ClearAssetsHolders();
  m_rootProxy->Reset();
  ResetStaticParam();
  m_isLoaded = false;
}

// Clears state that would otherwise carry over into the next session, including what features
// registered in staticResets. The destructor calls it as well, so it must not need a complete
// root.
void Root::ResetStaticParam() {
  m_tutorialSongs.clear();
  DownloadMode::Current() = {};
  for (const Action<>& reset : FeatureHooks::Get().staticResets) reset();
}

void Root::AddAssetsHolder(const std::string& name, Shared<IAssetsHoldable> holder) {
  ReleaseAssetsHolder(name);
  m_assetsHolders[name] = std::move(holder);
}

void Root::ReleaseAssetsHolder(const std::string& name) {
  // The entry leaves the map before Release runs, so a release that calls back into these methods
  // finds the map consistent. An unknown name gives an empty node and does nothing.
  if (const auto stored = m_assetsHolders.extract(name)) stored.mapped()->Release();
}

void Root::ClearAssetsHolders() {
  // The map is emptied before the first release, so a holder that adds or drops entries meanwhile
  // cannot upset the loop.
  for (const auto& entry : std::exchange(m_assetsHolders, {})) entry.second->Release();
}

// The way back to the title

void Root::FadeOutAndChangeScene(SceneName name) {
  // The caches and the scene go in the fade's callback, not at once, and the caches go first.
  m_sceneController->Fade()->StartLeavingFade(RETURN_FADE_SECONDS, Bind(this, [this, name] {
                                                m_sceneController->AbortAndDeleteCaches();
                                                m_sceneController->ChangeScene(EnumName(name), false);
                                              }));
}

void Root::ReturnTop() {
  // Happens before the fade begins. It also clears m_isLoaded, so the next scene that asks for the
  // common assets loads them anew.
  ReleaseCommonAssets();
  FadeOutAndChangeScene(SceneName::Title);
}

void Root::GoToMaintenance() {
  m_rootProxy->SetMaintenanceMode();
  ReturnTop();
}

// Downloads

void Root::Preload(const std::vector<std::string>& paths, Shared<IAssetsHoldable> holder, Action<> done) {
  // Captures copies, because the caller's vector may be gone by the time the player answers. Each
  // retry builds its own handlers again, so it can fail and be retried any number of times.
  const auto retry = Bind(this, [=, this] { Preload(paths, holder, done); });
  const auto giveUp = Bind(this, [=, this] {
    // Frees whatever the holder took in before the failure.
    holder->Release();
    ReturnTop();
  });
  m_rootProxy->GetProxy<LoadProxy>().Preload(paths, holder, done, GetRetryAction(retry, giveUp));
}

void Root::Download(const std::vector<std::string>& paths, Action<> done, Action<> cancel, bool isRetry) {
  // Passes true for isRetry whatever the first call had. Declining the retry leads to the title,
  // while `cancel` goes to the load proxy as a separate outcome.
  const auto retry = Bind(this, [=, this] { Download(paths, done, cancel, true); });
  m_rootProxy->GetProxy<LoadProxy>().Download(paths, done, GetRetryAction(retry, Bind(this, &Root::ReturnTop)), cancel,
                                              isRetry);
}

void Root::TutorialSongDownload(const std::vector<std::string>& songPacks) {
  for (const std::string& songPack : songPacks) DownloadTutorialSong(songPack);
}

void Root::DownloadTutorialSong(const std::string& songPack) {
  // A song pack that is already on the device needs no request, and its status is final at once.
  if (std::filesystem::exists(m_rootProxy->DownloadsPath() + songPack)) {
    m_tutorialSongs[songPack] = TutorialSongStatus::Present;
    return;
  }
  // Set before the request, so that a callback that comes at once is not overwritten.
  m_tutorialSongs[songPack] = TutorialSongStatus::Downloading;
  const auto done = Bind(this, [=, this] { m_tutorialSongs[songPack] = TutorialSongStatus::Present; });
  const auto retry = Bind(this, [=, this] { DownloadTutorialSong(songPack); });
  m_rootProxy->GetProxy<LoadProxy>().Download({songPack, IntroPackOf(songPack)}, done,
                                              GetRetryAction(retry, Bind(this, &Root::ReturnTop)), {}, false);
}

void Root::SetDownloadCheckRef(bool state) {
  int& holds = DownloadMode::Current().showDownloadCheckRef;
  // Holds are counted: false twice gives 2 and takes two calls with true to undo. A surplus true
  // at 0 gives max(-1, 0) = 0, so it cannot cancel a later hold.
  holds = std::max(holds + (state ? -1 : 1), 0);
}

}  // namespace tunora
