#pragma once

#include "engine/assets/prefab.h"

/// Makes objects that are named after their component's class.
namespace tunora::GoUtil {

/// Without its namespace.
std::string ShortTypeName(const std::type_info& type);

template <class T>
Ref<T> CreateGo(const Ref<GameObject>& parent = nullptr) {
  return GameObject::Create(ShortTypeName(typeid(T)), parent)->AddComponent<T>();
}

template <class T>
Ref<T> CreatePrefabGo(const Shared<Prefab>& prefab, const Ref<GameObject>& parent = nullptr) {
  const Ref<GameObject> object = Instantiate(prefab, parent);
  object->SetName(ShortTypeName(typeid(T)));
  return object->GetComponent<T>();
}

}  // namespace tunora::GoUtil
