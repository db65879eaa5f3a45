#pragma once

#include "engine/core/component.h"

namespace engine {
struct Material;
}

/// Searches and settings over a tree of scene objects. The first three take an absent object calmly.
namespace tunora::SceneObjectExtension {

void SetLayer(const Ref<GameObject>& self, int layer, bool includeDescendants = true);
void SetMaterial(const Ref<GameObject>& self, const Material& material, bool includeDescendants = true);
/// Unlike GameObject::FindDeep, this may find the object itself.
Ref<GameObject> FindDeep(const Ref<GameObject>& self, std::string_view name, Search search = Search::ActiveOnly);

}  // namespace tunora::SceneObjectExtension
