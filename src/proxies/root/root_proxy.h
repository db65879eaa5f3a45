#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "foundation/async/answer.h"
#include "server/api/api_protocol.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class GameDatabase;
class LoadProxy;
class SystemConfigDTO;
class UserProxy;
struct DailyResetVO;
struct MaintenanceVO;
struct ServerNameVO;
struct SystemConfigVO;

/// Owns the data layer: the local database, the API loader and every other proxy. Runs the start-up that leads from
/// the server's configuration through the master tables to the login.
class RootProxy : public BaseProxy {
 public:
  RootProxy();
  ~RootProxy() override;

  /// The one proxy of that type, created on first use.
  template <class T>
  T& GetProxy() {
    return static_cast<T&>(FindOrCreate(typeid(T), [] { return std::unique_ptr<BaseProxy>(new T); }));
  }

  /// `onInvalidResponse` is given the name of a call whose answer had a wrong signature.
  void SetApiFailureCallbacks(ApiFailureCallback onFailure, Action<const std::string&> onInvalidResponse);

  /// The configuration, the changed master tables and the login. Answered at once when that is already done.
  Answer<> LoadFull();
  /// The configuration and the asset list, without a login.
  Answer<> LoadForAssets();
  Answer<> LoadSystemConfig();

  Answer<Shared<MaintenanceVO>> RequestMaintenance();
  Answer<> CheckVersion();
  Answer<Shared<DailyResetVO>> RequestDailyResetSec(bool isInterruptIgnored);
  /// The server's objection to a post, to be shown; empty when it has none.
  Answer<std::string> RequestConfirmTwitter();
  Answer<std::vector<Shared<ServerNameVO>>> RequestDebugServers();

  // After any of these five the next LoadFull runs in full.
  void Reset();
  void ClearMasters();
  void ClearDownloads();
  void ClearUser();
  void ClearWatchedRecommendMovie() { m_isLoaded = false; }

  /// After a hand-over: the next signed call logs in as the account that was taken over.
  void Inherit();
  /// The name under which the player's store was kept aside when it could not be read, until the player has chosen
  /// how to go on: by a hand-over, or as a new player. "" otherwise.
  std::string SetAsideStore() const;
  /// The player goes on as the new player that this device now knows.
  void ForgetSetAsideStore();
  /// As ForgetSetAsideStore, and nothing that the earlier account chose or left to take up again stays in the cache:
  /// the next LoadFull fetches the tables again.
  void StartAnew();
  void SetMaintenanceMode() { m_isMaintenance = true; }

  std::string GetDisplayCode() const;
  void SaveDisplayCode(const std::string& displayCode);

  /// While it is set, downloads ask for no confirmation and screens take their tutorial paths.
  static bool IsTutorial();
  static void SetIsTutorial(bool value);

  const std::string& UniqueId() const { return m_uniqueId; }
  bool IsFirstLaunch() const { return m_isFirstLaunch; }
  bool IsReviewMode() const { return m_isReviewMode; }
  bool IsMaintenance() const { return m_isMaintenance; }
  /// None before the first LoadSystemConfig has finished.
  const Shared<SystemConfigDTO>& SystemConfig() const { return m_systemConfig; }
  std::string ApiDomainName() const { return DatabasePrefix(); }
  std::string DatabasePrefix() const { return m_isReviewMode ? "link_rev" : "link"; }
  static std::string ApiHost();
  static int ApiPort();
  std::string DownloadsPath() const;
  bool IsConnecting() const;
  float DownloadProgress() const;
  int64_t DownloadFileSize() const;

 private:
  BaseProxy& FindOrCreate(std::type_index type, std::unique_ptr<BaseProxy> (*create)());

  Task LoadFullInTurn(Action<> give);
  void FetchSystemConfig(Action<> callback);
  void SetDeviceInfo();
  void SetupDatabase();
  void SetupApiLoader(const std::string& host, int port);
  void SetupAssetLoader();
  void SetupUniqueId();
  void SwitchToReviewServer(const std::string& host);
  void CreateServerConfigs(const Shared<SystemConfigVO>& vo);
  void OnLoggedIn();

  bool m_shouldUsePersistentForDownloads;
  std::shared_ptr<GameDatabase> m_database;
  std::unique_ptr<ApiLoader> m_apiLoader;
  std::unordered_map<std::type_index, BaseProxy*> m_proxies;
  /// In the order of their creation, so that resets and destruction have an order too.
  std::vector<std::unique_ptr<BaseProxy>> m_ownedProxies;
  Ref<MasterProxy> m_masterProxy;
  Ref<UserProxy> m_userProxy;
  Ref<LoadProxy> m_loadProxy;
  Shared<SystemConfigDTO> m_systemConfig;
  std::string m_uniqueId;
  bool m_isFirstLaunch = false;
  bool m_isLoaded = false;
  bool m_isReviewMode = false;
  bool m_isMaintenance = false;
};

}  // namespace tunora
