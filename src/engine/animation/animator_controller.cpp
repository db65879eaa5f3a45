/*
 * Finds a state's index by its exact name; the first match wins, and no match gives nullopt.
 */
#include "engine/animation/animator_controller.h"

namespace engine {

std::optional<int> AnimatorController::FindState(std::string_view name) const {
  const auto state = std::ranges::find(states, name, &AnimatorState::name);
  return state == states.end() ? std::nullopt : std::optional(static_cast<int>(state - states.begin()));
}

}  // namespace engine
