#pragma once

#include "content/tool/layout/layout_tree.h"
#include "engine/assets/pack_format.h"

namespace tunora::content {

class Sources;

/// The fields of the Transform that a node's anchor, at, size, margin and the like come to. `picture` is what it shows.
JsonObject Place(const LayoutNode& node, const std::optional<PackFormat::PictureMeta>& picture, Sources& sources);

}  // namespace tunora::content
