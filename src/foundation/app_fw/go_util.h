#pragma once

#include <source_location>

#include "engine/assets/prefab.h"
#include "foundation/app_fw/mb_singleton.h"
#include "foundation/localization/localization_manager.h"

namespace engine {
class Sprite;
}

/// Makes, finds and removes scene objects. A failure is logged, and gives none rather than an exception.
namespace tunora::AppFw::GoUtil {

using ResourceLoadFunc = std::function<Shared<Asset>(const std::string& path)>;

/// A built-in resource, or else whatever the load function finds.
Shared<Asset> ResourcesLoad(const std::string& path, std::source_location site = std::source_location::current());
void SetResourceLoadFunc(ResourceLoadFunc function, std::source_location site = std::source_location::current());

/// The new object is named like the last part of the path, or like the template.
Ref<GameObject> CreateGo_FromPath(const std::string& path, const Ref<GameObject>& parent = nullptr);
Ref<GameObject> CreateGo_FromTemplate(const Shared<Asset>& obj, const Ref<GameObject>& parent = nullptr);
Ref<GameObject> CreateGo_FromTemplate(const Ref<GameObject>& obj, const Ref<GameObject>& parent = nullptr);

/// `name` may be a path of names.
Ref<GameObject> GetChildGo(const Ref<GameObject>& go, std::string_view name, bool isCheck = false);
Ref<GameObject> GetParentGo(const Ref<GameObject>& go);
/// False when either is absent.
bool SetParent(const Ref<GameObject>& go, const Ref<GameObject>& parentGo, bool worldPositionStays);
bool SetParent(const Ref<Component>& mb, const Ref<Component>& parentMb, bool worldPositionStays);
void SafeDeleteGo(const Ref<GameObject>& go);
/// Also empties the variable, at once.
void SafeDeleteGo(Ref<GameObject>& go);

bool SetChildText(const Ref<GameObject>& go, std::string_view childName, std::string str);
void SetChildSprite(const Ref<GameObject>& go, std::string_view childName, const Shared<Sprite>& sprite);
/// Of the object's image, or else of its sprite renderer.
void SetSprite(const Ref<GameObject>& go, const Shared<Sprite>& sprite);
inline void SetLayerRecursive(const Ref<GameObject>& obj, int layer) { obj->SetLayerRecursively(layer); }

void ReportNotCreated(const std::string& path);

/// From the template at `path`; without a path, a bare object named after T.
template <class T>
Ref<T> CreateGo(const std::string& path = {}, const Ref<GameObject>& parent = nullptr) {
  if (!path.empty()) {
    if (const Ref<GameObject> object = CreateGo_FromPath(path, parent)) return object->GetComponent<T>();
  } else if constexpr (std::is_default_constructible_v<T>) {
    return GameObject::Create(FullTypeName(typeid(T)), parent)->AddComponent<T>();
  } else {
    Debug::LogError("CreatePrefab:コンポーネントがありません:" + FullTypeName(typeid(T)));
  }
  ReportNotCreated(path);
  return nullptr;
}

/// Built-in templates only, and silent about a missing one. The object keeps its world placement.
template <class T>
Ref<T> CreateGoSimple(const std::string& path, const Ref<GameObject>& parent = nullptr) {
  const Shared<Prefab> prefab = LocalizationManager::LoadResource<Prefab>(path);
  if (!prefab) return nullptr;
  const Ref<GameObject> object = Instantiate(prefab);
  SetParent(object, parent, true);
  return object->GetComponent<T>();
}

template <class T>
Ref<T> GetChildComponent(const Ref<GameObject>& go, std::string_view childName) {
  const Ref<GameObject> child = GetChildGo(go, childName);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace tunora::AppFw::GoUtil
