#pragma once

#include <string>
#include <string_view>

#include "engine/assets/text_asset.h"
#include "engine/format/bytes.h"
#include "engine/graphics/texture.h"

/// The files of a character model, from the built-in resources or from an asset binder. LoadBin and LoadString throw
/// when there is no such file; the others give none.
namespace tunora::FileManager {

Shared<TextAsset> LoadTextAsset(std::string_view path);
Shared<Texture> LoadTexture(std::string_view path);
/// "a/b/../c" is read as "a/c".
Bytes LoadBin(std::string_view path);
std::string LoadString(std::string_view path);

// These are templates because the binders belong to a higher tier.
Shared<TextAsset> LoadTextAsset(auto& binder, const std::string& path) {
  return binder.template GetUnpackedAsset<TextAsset>(path);
}
Shared<Texture> LoadTexture(auto& binder, const std::string& path) {
  return binder.template GetUnpackedAsset<Texture>(path);
}
Bytes LoadBin(auto& binder, const std::string& path) { return LoadTextAsset(binder, path)->Bytes(); }
std::string LoadString(auto& binder, const std::string& path) { return LoadTextAsset(binder, path)->Text(); }

}  // namespace tunora::FileManager
