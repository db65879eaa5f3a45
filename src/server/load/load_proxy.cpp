/*
 * Downloads missing or outdated packs, records their versions and opens the packs for a holder,
 * one queued load at a time. Preload and Download go through Enqueue, which starts Run or queues
 * the request behind the load under way. Run lists the files, may ask the player, checks the free
 * space, lets several streams empty one shared list, and opens the packs if there is a holder. The
 * tasks of a load share one failure slot, which also tells the streams to stop. Finish passes on
 * to the next request, while Abandon drops the running load and the queue.
 */
#include "server/load/load_proxy.h"

#include "engine/assets/pack.h"
#include "engine/format/strings.h"
#include "engine/http/file_receiver.h"
#include "foundation/async/pack_answer.h"
#include "foundation/codecs/aes_cryptography.h"
#include "foundation/files/file_utils.h"
#include "foundation/files/storage.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/utils.h"
#include "server/load/assets_master_dto.h"
#include "server/load/built_in_packs.h"
#include "server/load/cpk_bindable.h"
#include "server/load/download_mode.h"
#include "server/load/load_vo.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using enum LoadErrorTypes;

constexpr int TimeOutSecondsMin = 240;
// Used to stretch the timeout with the file's size. The division drops fractions, so the minimum
// of 240 seconds holds until 241 * 43,008 = 10,364,928 bytes; a file of 43,008,000 bytes gets
// 1,000 seconds.
constexpr int SLOWEST_BYTES_PER_SECOND = 43'008;
/// What must stay free after a download.
constexpr int64_t MarginSize = 30 * 1024 * 1024;
/// Bytes in a kilobyte, and kilobytes in a megabyte.
constexpr float KILO = 1024;
/// Bytes in a megabyte.
constexpr int64_t MEGABYTE = 1024 * 1024;
constexpr int HTTP_OK = 200;
constexpr char ENCRYPTED_ENDING[] = ".e";

LoadProxy::ConfirmDialog s_confirmDialog;

/// The names come from the server, and must not lead out of the downloads folder.
bool StaysInFolder(const std::filesystem::path& name) {
  // Compares whole path parts: "a/../b" is refused even though it would end up inside, while
  // "a..b" passes.
  return name.is_relative() && std::ranges::none_of(name, [](const auto& part) { return part == ".."; });
}

// Each unit starts at 1024 of the one below: 1,572,864 bytes are 1536 kilobytes and come back as
// 1.5 and "MB".
std::pair<float, const char*> InLargestUnit(int64_t bytes) {
  const float kilobytes = static_cast<float>(bytes) / KILO;
  if (kilobytes >= KILO * KILO) return {kilobytes / KILO / KILO, "GB"};
  if (kilobytes >= KILO) return {kilobytes / KILO, "MB"};
  return {kilobytes, "KB"};
}

}  // namespace

void LoadProxy::SetConfirmDialog(ConfirmDialog dialog) { s_confirmDialog = std::move(dialog); }

LoadProxy::~LoadProxy() { m_progress.Abort(); }

// A load that waits for its confirmation would otherwise hold up every load after the return to the title.
void LoadProxy::OnExit() { Abandon(); }

void LoadProxy::SetBaseStroragePath(const std::string& path) {
  m_baseStoragePath = path;
  std::filesystem::create_directories(path);
}

void LoadProxy::CreateDecryptor(std::shared_ptr<const IAesCriptoKey> key) {
  // Needed before the first encrypted pack is opened, since OpenEncryptedPack takes the decryptor
  // as it is at that moment.
  m_decryptor = std::make_shared<AesCryptography>(std::move(key));
}

// A load from start to finish

void LoadProxy::Preload(const std::vector<std::string>& names, Shared<IAssetsHoldable> holder, Action<> callback,
                        OnError error) {
  Enqueue({names, std::move(holder), std::move(callback), std::move(error)});
}

void LoadProxy::Download(const std::vector<std::string>& names, Action<> callback, OnError error, Action<> cancel,
                         bool isRetry) {
  Enqueue({names, nullptr, std::move(callback), std::move(error), std::move(cancel), isRetry});
}

