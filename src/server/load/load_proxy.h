#pragma once

#include <deque>

#include "engine/core/task.h"
#include "foundation/async/answer.h"
#include "server/load/assets_binder.h"
#include "server/load/download_progress.h"
#include "server/load/load_error_info.h"
#include "server/load/pick_master.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class AesCryptography;
class AssetsMasterDTO;
class ICpkBindable;

/// Brings packs from the content host into the downloads folder and opens them into holders. It runs one load at a
/// time and queues the others; a failure or a cancel ends the load and drops the queue.
class LoadProxy : public MasterUsableProxy {
 public:
  using OnError = Action<const LoadErrorInfo&>;
  /// Title, text, whether it can be cancelled, what to do on yes and on cancel.
  using ConfirmDialog = Action<const std::string&, const std::string&, bool, Action<>, Action<>>;

  static constexpr size_t DownloadStreamNum = 4;
  static void SetConfirmDialog(ConfirmDialog dialog);

  // RootProxy offers these two to the game.
  static inline bool IsTutorial = false;
  /// In KB: a larger download asks first.
  static inline int DownloadCheckLimitSize = 10;

  ~LoadProxy() override;
  void OnExit() override;

  void SetBaseStroragePath(const std::string& path);
  void CreateDecryptor(std::shared_ptr<const IAesCriptoKey> key);
  void SetCdnServerHost(std::string host) { m_cdnServerHost = std::move(host); }
  void SetCpkBinder(Ref<ICpkBindable> binder) { m_cpkBinder = std::move(binder); }

  void Preload(const std::vector<std::string>& names, Shared<IAssetsHoldable> holder, Action<> callback, OnError error);
  /// Without opening anything. A retry is not confirmed a second time.
  void Download(const std::vector<std::string>& names, Action<> callback, OnError error, Action<> cancel = {},
                bool isRetry = false);
  /// Opens sound packs that are on the disk already, whatever else is loading.
  void LoadTutorialCpk(const std::vector<std::string>& paths, Shared<IAssetsHoldable> holder, Action<> callback,
                       OnError error);

  /// Whether the server's asset list has the pack.
  bool IsOffered(const std::string& path) const;
  bool NeedsToDownload(const std::string& path) const;
  void DeleteAsset(const std::string& path) const;
  /// From 0 to 1; -1 when the running load has nothing to download, or waits for the player to agree to it.
  /// Whether packs are on their way to their callers out of the player's sight: being opened, and neither waiting for
  /// the player's answer nor downloading under a progress of their own.
  bool IsLoading() const { return m_isLoading && !m_isAsking && !m_isDownloading; }
  float DownloadProgress() const { return m_isAsking ? -1 : m_progress.TotalProgress(); }
  int64_t DownloadFileSize() const { return m_progress.TotalFileSize(); }

  /// What a full download consists of: the server's list, then the built-in one. It may repeat names.
  Answer<std::vector<std::string>> RequestDownloadTargetAssetBundles();
  /// None when the server has no such values.
  Answer<Shared<PickMasterDictionary>> PickMasterValue(const std::string& masterName,
                                                       const std::vector<std::string>& columnNames);

 private:
  struct LoadRequest {
    std::vector<std::string> fileNames;
    /// None for a load that only downloads.
    Shared<IAssetsHoldable> holder;
    Action<> onFinish;
    OnError onError;
    Action<> onCancel;
    bool isRetry = false;
  };
  /// The first failure of a load, shared by its tasks.
  using Failure = std::shared_ptr<std::optional<LoadErrorInfo>>;

  void Enqueue(LoadRequest request);
  Task Run(LoadRequest request);
  void Finish();
  void Abandon();
  std::deque<std::string> ListDownloads(const std::vector<std::string>& names);
  bool NeedsConfirmation(bool isRetry) const;
  /// Asks the player whether to download what the load needs: whether they agree.
  Answer<bool> RequestConfirmation() const;
  std::optional<LoadErrorInfo> CheckFreeSpace() const;

  Task DownloadFiles(std::deque<std::string> files, Failure failure);
  /// Downloads the files one after another, with the load's other streams, until none are left or the load fails.
  Task DownloadStream(Shared<std::deque<std::string>> files, Failure failure);
  /// A file's download, answered with its failure or none once it is stored; it fails if the download is aborted.
  Answer<std::optional<LoadErrorInfo>> RequestFileDownload(const std::string& file);
  std::optional<LoadErrorInfo> StartDownload(const std::string& file, Action<std::optional<LoadErrorInfo>> onDone);
  std::optional<LoadErrorInfo> CheckDownload(const std::string& file, const HttpResponse& response);
  std::optional<LoadErrorInfo> StoreArrivedVersions();

  Task OpenAndReport(LoadRequest request);
  Task OpenPacks(std::vector<std::string> names, Shared<IAssetsHoldable> holder, Failure failure);
  Task OpenPlainPack(std::string name, Shared<IAssetsHoldable> holder, Failure failure);
  Task OpenEncryptedPack(std::string name, Shared<IAssetsHoldable> holder, Failure failure);
  Task OpenSoundPack(std::string name, Shared<IAssetsHoldable> holder, Failure failure);
  void FailToOpen(const std::string& file, LoadErrorInfo error, const Failure& failure) const;

  bool IsEncryptedAsset(const std::string& name) const;
  bool IsStored(const std::string& file) const;
  std::string StoragePath(const std::string& file) const;
  std::string UrlOf(const std::string& file) const;

  std::string m_cdnServerHost;
  std::string m_baseStoragePath;
  std::deque<LoadRequest> m_requests;
  bool m_isLoading = false;
  /// The size of the download is known, and the player is asked whether to begin it.
  bool m_isAsking = false;
  bool m_isDownloading = false;
  TaskHandle m_load;
  /// Those of the load's downloads, which stop with it.
  std::vector<TaskHandle> m_downloadStreams;
  Ref<ICpkBindable> m_cpkBinder;
  tunora::DownloadProgress m_progress;
  /// The files that arrived whole and whose versions are not stored yet: they are stored together, since each write
  /// waits for the disk. Until then a file counts as missing.
  std::vector<Shared<AssetsMasterDTO>> m_arrived;
  std::shared_ptr<const AesCryptography> m_decryptor;
};

}  // namespace tunora
