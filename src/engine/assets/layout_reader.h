#pragma once

#include "engine/assets/asset_decoder.h"
#include "engine/core/game_object.h"

namespace engine {

/// Assembles the objects of a compiled layout, without running their hooks. The layout is a list of nodes, parents
/// first: {name, parent, tag, layer, inactive, components: [[class, fields]...]}, whose first component is the
/// Transform. A reference is {node, component, prefab}: indices, within this layout or the template of that name.
std::vector<std::unique_ptr<GameObject>> AssembleLayout(const AssetSource& source);

}  // namespace engine
