#pragma once

#include "engine/assets/pack.h"

/// The packs behind the built-in resources, for the rest of this folder.
namespace engine::Resources {

/// The one mounted last comes first.
std::vector<Shared<Pack>>& MountedPacks();
/// None when no pack has the path.
Shared<Pack> PackOf(std::string_view path);

}  // namespace engine::Resources
