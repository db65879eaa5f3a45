/*
 * Turns a layer name, order and distance into values that sort from back to front.
 */
#include "engine/graphics/sort_order.h"

namespace engine {
namespace {

// The recursion ends because "Default" is itself in LAYERS.
int IndexOfLayer(std::string_view name) {
  const auto* known = std::ranges::find(SortOrder::LAYERS, name);
  return known == std::end(SortOrder::LAYERS) ? IndexOfLayer("Default") : static_cast<int>(known - SortOrder::LAYERS);
}

}  // namespace

// Negated so that far sorts first: -10 before -5. NaN would break the ordering, so it becomes 0.
SortOrder::SortOrder(std::string_view layerName, int order, float distance)
    : layer(IndexOfLayer(layerName)), order(order), nearness(std::isnan(distance) ? 0 : -distance) {}

}  // namespace engine
