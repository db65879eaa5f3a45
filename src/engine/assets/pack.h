#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace engine {

class ZipReader;
struct AssetDecoder;

/// A pack or an asset that is missing a piece, cut short or corrupt.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A zip of assets with an index. Names match in any case, and nothing is decoded until it is asked for.
/// A pack may be opened on any thread; its assets are loaded on the main one.
class Pack {
 public:
  /// Both throw PackError.
  static Shared<Pack> OpenFile(const std::filesystem::path& path);
  static Shared<Pack> OpenMemory(std::vector<uint8_t> bytes);
  /// Both open on a worker and call `done` on the main thread, with none (and a logged warning) when it is no pack.
  static void OpenFileAsync(std::filesystem::path path, Action<Shared<Pack>> done);
  static void OpenMemoryAsync(std::vector<uint8_t> bytes, Action<Shared<Pack>> done);

  /// Drops, in every open pack, the loaded assets that nobody else holds.
  static void ReleaseUnreferencedAssets();

  explicit Pack(std::unique_ptr<ZipReader> zip);
  ~Pack();

  /// In lower case and in order.
  std::vector<std::string> AssetNames() const;
  /// The names below a folder, at any depth, in order and spelt as their sources spell them.
  std::vector<std::string> NamesInFolder(std::string_view folder) const;
  bool Contains(std::string_view name) const;
  /// What the index says of an asset beside its name and type; null when there is no such asset.
  Json MetaOf(std::string_view name) const;

  /// None when there is no such asset or it cannot be had as a T; a corrupt one is also logged. A picture is a Texture
  /// or a Sprite, and as a plain Asset it is the Texture. The asset is named for its file, without the extension.
  template <class T = Asset>
  Shared<T> Load(std::string_view name) {
    return Load(name, typeid(T)).template As<T>();
  }
  Shared<Asset> Load(std::string_view name, const std::type_info& type);
  /// One object for each of AssetNames() (none for a corrupt one), with each picture's Sprite after its Texture.
  std::vector<Shared<Asset>> LoadAll();

  /// Closes the pack and lets go of all that was loaded from it. Its templates are gone; other assets live for as long
  /// as someone holds them.
  void Unload();

 private:
  struct Entry {
    std::string name;
    std::string type;
    Json meta;
    /// There only for the pack's other assets to use: an atlas, a nested template.
    bool isHidden = false;
    std::map<const AssetDecoder*, Shared<Asset>> loaded;
  };

  void ReadIndex();
  Shared<Asset> Decode(Entry& entry, const AssetDecoder& decoder);
  bool ReleaseUnreferenced();

  std::unique_ptr<ZipReader> m_zip;
  std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace engine
