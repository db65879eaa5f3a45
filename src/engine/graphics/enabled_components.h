#pragma once

#include "engine/core/component.h"

// Look-ups for the code that walks the whole scene in every frame: unlike GetComponents, they allocate nothing.
namespace engine {

template <class T, class Visit>
void ForEachEnabled(const GameObject& object, Visit visit) {
  for (const auto& component : std::span(object.Components()).subspan(1)) {
    if (!component->IsEnabled()) continue;
    if (T* wanted = ComponentCast<T>(component.get())) visit(*wanted);
  }
}

template <class T>
T* FirstEnabled(const GameObject& object) {
  T* first = nullptr;
  ForEachEnabled<T>(object, [&](T& component) { first = first ? first : &component; });
  return first;
}

}  // namespace engine
