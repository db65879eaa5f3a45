/*
 * Looks resources up in a list of mounted packs, in which the front one wins. PackOf makes that
 * choice for Load and Contains, while List merges the names of all packs.
 */
#include "engine/assets/resources.h"

#include "engine/assets/mounted_packs.h"
#include "engine/assets/pack_format.h"

namespace engine::Resources {

// The built-in pack is opened by the first call. If that throws, the static stays unset and the
// next call tries again.
std::vector<Shared<Pack>>& MountedPacks() {
  // Never destroyed: its textures and templates must not outlive the statics that they use.
  static auto* packs = new std::vector{Pack::OpenFile(ContentFolder() / PackFormat::RESOURCES_FILE)};
  return *packs;
}

Shared<Pack> PackOf(std::string_view path) {
  const auto pack = std::ranges::find_if(MountedPacks(), [path](const Shared<Pack>& p) { return p->Contains(path); });
  return pack == MountedPacks().end() ? nullptr : *pack;
}

std::filesystem::path ContentFolder() {
  // Linux only: for a program at /work/build/bin/app this gives /work/build/content.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

Shared<Asset> Load(std::string_view path, const std::type_info& type) {
  const Shared<Pack> pack = PackOf(path);
  // Only the first pack with the path is asked; a failure there does not fall through to the packs
  // beneath.
  return pack ? pack->Load(path, type) : nullptr;
}

bool Contains(std::string_view path) { return PackOf(path) != nullptr; }

std::vector<std::string> List(std::string_view folder) {
  std::map<std::string, std::string> byKey;
  for (const Shared<Pack>& pack : MountedPacks()) {
    // try_emplace keeps the first spelling, so a path in several packs is listed once, as the
    // front pack spells it.
    for (const std::string& path : pack->NamesInFolder(folder)) byKey.try_emplace(PackFormat::Key(path), path);
  }
  std::vector<std::string> paths;
  for (auto& entry : byKey) paths.push_back(std::move(entry.second));
  return paths;
}

void Mount(Shared<Pack> pack) { MountedPacks().insert(MountedPacks().begin(), std::move(pack)); }

void Unmount(const Shared<Pack>& pack) { std::erase(MountedPacks(), pack); }

}  // namespace engine::Resources
