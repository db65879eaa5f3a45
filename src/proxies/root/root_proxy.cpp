/*
 * Builds the data layer and keeps it in step with the server, from the local store to the login.
 * The constructor sets up the device info, the database, the API loader and the asset loader in
 * that order, since later steps read what earlier ones made. LoadFull then goes through the
 * configuration, the master tables and the login, and m_isLoaded lets later calls skip that until
 * a reset or clear drops it. A configuration that names another host moves the database and the
 * loader over to it first. Other proxies are created on demand by FindOrCreate, which hands them
 * the shared loader.
 */
#include "proxies/root/root_proxy.h"

#include "engine/core/workers.h"
#include "engine/device/device.h"
#include "engine/device/storage_fault.h"
#include "foundation/codecs/hash_calculator.h"
#include "foundation/device/device_info.h"
#include "foundation/files/file_utils.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/notification/local_notification_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/api/api_aes_key.h"
#include "server/api/api_loader.h"
#include "server/database/game_database.h"
#include "server/load/assets_aes_key.h"
#include "server/load/assets_binder.h"
#include "server/load/load_proxy.h"
#include "server/master/master_proxy.h"
#include "server/transport/host_manager.h"
#include "server/vo/local_master_vo.h"
#include "server/vo/system_vo.h"
#include "server/vo/tracking_vo.h"

