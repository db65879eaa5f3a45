#pragma once

#include "content/tool/layout/layout_tree.h"

namespace tunora::content {

/// Gives a node its components, fields and settings from keys whose values are worked out. Later keys win.
void ApplyKeys(const Schema& schema, const Value::Map& keys, LayoutNode& node);

}  // namespace tunora::content