void LoadProxy::Enqueue(LoadRequest request) {
  // ListDownloads works name by name: a repeated one would count its size twice and be queued for
  // download twice.
  request.fileNames = Utils::Distinct(request.fileNames, std::identity());
  // Claims the proxy and tests whether it was taken in one step. A request that finds it taken
  // waits until Finish hands it back to Enqueue.
  if (std::exchange(m_isLoading, true)) return m_requests.push_back(std::move(request));
  // A load with nothing to wait for is over, and the next may have begun, before its own handle is known.
  if (const TaskHandle load = StartGlobalTask(Run(std::move(request))); load.IsRunning()) m_load = load;
}

Task LoadProxy::Run(LoadRequest request) {
  // Shared with the download streams and the opening tasks, which run as tasks of their own and
  // report through it.
  const auto failure = std::make_shared<std::optional<LoadErrorInfo>>();
  if (std::deque<std::string> files = ListDownloads(request.fileNames); !files.empty()) {
    DownloadMode& mode = DownloadMode::Current();
    // Must be set before NeedsConfirmation reads it. The value 1 switches the question off, so a
    // load can be asked about only during the first full download or a bulk download.
    mode.showDownloadCheckRef = mode.isInitializeDownload || mode.isBulkDownload ? 0 : 1;
    if (NeedsConfirmation(request.isRetry)) {
      m_isAsking = true;
      const auto isAgreed = co_await RequestConfirmation();
      // A question that goes unanswered leaves the load waiting, and the loads queued behind it.
      if (!isAgreed) co_await UntilLedAway{};
      m_isAsking = false;
      if (!*isAgreed) {
        // A refusal reaches further than a failure: the queued loads are dropped too, and none of
        // their callbacks is called. Only the refused request hears of it, through onCancel.
        Abandon();
        co_return Utils::Call(request.onCancel);
      }
    }
    *failure = CheckFreeSpace();
    if (!*failure) {
      m_isDownloading = true;
      co_await DownloadFiles(std::move(files), failure);
      m_isDownloading = false;
    }
  }
  // Clears the sizes that ListDownloads added, also when the space check failed and nothing was
  // fetched. Otherwise they would count towards the next load's total.
  m_progress.Abort();
  // Download passes no holder, so its files are stored but not opened.
  if (request.holder && !*failure) co_await OpenPacks(request.fileNames, request.holder, failure);

  if (*failure) {
    // The loads queued behind this one go on: their callers wait for them, and a scene that preloads would never open.
    Finish();
    Utils::Call(request.onError, **failure);
  } else {
    // Comes before the callback, so that a load requested from within it can start at once when
    // the queue is empty.
    Finish();
    Utils::Call(request.onFinish);
  }
}

void LoadProxy::Finish() {
  // Has to be cleared before Enqueue is called, which would otherwise put the request back into
  // the queue with no running load left to take it out.
  m_isLoading = false;
  if (m_requests.empty()) return;
  LoadRequest next = std::move(m_requests.front());
  m_requests.pop_front();
  Enqueue(std::move(next));
}

void LoadProxy::Abandon() {
  m_load.Stop();
  // The streams are global tasks and do not end with the load that started them, so each is
  // stopped by itself.
  for (const TaskHandle& stream : std::exchange(m_downloadStreams, {})) stream.Stop();
  m_isLoading = false;
  m_isAsking = false;
  m_isDownloading = false;
  m_requests.clear();
  m_progress.Abort();
  // Files that arrived whole before the stop still get their versions recorded and need not be
  // fetched again. An error has no caller to go to here and is dropped.
  StoreArrivedVersions();
}

// Besides listing, this adds each known file's size to m_progress, so it must run once per load
// and before the question and the space check, which both read that total. A pack with an
// encrypted form is listed under that name: "x.orvex3d" becomes "x.orvex3d.e".
std::deque<std::string> LoadProxy::ListDownloads(const std::vector<std::string>& names) {
  std::deque<std::string> files;
  for (const std::string& name : names) {
    const std::string file = IsEncryptedAsset(name) ? name + ENCRYPTED_ENDING : name;
    if (!NeedsToDownload(file)) continue;
    files.push_back(file);
    // A file without an entry stays in the list with no size; StartDownload then reports it as
    // FailedToFindAssetsMaster.
    if (const auto entry = MasterFinder().FindMaster<AssetsMasterDTO>(file)) m_progress.AddFileSize(entry->FileSize());
  }
  return files;
}

