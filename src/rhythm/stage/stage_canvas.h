#pragma once

#include "engine/assets/prefab.h"

namespace tunora {

/// Instantiates a scene of the play, and has the play's camera draw its canvases.
Ref<GameObject> InstantiateInPlay(const Shared<Prefab>& scene, const Ref<GameObject>& parent);

}  // namespace tunora
