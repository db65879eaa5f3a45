/*
 * Puts a new object on its parent's layer throughout, and gives the main camera even to inactive
 * canvases, so that those shown later have it too.
 */
#include "rhythm/stage/stage_canvas.h"

#include "engine/graphics/canvas.h"
#include "rhythm/play/musical.h"

namespace tunora {

Ref<GameObject> InstantiateInPlay(const Shared<Prefab>& scene, const Ref<GameObject>& parent) {
  const Ref<GameObject> object = Instantiate(scene, parent);
  object->SetLayerRecursively(parent->Layer());
  for (const Ref<Canvas>& canvas : object->GetComponentsInChildren<Canvas>(Search::IncludeInactive)) {
    canvas->SetWorldCamera(Musical::SI()->MusicalMainCamera());
  }
  return object;
}

}  // namespace tunora
