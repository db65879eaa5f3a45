/*
 * Loads text, textures and raw bytes from the built-in resources. LoadString builds on LoadBin,
 * which builds on LoadTextAsset.
 */
#include "foundation/files/file_manager.h"

#include "engine/assets/resources.h"

namespace tunora::FileManager {

Shared<TextAsset> LoadTextAsset(std::string_view path) { return Resources::Load<TextAsset>(path); }
Shared<Texture> LoadTexture(std::string_view path) { return Resources::Load<Texture>(path); }

Bytes LoadBin(std::string_view path) {
  // The path is normalised as text alone, without touching the disk; LoadTextAsset itself passes
  // its path on as given.
  const Shared<TextAsset> asset = LoadTextAsset(std::filesystem::path(path).lexically_normal().string());
  if (!asset) throw std::runtime_error(fmt::format("There is no resource \"{}\"", path));
  return asset->Bytes();
}

std::string LoadString(std::string_view path) { return ToText(LoadBin(path)); }

}  // namespace tunora::FileManager