bool LoadProxy::NeedsConfirmation(bool isRetry) const {
  // The limit is in kilobytes, and a download of exactly that size does not count as large.
  const bool isLarge = static_cast<float>(DownloadFileSize()) / KILO > static_cast<float>(DownloadCheckLimitSize);
  return isLarge && !isRetry && !DownloadMode::Current().IsDisableDownloadCheck() && !IsTutorial;
}

Answer<bool> LoadProxy::RequestConfirmation() const {
  // Both buttons set this one answer, true for agreement and false for refusal.
  Answer<bool> isAgreed;
  const auto [amount, unit] = InLargestUnit(DownloadFileSize());
  s_confirmDialog(
      LocalizationManager::GetText("common/data_download_title"),
      LocalizationManager::GetText("common/data_download_description", FormatValue(amount, "F2"), unit),
      DownloadMode::Current().isBulkDownload, [give = isAgreed.Setter()] { give(true); },
      [give = isAgreed.Setter()] { give(false); });
  return isAgreed;
}

std::optional<LoadErrorInfo> LoadProxy::CheckFreeSpace() const {
  // For a download of 50 MB with 60 MB free, the margin of 30 MB leaves 20 MB missing. Zero or
  // less means that there is room.
  const int64_t missing = DownloadFileSize() + MarginSize - Storage::GetFreeBytes(m_baseStoragePath);
  if (missing <= 0) return std::nullopt;
  // To two places, as the question before a large download writes its size. What to free is rounded up, so that
  // freeing as much is enough.
  const int64_t hundredths = (missing * 100 + MEGABYTE - 1) / MEGABYTE;
  // One missing byte gives (100 + 1,048,575) / 1,048,576 = 1 hundredth and is shown as 0.01, never
  // as 0.00.
  return LoadErrorInfo{.type = StorageCapacityShortage,
                       .detail = FormatValue(static_cast<float>(DownloadFileSize()) / KILO / KILO, "F2"),
                       .roomToMake = FormatValue(static_cast<float>(hundredths) / 100, "F2")};
}

// Downloading

Task LoadProxy::DownloadFiles(std::deque<std::string> files, Failure failure) {
  const auto queue = MakeShared<std::deque<std::string>>(std::move(files));
  std::vector<TaskHandle> streams;
  for (size_t i = 0; i < DownloadStreamNum; ++i) streams.push_back(StartGlobalTask(DownloadStream(queue, failure)));
  m_downloadStreams = streams;
  // Every stream must have ended before the versions are stored, because the streams are what
  // fills m_arrived.
  for (const TaskHandle& stream : streams) co_await stream;
  // Runs after a failed download too, so that the files which did arrive keep their worth. An
  // earlier failure is not replaced by one from here.
  if (auto error = StoreArrivedVersions(); error && !*failure) *failure = std::move(error);
}

Task LoadProxy::DownloadStream(Shared<std::deque<std::string>> files, Failure failure) {
  // The failure is looked at before each file, so once one stream has failed the others take no
  // more from the list.
  while (!files->empty() && !*failure) {
    const std::string file = std::move(files->front());
    // Taken out before the wait below, during which the other streams go on reading the same list.
    files->pop_front();
    // Two layers: an empty answer means that the download was dropped, an answer holding nothing
    // means success, and an answer holding an error means failure.
    const auto error = co_await RequestFileDownload(file);
    if (!error) co_return;  // aborted with the load
    if (*error && !*failure) {
      *failure = *error;
      // The load ends with its first failure: the downloads still running go, as they would once it has ended.
      m_progress.Abort();
    }
  }
}

