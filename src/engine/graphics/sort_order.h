#pragma once

#include <compare>
#include <string_view>

namespace engine {

/// Where something stands among all that one camera draws: by sorting layer, then order, then far before near.
struct SortOrder {
  /// Back to front. Any other name counts as "Default".
  static constexpr std::string_view LAYERS[] = {"Background", "Default", "Character", "Foreground", "UI", "Dialog"};

  SortOrder(std::string_view layerName, int order, float distance);
  auto operator<=>(const SortOrder&) const = default;

  int layer;
  int order;
  float nearness;
};

}  // namespace engine
