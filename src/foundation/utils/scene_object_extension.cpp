/*
 * Applies a layer or a material to one object or its whole tree, and searches a tree by name. An
 * absent object ends each function early, so a failed search can be passed straight on to the
 * others.
 */
#include "foundation/utils/scene_object_extension.h"

#include "engine/graphics/renderer.h"

namespace tunora::SceneObjectExtension {

void SetLayer(const Ref<GameObject>& self, int layer, bool includeDescendants) {
  if (!self) return;
  if (includeDescendants) {
    self->SetLayerRecursively(layer);
  } else {
    self->SetLayer(layer);
  }
}

void SetMaterial(const Ref<GameObject>& self, const Material& material, bool includeDescendants) {
  if (!self) return;
  const auto renderers = includeDescendants ? self->GetComponentsInChildren<Renderer>(Search::IncludeInactive)
                                            : self->GetComponents<Renderer>();
  for (const Ref<Renderer>& renderer : renderers) renderer->SetMaterial(material);
}

Ref<GameObject> FindDeep(const Ref<GameObject>& self, std::string_view name, Search search) {
  if (!self) return nullptr;
  // An object inactive in the hierarchy can match only under IncludeInactive; if it does not
  // match, its descendants are searched either way.
  const bool isSearched = search == Search::IncludeInactive || self->IsActiveInHierarchy();
  return isSearched && self->Name() == name ? self : self->FindDeep(name, search);
}

}  // namespace tunora::SceneObjectExtension
