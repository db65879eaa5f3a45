#pragma once

#include "engine/assets/resources.h"
#include "engine/core/component.h"

namespace engine {

/// A compiled layout, as a template to make objects from.
class Prefab : public Asset {
 public:
  explicit Prefab(std::unique_ptr<GameObject> root);
  ~Prefab() override;

  /// The template. It is in no scene and none of its hooks run; it lives until its pack is unloaded.
  Ref<GameObject> Root() const { return m_root.get(); }

 private:
  std::unique_ptr<GameObject> m_root;
};

/// Makes "<name>(Clone)" under the parent, or as a root of the active scene, and returns the new object or its
/// component of class T (none when it has no such component). An empty prefab throws.
///   const Ref<Fade> fade = Instantiate<Fade>(Resources::Load<Prefab>("Common/UI/Fade"), GetObject());
template <class T = GameObject>
Ref<T> Instantiate(const Shared<Prefab>& prefab, const Ref<GameObject>& parent = nullptr) {
  Ref<GameObject> object = prefab->Root()->Clone(parent);
  if constexpr (std::is_same_v<T, GameObject>) {
    return object;
  } else {
    return object->GetComponent<T>();
  }
}

}  // namespace engine
