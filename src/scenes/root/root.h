#pragma once

#include <map>

#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/core/task.h"
#include "engine/device/storage_fault.h"
#include "foundation/async/answer.h"
#include "foundation/scene_name/scene_name.h"
#include "scenes/overlays/loading_view_hold.h"
#include "server/load/download_mode.h"

namespace tunora {

class GameAudioManager;
class IAssetsHoldable;
class LoadingView;
class RootProxy;
class SceneControlManager;
class SystemDialog;
struct LoadErrorInfo;

/// The one application object behind all scenes. It wires the data layer, the scene controller and the sound
/// together, and it is where server failures, interrupts and failed downloads end: in a retry or at the title.
class Root : public Object {
 public:
  enum class TutorialSongStatus { Queued, Downloading, Present };

  static constexpr char CommonAssetName[] = "common/common.orvex3d";

  /// The first scene creates it; it lasts until the engine shuts down.
  static void Create();
  /// Where the error is that of a storage on the device that took no write, as may be one of those that the root
  /// begins with, tells the player and asks whether to try again, as `retry` does; declined, the game closes. Says
  /// whether it was.
  static bool AskToTryAgain(const std::exception& error, Action<> retry);
  static bool Exists();
  static Root& Get();
  ~Root() override;

  RootProxy& Proxy() const { return *m_rootProxy; }
  Ref<SceneControlManager> SceneController() const { return m_sceneController; }
  Ref<GameAudioManager> SoundPlayer() const { return m_soundPlayer; }

  void ShowLoadingView(bool isView, bool shouldBlockRaycast);
  /// A show of the loading view that is taken back when the hold ends: for a task that may end early.
  LoadingViewHold HoldLoadingView();
  bool IsLoadingViewShowing() const;
  void SetLoadingViewIsBlockRaycast(bool blockRaycast);
  void SetShowLoadingTips(Action<bool> action);
  void ShowTapLayer(bool isView);
  /// The object then survives scene loads.
  void AddDontDestroy(const Ref<GameObject>& object);
  void RemoveDontDestroy(const std::string& name);

  /// Logs in and opens the packs that every scene uses, unless that is done already. Takes at least a frame.
  Task LoadCommonAssets();
  /// After this, the next scene loads everything anew.
  void ReleaseCommonAssets();
  /// Releases the holder that had that name.
  void AddAssetsHolder(const std::string& name, Shared<IAssetsHoldable> holder);
  void ReleaseAssetsHolder(const std::string& name);
  void ClearAssetsHolders();

  void FadeOutAndChangeScene(SceneName name);
  void ReturnTop();
  void GoToMaintenance();

  // A failure of these offers a retry; declining it leads to the title.
  void Preload(const std::vector<std::string>& paths, Shared<IAssetsHoldable> holder, Action<> done);
  Answer<> RequestPreload(const std::vector<std::string>& paths, Shared<IAssetsHoldable> holder);
  void Download(const std::vector<std::string>& paths, Action<> done, Action<> cancel, bool isRetry);
  /// In the background, with their intros. DownloadedTutorialSongCpkStatus follows each.
  void TutorialSongDownload(const std::vector<std::string>& songPacks);
  const std::map<std::string, TutorialSongStatus>& DownloadedTutorialSongCpkStatus() const { return m_tutorialSongs; }

  /// False puts a hold on the confirmation of a download's size; true takes one off.
  static void SetDownloadCheckRef(bool state);
  static bool IsDisableDownloadCheck() { return DownloadMode::Current().IsDisableDownloadCheck(); }
  static bool IsInitializeDownload() { return DownloadMode::Current().isInitializeDownload; }
  static void SetIsInitializeDownload(bool value) { DownloadMode::Current().isInitializeDownload = value; }
  static bool IsBulkDownload() { return DownloadMode::Current().isBulkDownload; }
  static void SetIsBulkDownload(bool value) { DownloadMode::Current().isBulkDownload = value; }

  void OnApiFailure(int errorCode, const std::string& message, Action<> onRetry);
  /// Handles the code if it is an interrupt, and says whether it was.
  bool CheckInterrupt(int errorCode);
  /// The same for a write on the device that failed, which the player may try again.
  bool CheckStorageFault(int errorCode, Action<> onRetry);
  /// An empty title gives the dialog without one.
  static Ref<SystemDialog> ShowError(const std::string& title, const std::string& message, Action<> onClosed);
  static void Retry(const std::string& title, const std::string& message, Action<> onRetry, Action<> onCancel);
  /// Says why the device's storage took no write.
  static void RetryWrite(StorageFault fault, Action<> onRetry, Action<> onCancel);
  static Action<const LoadErrorInfo&> GetRetryAction(Action<> onRetry, Action<> onCancel);
  static std::string ConvertErrorMessage(const LoadErrorInfo& error);

 private:
  Root() = default;
  void SetUp();
  void CreateSceneController();
  void SetUpSound();
  void ResetStaticParam();
  Task PreloadCommonAssets();
  Task WaitForTitleMusic();
  void DownloadTutorialSong(const std::string& songPack);
  void OnInvalidResponse(const std::string& apiName);
  void OpenStoreAndReturnTop();

  std::unique_ptr<RootProxy> m_rootProxy;
  Ref<SceneControlManager> m_sceneController;
  Ref<GameAudioManager> m_soundPlayer;
  Ref<LoadingView> m_loadingView;
  bool m_isLoaded = false;
  std::map<std::string, Shared<IAssetsHoldable>> m_assetsHolders;
  std::map<std::string, TutorialSongStatus> m_tutorialSongs;
  int m_logListener = 0;
  bool m_isStoreAddressGiven = false;
  /// What an interrupt shows while it is open, its dialog or then the store's address.
  Ref<SystemDialog> m_interruptDialog;
};

}  // namespace tunora
