#pragma once

#include "engine/model/model.h"

namespace tunora {

class IAssetsBinder;

/// Reads the files of a character model from a binder or, without one, from the built-in resources. A missing file
/// gives none.
class PlatformManager {
 public:
  explicit PlatformManager(Shared<IAssetsBinder> binder) : m_binder(std::move(binder)) {}

  const Shared<IAssetsBinder>& AssetsBinder() const { return m_binder; }
  std::optional<std::string> LoadBytes(const std::string& path) const;
  std::optional<std::string> LoadString(const std::string& path) const;
  std::optional<Model> LoadModel(const std::string& path) const;
  void LoadTexture(Model& model, int number, const std::string& path) const;

 private:
  Shared<IAssetsBinder> m_binder;
};

}  // namespace tunora
