#pragma once

#include "content/tool/build.h"

namespace tunora::content {

/// All that the steps have asked to be written. Safe on any thread.
class Catalog {
 public:
  struct Item {
    PackedAsset asset;
    Location where;
  };

  struct PackContents {
    bool isEncrypted = false;
    /// By the key of the name.
    std::map<std::string, Item> items;
  };

  struct File {
    Blob bytes;
    Location where;
  };

  /// Downloads are the files below this folder.
  static constexpr std::string_view PACKS_FOLDER = "packs/";

  void DeclarePack(const std::string& pack, const Location& where, bool isEncrypted);
  void Add(const std::string& pack, PackedAsset asset, const Location& where);
  void AddFile(const std::string& path, Blob bytes, const Location& where);
  /// Lets Find know the assets of resources that were built before.
  void KnowResources(const std::filesystem::path& resourcesFile);

  /// What a layout in that pack means by the name: the pack's own asset, or else a built-in one.
  const PackedAsset* Find(const std::string& pack, const std::string& name) const;
  /// The name under which the pack holds an asset.
  static std::string FullName(const std::string& pack, const std::string& name);
  /// The other way: the name by which the game asks for an asset that the pack holds under this one.
  static std::string ShortName(const std::string& pack, const std::string& fullName);

  /// Only once the steps are over.
  const std::map<std::string, PackContents>& Packs() const { return m_packs; }
  const std::map<std::string, File>& Files() const { return m_files; }

 private:
  mutable std::mutex m_mutex;
  std::map<std::string, PackContents> m_packs{{RESOURCES, {}}};
  std::map<std::string, File> m_files;
  std::map<std::string, PackedAsset> m_known;
};

}  // namespace tunora::content
