#pragma once

#include "foundation/app_fw/mb_singleton.h"
#include "scenes/in_game/go_util.h"
#include "scenes/in_game/in_game_scene_base.h"
#include "server/master/master_proxy.h"

namespace tunora {

class BaseSystem;

/// The base of BaseSystem's managers.
class MngBase : public Component {
  COMPONENT(MngBase, Component);

 public:
  Ref<tunora::BaseSystem> BaseSystem() const { return m_baseSystem; }
  void SetBaseSystem(Ref<tunora::BaseSystem> system) { m_baseSystem = std::move(system); }

 protected:
  InGameSceneBase& PlayScene() const;

 private:
  Ref<tunora::BaseSystem> m_baseSystem;
};

/// Reads the scene's assets by paths in any case. A binder that is not given is the scene's.
class ResourceMng : public MngBase {
  COMPONENT(ResourceMng, MngBase);

 public:
  using Paths = std::vector<std::string>;
  using Binder = Shared<tunora::IAssetsBinder>;

  static Paths CreateLowerPaths(Paths paths);
  const Binder& IAssetsBinder() const { return m_binder; }
  void SetIAssetsBinder(Binder binder) { m_binder = std::move(binder); }

  Task PreloadCo(Paths paths);
  Task UnpackCo(Paths paths, Binder binder = nullptr);
  Task UnpackAllCo(Paths paths);

  bool HasAsset(const std::string& path) const;
  /// An asset that has been unpacked; otherwise none, with an error in the log.
  template <class T>
  Shared<T> GetAsset(const std::string& path, const Binder& binder = nullptr) const {
    const Shared<T> asset = (binder ? binder : PlayScene().AssetsBinder())->GetUnpackedAsset<T>(Lower(path));
    if (!asset) LogMissing(path);
    return asset;
  }
  /// Unpacks it first.
  template <class T>
  Task GetAssetAsyncCo(std::string path, std::type_identity_t<Action<Shared<T>>> action) {
    co_await UnpackCo(Paths(1, path));
    action(GetAsset<T>(path));
  }
  /// Both give an empty text for a missing asset.
  std::string GetTextString(const std::string& path) const;
  Task GetTextStringAsyncCo(std::string path, Action<std::string> action);

 private:
  static std::string Lower(const std::string& path);
  static void LogMissing(const std::string& path);

  Binder m_binder;
};

/// Reads master rows.
class DataMng : public MngBase {
  COMPONENT(DataMng, MngBase);

 public:
  MasterProxy& GetMasterProxy() const;
  template <class T>
  Shared<T> GetMasterDTO(const std::string& code) const {
    return GetMasterProxy().FindMaster<T>(code);
  }
  template <class T>
  std::vector<Shared<T>> FindMasters(const std::string& keyName, const std::string& value) const {
    return GetMasterProxy().FindMasters<T>(keyName, value);
  }
  template <class T>
  std::vector<Shared<T>> FindMasters(const std::string& keyName, int value) const {
    return FindMasters<T>(keyName, std::to_string(value));
  }
  template <class T>
  std::vector<Shared<T>> GetMasters() const {
    return GetMasterProxy().FindAllMasters<T>();
  }
};

/// Lets every object of a play reach assets, masters and proxies through BaseSystem::SI(). The scene's Prepare has:
///   GoUtil::CreateGo<BaseSystem>()->Setup(this);
class BaseSystem : public AppFw::MbSingleton<BaseSystem> {
  COMPONENT(BaseSystem, AppFw::MbSingleton<BaseSystem>);

 public:
  void Setup(Ref<InGameSceneBase> sceneBase);

  Ref<InGameSceneBase> SceneBase() const { return m_sceneBase; }
  Ref<tunora::ResourceMng> ResourceMng() const { return m_resourceMng; }
  Ref<tunora::DataMng> DataMng() const { return m_dataMng; }

  template <class T>
  Ref<T> GetScene() const {
    return m_sceneBase.As<T>();
  }
  template <class T>
  T& GetProxy() const {
    return m_sceneBase->GetProxy<T>();
  }

  template <class T>
  Ref<T> CreateMng() {
    const Ref<T> manager = GoUtil::CreateGo<T>(GetObject());
    manager->SetBaseSystem(this);
    return manager;
  }

 private:
  Ref<InGameSceneBase> m_sceneBase;
  Ref<tunora::ResourceMng> m_resourceMng;
  Ref<tunora::DataMng> m_dataMng;
};

}  // namespace tunora