namespace tunora {
namespace {

constexpr char ASSET_BUNDLE_PATH[] = "Assets/AssetBundle/";
constexpr char DOWNLOADS_FOLDER[] = "/downloads/";
// Renaming this key would make SetupUniqueId find nothing for an existing player and create a new
// identifier, which loses access to the account.
constexpr char UNIQUE_ID_KEY[] = "UUID";
constexpr char DISPLAY_CODE_KEY[] = "DisplayCode";
constexpr KeptValue DISPLAY_CODE{"The player's display code"};
constexpr char PERSISTENT_DOWNLOADS_KEY[] = "PersistentDownloads";
constexpr char SET_ASIDE_STORE_KEY[] = "SetAsideStore";
// Where it is not kept, the player is asked about the store kept aside again at the next start.
constexpr KeptValue SET_ASIDE_STORE_DEALT_WITH{"That the store kept aside has been dealt with"};

/// Downloads begin in the cache folder, and move to the data folder for good once they have been found missing there.
/// A choice that cannot be kept is made again at the next start.
bool ShouldUsePersistentForDownloads() {
  // The choice lives in the device's settings and not in GameDatabase, because the database's
  // constructor already needs the answer.
  SettingsStore& store = Device::Current().Settings();
  const auto keep = [&store](int value) {
    PassOverStorageFault("Where downloads go", [&store, value] { store.SetInt(PERSISTENT_DOWNLOADS_KEY, value); });
  };
  if (!store.HasKey(PERSISTENT_DOWNLOADS_KEY)) {
    keep(0);
    return false;
  }
  if (store.GetInt(PERSISTENT_DOWNLOADS_KEY) > 0) return true;
  // Reached while the stored value is 0. An existing cache folder keeps downloads there; a missing
  // one, for whatever reason, stores 1, and from then on the check above returns before the folder
  // is looked at.
  if (std::filesystem::exists(FileUtils::TemporaryCachePath() + DOWNLOADS_FOLDER)) return false;
  keep(1);
  return true;
}

/// A version 4 UUID. It alone gives access to the account, so it must not be guessable.
std::string NewUniqueId() {
  Bytes bytes = SecureRandomBytes(16);
  // The high four bits become the version, 4, and the low four stay random: 0xAB becomes 0x4B.
  bytes[6] = 0x40 | (bytes[6] & 0x0f);
  // The top two bits become the variant, binary 10, and the other six stay random: 0xFF becomes
  // 0xBF.
  bytes[8] = 0x80 | (bytes[8] & 0x3f);
  std::string text = ToHex(bytes);
  // The positions count the hyphens already inserted, so they must go in ascending order. The 32
  // hex digits become 36 characters in groups of 8, 4, 4, 4 and 12.
  for (const size_t position : {8, 13, 18, 23}) text.insert(position, "-");
  return text;
}

}  // namespace

// The download choice is settled before the body runs because SetupDatabase passes it on. The
// database must precede the API loader, which reads the unique identifier from it, and the loader
// must precede the first GetProxy in SetupAssetLoader, since FindOrCreate dereferences it.
RootProxy::RootProxy() : m_shouldUsePersistentForDownloads(ShouldUsePersistentForDownloads()) {
  SetDeviceInfo();
  SetupDatabase();
  SetupApiLoader(ApiHost(), ApiPort());
  SetupAssetLoader();
}

RootProxy::~RootProxy() {
  // Workers may be using the proxies and the database.
  Workers::WaitUntilIdle();
  while (!m_ownedProxies.empty()) m_ownedProxies.pop_back();
}

// Runs from the constructor, while m_isReviewMode is still false, so the names end in "link", as
// in "UniqueDeviceId_link".
void RootProxy::SetDeviceInfo() {
  DeviceInfo& device = DeviceInfo::Instance();
  device.SetUDIDPath("UniqueDeviceId_" + DatabasePrefix());
  device.SetIdentifierPath("ClientIdentifier_" + DatabasePrefix());
  device.SetUDIDSecret(Settings::Current().udidSecret);
  device.SetIdentifierSecret(Settings::Current().identifierSecret);
  device.SetUDIDSaveExternal(false);
  device.SetIdentifierSaveExternal(false);
}

void RootProxy::SetupDatabase() {
  // A later call changes the prefix of the same object instead of making a new one, so that
  // MasterProxy, which was given this pointer, follows the change.
  if (m_database) {
    m_database->ChangePrefix(DatabasePrefix());
  } else {
    m_database = std::make_shared<GameDatabase>(DatabasePrefix(), Settings::Current().databaseKey,
                                                m_shouldUsePersistentForDownloads);
  }
  m_database->CreateUserDefault();
  // Kept in the new store, so that the player is asked also after a start that ended before an answer.
  if (const auto setAside = m_database->TakeSetAsideStore()) {
    // Just the file name is stored, without its folder, and SetAsideStore returns it in that form.
    m_database->SetUserDefault(SET_ASIDE_STORE_KEY, setAside->filename().string());
  }
}

void RootProxy::SetupApiLoader(const std::string& host, int port) {
  // The loader is made once and outlives a change of host, because the proxies were given a
  // reference to it.
  if (!m_apiLoader) {
    m_apiLoader = std::make_unique<ApiLoader>(std::make_shared<ApiAesKey>());
    m_apiLoader->SetClientAppVersions(DeviceInfo::Instance().AppVersionName(), Settings::Current().clientVersionHash);
    SetApiLoader(*m_apiLoader);
  }
  ApiLoader::SetURLs(host, port);
  // Repeated for each change of host, since the database may by then have another prefix and hold
  // another identifier.
  SetupUniqueId();
}

// Needs the database and the loader. A stored identifier is used again; an empty result means a
// new one, which is stored before the loader gets it and marks this run as a first launch.
void RootProxy::SetupUniqueId() {
  m_uniqueId = m_database->GetUserDefault(UNIQUE_ID_KEY);
  if (m_uniqueId.empty()) {
    m_uniqueId = NewUniqueId();
    m_database->SetUserDefault(UNIQUE_ID_KEY, m_uniqueId);
    m_isFirstLaunch = true;
  }
  m_apiLoader->SetUniqueId(m_uniqueId);
}

void RootProxy::SetupAssetLoader() {
  // MasterProxy comes first because FindOrCreate dereferences m_masterProxy for any proxy that
  // uses the master tables.
  m_masterProxy = &GetProxy<MasterProxy>();
  m_masterProxy->SetDatabase(m_database);
  m_userProxy = &GetProxy<UserProxy>();
  m_loadProxy = &GetProxy<LoadProxy>();
  m_loadProxy->SetBaseStroragePath(DownloadsPath());

  const auto key = std::make_shared<AssetsAesKey>();
  m_loadProxy->CreateDecryptor(key);
  AssetsBinder::CreateDecryptor(key);
  AssetsBinder::SetBasePath(ASSET_BUNDLE_PATH);
  AssetsBinder::SetLocaleBasePath(fmt::format("Assets/{}/AssetBundle/", EnumName(LocalizationManager::Locale())));
}

// The base class pointer is looked up by type, so a second request returns the same object. The
// loader and the master proxy are set before OnEnter, which may use them. The proxy is registered
// after OnEnter, so OnEnter must not ask for its own type: it would be created again. Proxies
// first requested during OnEnter land earlier in m_ownedProxies, and therefore are destroyed later
// than the one that asked.
BaseProxy& RootProxy::FindOrCreate(std::type_index type, std::unique_ptr<BaseProxy> (*create)()) {
  if (const auto known = m_proxies.find(type); known != m_proxies.end()) return *known->second;

  std::unique_ptr<BaseProxy> proxy = create();
  proxy->SetApiLoader(*m_apiLoader);
  if (auto* masterUser = dynamic_cast<MasterUsableProxy*>(proxy.get())) masterUser->SetMasterProxy(*m_masterProxy);
  proxy->OnEnter();
  m_proxies[type] = proxy.get();
  return *m_ownedProxies.emplace_back(std::move(proxy));
}

void RootProxy::SetApiFailureCallbacks(ApiFailureCallback onFailure, Action<const std::string&> onInvalidResponse) {
  m_apiLoader->SetOnFailure(std::move(onFailure));
  m_apiLoader->SetOnInvalidResponse(std::move(onInvalidResponse));
}

Answer<> RootProxy::LoadFull() {
  Answer<> loaded;
  StartGlobalTask(LoadFullInTurn(loaded.Setter()));
  return loaded;
}

// The steps run one after another, and one that does not succeed ends the chain and hands its
// result on to the caller. m_isLoaded is then still false, so the next LoadFull starts again from
// the configuration.
Task RootProxy::LoadFullInTurn(Action<> give) {
  if (!m_isLoaded) {
    if (const auto config = co_await LoadSystemConfig(); !config) co_return config.HandOn(give);
    Answer<> masters;
    m_masterProxy->LoadAllMasters(masters.Setter());
    if (const auto loaded = co_await masters; !loaded) co_return loaded.HandOn(give);
    if (const auto login = co_await m_userProxy->RequestLogin(); !login) co_return login.HandOn(give);
    OnLoggedIn();
  }
  give();
}

void RootProxy::OnLoggedIn() {
  m_isLoaded = true;
  const Shared<UserDTO>& user = m_userProxy->LoginInfo()->User();
  // After Inherit has emptied the stored code, this is where the code of the account taken over is
  // filled in.
  SaveDisplayCode(user->DisplayCode());
  GetProxy<LocalNotificationProxy>().RegisterUser(user);
}

Answer<> RootProxy::LoadForAssets() {
  Answer<> loaded;
  FetchSystemConfig(Bind(this, [this, give = loaded.Setter()] { m_masterProxy->LoadAssetsMasters(give); }));
  return loaded;
}

Answer<> RootProxy::LoadSystemConfig() {
  Answer<> loaded;
  FetchSystemConfig(loaded.Setter());
  return loaded;
}

// Calls itself again after a move to another host, and the first configuration is dropped.
// m_isReviewMode is set before the second request, so a second answer that names a host is
// accepted as it is and the recursion ends.
void RootProxy::FetchSystemConfig(Action<> callback) {
  RequestJson<SystemConfigVO>("/api/system_configs", ApiRequest::CreateGet(false),
                              [=, this](Shared<SystemConfigVO> vo) {
                                if (!vo->api_host.empty() && !m_isReviewMode) {
                                  SwitchToReviewServer(vo->api_host);
                                  return FetchSystemConfig(callback);
                                }
                                CreateServerConfigs(vo);
                                Utils::Call(callback);
                              });
}

void RootProxy::SwitchToReviewServer(const std::string& host) {
  // Must come first: DatabasePrefix then changes from "link" to "link_rev", and SetupDatabase uses
  // it. The database must in turn be switched before SetupApiLoader reads the identifier from it.
  m_isReviewMode = true;
  SetupDatabase();
  SetupApiLoader(host, Sigwell::HostManager::HTTPS_PORT);
  m_masterProxy->Reset();
}

void RootProxy::CreateServerConfigs(const Shared<SystemConfigVO>& vo) {
  m_systemConfig = MakeShared<SystemConfigDTO>(vo);
  // A static member of LoadProxy, so the limit is replaced for the whole program with each
  // configuration.
  LoadProxy::DownloadCheckLimitSize = m_systemConfig->DownloadAssetsKB();
  m_loadProxy->SetCdnServerHost(m_systemConfig->CdnHost());
}

Answer<Shared<MaintenanceVO>> RootProxy::RequestMaintenance() {
  Answer<Shared<MaintenanceVO>> answer;
  const auto request = ApiRequest::CreateGet(false);
  RequestJson<MaintenanceVO>("/api/information/maintenance", request,
                             [this, give = answer.Setter()](Shared<MaintenanceVO> vo) {
                               // Any number but 0 counts as maintenance. The flag is updated
                               // before the answer is given, so IsMaintenance already agrees with
                               // it.
                               m_isMaintenance = vo->is_maintenance != 0;
                               give(vo);
                             });
  return answer;
}

Answer<> RootProxy::CheckVersion() {
  Answer<> checked;
  RequestJson("/api/check_version", CreateGetRequest(), checked.Setter());
  return checked;
}

Answer<Shared<DailyResetVO>> RootProxy::RequestDailyResetSec(bool isInterruptIgnored) {
  Answer<Shared<DailyResetVO>> answer;
  const auto request = CreateGetRequest().SetInterruptIgnored(isInterruptIgnored);
  RequestJson<DailyResetVO>("/api/system_configs/limit_sec_by_daily_reset", request, answer.Setter());
  return answer;
}

Answer<std::string> RootProxy::RequestConfirmTwitter() {
  Answer<std::string> objection;
  // An absent record is treated like an empty error text, so the caller sees no objection.
  RequestJson<TwitterConfirmVO>(
      "/api/system_configs/confirm_twitter",
      [give = objection.Setter()](Shared<TwitterConfirmVO> vo) { give(vo ? vo->error : std::string()); });
  return objection;
}

Answer<std::vector<Shared<ServerNameVO>>> RootProxy::RequestDebugServers() {
  Answer<std::vector<Shared<ServerNameVO>>> servers;
  RequestJson<ServerNamesVO>("/api/debug/get_branches", ApiRequest::CreateGet(false),
                             [give = servers.Setter()](Shared<ServerNamesVO> vo) { give(vo->list); });
  return servers;
}

// The proxies are told to exit but not destroyed, so references from GetProxy stay valid. OnEnter
// is not called again for them.
void RootProxy::Reset() {
  // By index, since a proxy may ask for another one as it exits.
  for (size_t i = 0; i < m_ownedProxies.size(); ++i) m_ownedProxies[i]->OnExit();
  m_apiLoader->ClearForInterrupt();
  m_apiLoader->ForgetCalls();
  m_isLoaded = false;
}

void RootProxy::ClearMasters() {
  m_isLoaded = false;
  m_masterProxy->DeleteMasters();
}

void RootProxy::ClearDownloads() {
  // m_shouldUsePersistentForDownloads is fixed for the run, so the path stays the same here. If
  // the cache folder was in use and is still missing at the next start, downloads move to the data
  // folder then.
  m_isLoaded = false;
  FileUtils::DeleteDir(DownloadsPath());
  m_loadProxy->SetBaseStroragePath(DownloadsPath());
  m_masterProxy->DeleteAssetsMasters();
}

void RootProxy::ClearUser() {
  m_isLoaded = false;
  m_masterProxy->DeletePersistentMasters();
  // Run after the deletion, so that an identifier no longer in the store is replaced by a new one
  // and passed to the loader.
  SetupUniqueId();
}

// The device keeps its own identifier and gives it to the loader again. The display code is
// emptied until the next login supplies one, and the tutorial is stored as finished and switched
// off for this run.
void RootProxy::Inherit() {
  m_masterProxy->SetPersistentUserDefault(DISPLAY_CODE, DISPLAY_CODE_KEY, "");
  m_masterProxy->SetPersistentUserDefault(UserDTO::TutorialStatusKept, UserDTO::TutorialStatusKey, "AllClear");
  m_apiLoader->SetUniqueId(m_uniqueId);
  SetIsTutorial(false);
  ForgetSetAsideStore();
}

std::string RootProxy::SetAsideStore() const { return m_masterProxy->GetPersistentUserDefault(SET_ASIDE_STORE_KEY); }

void RootProxy::ForgetSetAsideStore() {
  // The check avoids a write when there is nothing to forget.
  if (!SetAsideStore().empty())
    m_masterProxy->SetPersistentUserDefault(SET_ASIDE_STORE_DEALT_WITH, SET_ASIDE_STORE_KEY, "");
}

void RootProxy::StartAnew() {
  ForgetSetAsideStore();
  m_isLoaded = false;
  m_masterProxy->DeleteCacheMasters();
}

std::string RootProxy::GetDisplayCode() const { return m_masterProxy->GetPersistentUserDefault(DISPLAY_CODE_KEY); }

void RootProxy::SaveDisplayCode(const std::string& displayCode) {
  // Runs at every full login, so an unchanged code is not written again.
  if (displayCode != GetDisplayCode())
    m_masterProxy->SetPersistentUserDefault(DISPLAY_CODE, DISPLAY_CODE_KEY, displayCode);
}

bool RootProxy::IsTutorial() { return LoadProxy::IsTutorial; }

void RootProxy::SetIsTutorial(bool value) { LoadProxy::IsTutorial = value; }

std::string RootProxy::ApiHost() { return Settings::Current().apiHost; }

int RootProxy::ApiPort() { return Settings::Current().apiPort; }

std::string RootProxy::DownloadsPath() const {
  // DOWNLOADS_FOLDER brings both slashes: a base of "/data" gives "/data/downloads/".
  return (m_shouldUsePersistentForDownloads ? FileUtils::PersistentDataPath() : FileUtils::TemporaryCachePath()) +
         DOWNLOADS_FOLDER;
}

bool RootProxy::IsConnecting() const { return m_apiLoader->IsConnecting(); }

float RootProxy::DownloadProgress() const { return m_loadProxy->DownloadProgress(); }

int64_t RootProxy::DownloadFileSize() const { return m_loadProxy->DownloadFileSize(); }

}  // namespace tunora