Answer<std::optional<LoadErrorInfo>> LoadProxy::RequestFileDownload(const std::string& file) {
  Answer<std::optional<LoadErrorInfo>> downloaded;
  const auto give = downloaded.Setter();
  // The answer is given here only if the request could not be started; otherwise the response
  // gives it later through onDone.
  if (auto error = StartDownload(file, give)) give(std::move(error));
  return downloaded;
}

std::optional<LoadErrorInfo> LoadProxy::StartDownload(const std::string& file,
                                                      Action<std::optional<LoadErrorInfo>> onDone) {
  const auto entry = MasterFinder().FindMaster<AssetsMasterDTO>(file);
  if (!entry || !StaysInFolder(file)) return LoadErrorInfo{FailedToFindAssetsMaster, "", file};
  std::error_code error;
  // The file's name can contain folders, as "sound/bgm.cpk" does, and they must exist before the
  // receiver writes there.
  std::filesystem::create_directories(std::filesystem::path(StoragePath(file)).parent_path(), error);
  if (error) return LoadErrorInfo{FailedToCreateFileDownloadHandler, "", StoragePath(file)};

  HttpRequest request{
      .url = UrlOf(file),
      .timeoutSeconds = static_cast<double>(std::max(TimeOutSecondsMin, entry->FileSize() / SLOWEST_BYTES_PER_SECOND)),
      .followRedirects = true,
      .receiver = std::make_shared<FileReceiver>(StoragePath(file))};
  const Action<const HttpResponse&> take = [=, this](const HttpResponse& response) {
    const std::optional<LoadErrorInfo> failure = CheckDownload(file, response);
    // Removed before onDone is called, so that nothing of a rejected file is left when the stream
    // carries on.
    if (failure) DeleteAsset(file);
    onDone(failure);
  };
  const auto onResponse = Bind(this, Answering(file, take));
  m_progress.AddRequest(file, HttpTransfer::Send(std::move(request), onResponse));
  return std::nullopt;
}

std::optional<LoadErrorInfo> LoadProxy::CheckDownload(const std::string& file, const HttpResponse& response) {
  // Comes first, whatever the outcome, so that the transfer leaves the running ones and its bytes
  // are known for the size check.
  const int64_t received = m_progress.RemoveRequest(file);
  // Tested ahead of the network error, so that trouble with the local file is reported with its
  // storage path and not with the URL.
  if (response.failure == HttpFailure::Receiver) return {{FailedToCreateFileDownloadHandler, "", StoragePath(file)}};
  if (response.IsNetworkError()) return {{WebRequest, response.error, UrlOf(file)}};
  if (response.status != HTTP_OK) return {{ResponseCodeNotOK, std::to_string(response.status), UrlOf(file)}};
  try {
    const auto entry = MasterFinder().FindMaster<AssetsMasterDTO>(file);
    // A status of 200 is not enough: if the entry says 1000 bytes and 900 came, the file is
    // refused.
    if (received != entry->FileSize()) {
      Debug::LogErrorFormat("FileSize {0}!={1}", entry->FileSize(), received);
      return {{FileSizeVerification, "", UrlOf(file)}};
    }
    // Only noted in memory. The version is written by StoreArrivedVersions, together with those of
    // the other arrived files.
    m_arrived.push_back(entry);
  } catch (const std::exception& error) {
    return {{FailedToUpdateLocalAssetVersion, error.what(), file}};
  }
  return std::nullopt;
}

std::optional<LoadErrorInfo> LoadProxy::StoreArrivedVersions() {
  // Emptied before the write, so that a later call does not handle the same files again, even if
  // this write fails.
  const std::vector<Shared<AssetsMasterDTO>> arrived = std::exchange(m_arrived, {});
  if (arrived.empty()) return std::nullopt;
  try {
    AssetsMasterDTO::UpdateLocalVersions(arrived, Masters());
  } catch (const std::exception& error) {
    // The write covers all the files or none, so after a failure no version is recorded and every
    // file of the batch goes. The error names the first one only.
    for (const Shared<AssetsMasterDTO>& entry : arrived) DeleteAsset(entry->Code());
    return LoadErrorInfo{FailedToUpdateLocalAssetVersion, error.what(), arrived.front()->Code()};
  }
  return std::nullopt;
}

// Opening

