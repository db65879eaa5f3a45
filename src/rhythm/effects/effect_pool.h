#pragma once

#include "engine/assets/prefab.h"

namespace tunora {

/// Instances of one template, each free while it is inactive. It grows when none is, and never shrinks.
class EffectPool {
 public:
  EffectPool(Shared<Prefab> prefab, Ref<GameObject> parent, int count);

  /// Activates a free one, in front of its siblings. Deactivating it gives it back.
  Ref<GameObject> Take();

 private:
  Ref<GameObject> Grow();

  Shared<Prefab> m_prefab;
  Ref<GameObject> m_parent;
  std::vector<Ref<GameObject>> m_instances;
};

}  // namespace tunora
