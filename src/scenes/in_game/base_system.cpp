/*
 * Ties a play's managers to its scene and puts asset paths in lower case before they are looked up
 * or unpacked. Setup stores the scene, then creates the managers; each holds the BaseSystem and
 * reaches the scene through it, so PlayScene() needs Setup to have stored one.
 */
#include "scenes/in_game/base_system.h"

#include "engine/assets/text_asset.h"
#include "engine/format/strings.h"

namespace tunora {

DESCRIBE(MngBase) {}

InGameSceneBase& MngBase::PlayScene() const { return *m_baseSystem->SceneBase(); }

DESCRIBE(ResourceMng) {}

std::string ResourceMng::Lower(const std::string& path) { return ToLower(path); }

void ResourceMng::LogMissing(const std::string& path) { Debug::LogError("ファイルが取得できない:" + path); }

ResourceMng::Paths ResourceMng::CreateLowerPaths(Paths paths) {
  std::ranges::transform(paths, paths.begin(), Lower);
  return paths;
}

Task ResourceMng::PreloadCo(Paths paths) {
  if (!paths.empty()) co_await PlayScene().RequestPreload(CreateLowerPaths(paths));
}

Task ResourceMng::UnpackCo(Paths paths, Binder binder) { co_await PlayScene().Unpack(CreateLowerPaths(paths), binder); }

Task ResourceMng::UnpackAllCo(Paths paths) { co_await PlayScene().UnpackAll(CreateLowerPaths(paths)); }

// Asks the binder that Setup handed over, so it needs Setup to have run.
bool ResourceMng::HasAsset(const std::string& path) const { return m_binder->HasAsset(Lower(path)); }

std::string ResourceMng::GetTextString(const std::string& path) const {
  const auto asset = GetAsset<TextAsset>(path);
  return asset ? std::string(asset->Text()) : "";
}

Task ResourceMng::GetTextStringAsyncCo(std::string path, Action<std::string> action) {
  // The path is held by value because it is read again after the wait, when the caller's string
  // may be gone.
  co_await UnpackCo(Paths(1, path));
  action(GetTextString(path));
}

DESCRIBE(DataMng) {}

MasterProxy& DataMng::GetMasterProxy() const { return PlayScene().GetProxy<MasterProxy>(); }

DESCRIBE(BaseSystem) {}

void BaseSystem::Setup(Ref<InGameSceneBase> sceneBase) {
  m_sceneBase = std::move(sceneBase);
  m_resourceMng = CreateMng<tunora::ResourceMng>();
  m_dataMng = CreateMng<tunora::DataMng>();
  // Read from the member, since the parameter was moved from above.
  m_resourceMng->SetIAssetsBinder(m_sceneBase->AssetsBinder());
}

}  // namespace tunora