void LoadProxy::LoadTutorialCpk(const std::vector<std::string>& paths, Shared<IAssetsHoldable> holder,
                                Action<> callback, OnError error) {
  // Goes past the queue and downloads nothing: the packs must already be in the folder. Since
  // m_load does not hold this task, Abandon does not stop it.
  StartGlobalTask(OpenAndReport({paths, std::move(holder), std::move(callback), std::move(error)}));
}

Task LoadProxy::OpenAndReport(LoadRequest request) {
  const auto failure = std::make_shared<std::optional<LoadErrorInfo>>();
  co_await OpenPacks(request.fileNames, request.holder, failure);
  if (*failure) co_return Utils::Call(request.onError, **failure);
  Utils::Call(request.onFinish);
}

Task LoadProxy::OpenPacks(std::vector<std::string> names, Shared<IAssetsHoldable> holder, Failure failure) {
  std::vector<TaskHandle> openings;
  for (const std::string& name : names) {
    if (!StaysInFolder(name)) {
      *failure = {FailedToFindAssetsMaster, "", name};
    } else if (holder->HasReference(name)) {
      // The pack is already open, so the holder only counts one more use of it.
      holder->AddRef(name);
    } else if (IsEncryptedAsset(name)) {
      openings.push_back(StartGlobalTask(OpenEncryptedPack(name, holder, failure)));
    } else if (name.ends_with(".cpk")) {
      openings.push_back(StartGlobalTask(OpenSoundPack(name, holder, failure)));
    } else {
      openings.push_back(StartGlobalTask(OpenPlainPack(name, holder, failure)));
    }
  }
  // The openings run side by side and each is waited for, even after one has failed. Packs that
  // did open stay with the holder.
  for (const TaskHandle& opening : openings) co_await opening;
}

Task LoadProxy::OpenPlainPack(std::string name, Shared<IAssetsHoldable> holder, Failure failure) {
  const auto pack = co_await OpenPackFileAnswer(StoragePath(name));
  // An empty answer and an answer with a null pack are treated alike.
  if (!pack || !*pack) co_return FailToOpen(name, {FailedToLoadAssetBundle, "", StoragePath(name)}, failure);
  holder->Insert(name, *pack);
}

Task LoadProxy::OpenEncryptedPack(std::string name, Shared<IAssetsHoldable> holder, Failure failure) {
  const std::string file = name + ENCRYPTED_ENDING;
  const auto bytes = std::make_shared<Bytes>();
  // The background work gets its own copies of the path and the decryptor pointer and shares only
  // the buffer, so it does not reach into the proxy from another thread.
  const auto decrypt = [bytes, decryptor = m_decryptor, path = std::filesystem::path(StoragePath(file))] {
    try {
      *bytes = decryptor->Decrypt(path);
    } catch (const std::exception& error) {
      Debug::LogErrorFormat("DecryptFile : {0}", error.what());
    }
  };
  co_await OrvexUtils::RequestOnBgThread(decrypt);
  // An exception during decryption is logged inside the task and leaves the buffer empty, which is
  // how the failure shows here.
  if (bytes->empty()) co_return FailToOpen(file, {FailedToDecrypt, "", StoragePath(file)}, failure);

  const auto pack = co_await OpenPackMemoryAnswer(std::move(*bytes));
  if (!pack || !*pack) co_return FailToOpen(file, {FailedToLoadFromMemoryAsync, "", name}, failure);
  // Held under the name without ".e", the one that OpenPacks looks for when the pack is requested
  // again.
  holder->Insert(name, *pack);
}

Task LoadProxy::OpenSoundPack(std::string name, Shared<IAssetsHoldable> holder, Failure failure) {
  const auto result = co_await m_cpkBinder->RequestBindCpk(StoragePath(name));
  if (!result)
    co_return FailToOpen(name, {FailedToLoadCpk, "the sound went before the pack was bound", StoragePath(name)},
                         failure);
  if (!result->error.empty()) co_return FailToOpen(name, {FailedToLoadCpk, result->error, StoragePath(name)}, failure);
  // What the holder keeps for a sound pack is the action that unbinds it.
  holder->Insert(name, result->onUnbind);
}

