#pragma once

#include "engine/assets/pack.h"

/// The assets that ship with the program, by path without extension: "Common/UI/Fade", "icons/gem". Main thread only.
namespace engine::Resources {

/// What the content build made: build/content, found from the place of the running program.
std::filesystem::path ContentFolder();

Shared<Asset> Load(std::string_view path, const std::type_info& type);
/// None when there is no such resource, or it is no T.
template <class T = Asset>
Shared<T> Load(std::string_view path) {
  return Load(path, typeid(T)).template As<T>();
}
bool Contains(std::string_view path);
/// The paths of the resources below a folder, at any depth, in order.
std::vector<std::string> List(std::string_view folder);

/// Lays a pack over the built-in resources; where both have a path, the pack wins.
void Mount(Shared<Pack> pack);
void Unmount(const Shared<Pack>& pack);

}  // namespace engine::Resources
