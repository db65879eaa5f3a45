#pragma once

#include "scenes/view/view_event.h"

namespace tunora {

/// The view events that the pages of more than one feature raise to their scene.
namespace SceneEvent {
/// The page's way back: the scene returns to the one that called it.
inline constexpr ViewEvent<> ReturnScene{"ReturnScene"};
}  // namespace SceneEvent

}  // namespace tunora