void LoadProxy::FailToOpen(const std::string& file, LoadErrorInfo error, const Failure& failure) const {
  // With the file gone, IsStored turns false and the next load fetches it again, instead of
  // failing on the same bytes each time.
  DeleteAsset(file);
  if (!*failure) *failure = std::move(error);
}

// The downloads folder

bool LoadProxy::IsOffered(const std::string& path) const {
  return MasterFinder().FindMaster<AssetsMasterDTO>(path) || IsEncryptedAsset(path);
}

bool LoadProxy::NeedsToDownload(const std::string& path) const {
  // A song pack counts as stored only in its encrypted form: "contents/musical/music/a.orvex3d" is
  // looked up as "contents/musical/music/a.orvex3d.e".
  const bool isSongPack = path.find("contents/musical/music/") != std::string::npos;
  return !IsStored(isSongPack && !path.ends_with(ENCRYPTED_ENDING) ? path + ENCRYPTED_ENDING : path);
}

bool LoadProxy::IsStored(const std::string& file) const {
  const auto entry = MasterFinder().FindMaster<AssetsMasterDTO>(file);
  std::error_code ignored;
  // The recorded version alone does not prove that the file is there, because DeleteAsset removes
  // the file and leaves its row. With the error code, a failing look at the disk counts as not
  // stored and does not throw.
  return entry && !entry->NeedsToUpdate() && StaysInFolder(file) && std::filesystem::exists(StoragePath(file), ignored);
}

void LoadProxy::DeleteAsset(const std::string& path) const {
  if (!StaysInFolder(path)) return;
  std::error_code error;
  // A file that does not exist is no error for remove, so only real failures are logged.
  std::filesystem::remove(StoragePath(path), error);
  if (error) Debug::LogErrorFormat("LoadProxy DeleteFile : {0}", error.message());
}

bool LoadProxy::IsEncryptedAsset(const std::string& name) const {
  // A name that already ends in ".e" fails the first test, so the ending is not added twice.
  return name.ends_with(".orvex3d") && MasterFinder().FindMaster<AssetsMasterDTO>(name + ENCRYPTED_ENDING);
}

std::string LoadProxy::StoragePath(const std::string& file) const {
  return FileUtils::CombinePath(m_baseStoragePath, file);
}

std::string LoadProxy::UrlOf(const std::string& file) const {
  return fmt::format("{}/{}/{}/Android/{}", m_cdnServerHost, ServerAssetVersion(),
                     EnumName(LocalizationManager::Locale()), file);
}

// Lists from the server

Answer<std::vector<std::string>> LoadProxy::RequestDownloadTargetAssetBundles() {
  Answer<std::vector<std::string>> answer;
  RequestJson<DownloadTargetAssetBundlesVO>("api/masters/asset_bundles",
                                            [give = answer.Setter()](Shared<DownloadTargetAssetBundlesVO> vo) {
                                              std::vector<std::string> names;
                                              // Without a reply from the server the list still
                                              // holds the built-in packs.
                                              if (vo) names = vo->asset_bundles;
                                              std::ranges::copy(BuiltInPackNames(), std::back_inserter(names));
                                              give(names);
                                            });
  return answer;
}

Answer<Shared<PickMasterDictionary>> LoadProxy::PickMasterValue(const std::string& masterName,
                                                                const std::vector<std::string>& columnNames) {
  Answer<Shared<PickMasterDictionary>> answer;
  const auto request = CreateGetRequest()
                           .AddPayload("master_name", masterName)
                           .AddPayload("column_names", fmt::to_string(fmt::join(columnNames, ",")));
  RequestJson<PickValueVO>("api/masters/pick_values", request, [give = answer.Setter()](Shared<PickValueVO> vo) {
    // Null tells the caller that the request brought nothing, as opposed to a dictionary without
    // rows.
    if (!vo) return give(nullptr);
    const auto picked = MakeShared<PickMasterDictionary>();
    for (const std::string& row : vo->values) picked->ParamDict.push_back(PickMaster::Parse(row));
    give(picked);
  });
  return answer;
}

}  // namespace tunora
