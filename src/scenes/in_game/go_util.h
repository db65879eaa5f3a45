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

}  // namespace tunora::GoUtil
