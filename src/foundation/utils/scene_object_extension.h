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

template <class T>
Ref<T> GetComponentInParentAndChildren(const Ref<GameObject>& self) {
  const Ref<T> above = self->GetComponentInParent<T>();
  return above ? above : self->GetComponentInChildren<T>();
}

/// The object's own, then those from it downwards, then those from it upwards: its own come three times.
template <class T>
std::vector<Ref<T>> GetComponentsInParentAndChildren(const Ref<GameObject>& self) {
  std::vector<Ref<T>> found = self->GetComponents<T>();
  std::ranges::copy(self->GetComponentsInChildren<T>(), std::back_inserter(found));
  for (Ref<GameObject> above = self; above; above = above->Parent()) {
    std::ranges::copy(above->GetComponents<T>(), std::back_inserter(found));
  }
  return found;
}

}  // namespace tunora::SceneObjectExtension
