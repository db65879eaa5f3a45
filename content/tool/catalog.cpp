/*
 * Gathers what the build steps want written, as packs of assets and as single files, each with the
 * place that asked for it. A second asset or file of the same name is refused with both places in
 * the message. Find then resolves the names that layouts use against these packs and against
 * resources built earlier. One mutex guards the three maps.
 */
#include "content/tool/catalog.h"

#include "engine/assets/pack_format.h"
#include "engine/assets/zip_reader.h"
#include "engine/format/strings.h"

namespace tunora::content {
namespace {

constexpr std::string_view ASSET_PACK_ENDING = ".orvex3d";
constexpr std::string_view ASSET_PREFIX = "assets/assetbundle/";
/// The game looks for these packs only in their encrypted form.
constexpr std::string_view ENCRYPTED_FOLDER = "contents/musical/music/";

void CheckPath(const std::string& path, const Location& where) {
  for (const std::string& segment : Split(path, '/')) {
    if (segment.empty() || segment == "." || segment == "..") {
      throw SourceError(where, fmt::format("'{}' is no plain relative path", path));
    }
  }
}

SourceError Duplicate(const std::string& name, const Location& where, const Location& other) {
  return {where, fmt::format("'{}' is also made at {}:{}", name, other.file, other.line)};
}

}  // namespace

// In "common/common.orvex3d" the name "a/b.prefab" becomes "assets/assetbundle/a/b.prefab"; in a
// pack with another ending it stays as it is.
std::string Catalog::FullName(const std::string& pack, const std::string& name) {
  return pack.ends_with(ASSET_PACK_ENDING) ? std::string(ASSET_PREFIX) + name : name;
}

std::string Catalog::ShortName(const std::string& pack, const std::string& fullName) {
  const bool isPrefixed = pack.ends_with(ASSET_PACK_ENDING) && fullName.starts_with(ASSET_PREFIX);
  return isPrefixed ? fullName.substr(ASSET_PREFIX.size()) : fullName;
}

void Catalog::DeclarePack(const std::string& pack, const Location& where, bool isEncrypted) {
  if (pack == RESOURCES) return;
  CheckPath(pack, where);
  const std::scoped_lock lock(m_mutex);
  // Encryption is only ever switched on: the false that Add passes does not undo an earlier
  // declaration.
  m_packs[pack].isEncrypted |= isEncrypted || (pack.starts_with(ENCRYPTED_FOLDER) && pack.ends_with(ASSET_PACK_ENDING));
}

void Catalog::Add(const std::string& pack, PackedAsset asset, const Location& where) {
  // This locks the mutex itself, so it must come before the lock below.
  DeclarePack(pack, where, false);
  CheckPath(asset.name, where);
  asset.name = FullName(pack, asset.name);
  const std::scoped_lock lock(m_mutex);
  // The item gets a copy of the asset, as the name is still needed for the message. On a clash
  // try_emplace leaves the first item alone, so its place can be reported.
  const auto [item, isNew] = m_packs[pack].items.try_emplace(PackFormat::Key(asset.name), Item{asset, where});
  if (!isNew) throw Duplicate(asset.name, where, item->second.where);
}

void Catalog::AddFile(const std::string& path, Blob bytes, const Location& where) {
  CheckPath(path, where);
  const std::scoped_lock lock(m_mutex);
  const auto [file, isNew] = m_files.try_emplace(path, File{std::move(bytes), where});
  if (!isNew) throw Duplicate(path, where, file->second.where);
}

void Catalog::KnowResources(const std::filesystem::path& resourcesFile) {
  const Bytes index = ZipReader(resourcesFile).Read(PackFormat::INDEX_FILE);
  const std::scoped_lock lock(m_mutex);
  for (const auto& entry : FromJsonText<std::vector<PackFormat::IndexEntry>>(AsText(index))) {
    // The bytes stay empty, so such an asset serves for checks of its name, type and meta.
    m_known[PackFormat::Key(entry.name)] = {entry.name, entry.type, {}, entry.meta.as_object()};
  }
}

const PackedAsset* Catalog::Find(const std::string& pack, const std::string& name) const {
  const std::scoped_lock lock(m_mutex);
  for (const std::string& holder : {pack, RESOURCES}) {
    const auto contents = m_packs.find(holder);
    if (contents == m_packs.end()) continue;
    const auto item = contents->second.items.find(PackFormat::Key(FullName(holder, name)));
    // The pointer stays good after the lock is released, since a std::map does not move its items
    // when others are added.
    if (item != contents->second.items.end()) return &item->second.asset;
  }
  const auto known = m_known.find(PackFormat::Key(name));
  return known == m_known.end() ? nullptr : &known->second;
}

}  // namespace tunora::content
