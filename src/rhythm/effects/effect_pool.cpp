/*
 * Hands out instances that are reused once switched off: Take finds the first inactive one by a
 * linear search.
 */
#include "rhythm/effects/effect_pool.h"

namespace tunora {

EffectPool::EffectPool(Shared<Prefab> prefab, Ref<GameObject> parent, int count)
    : m_prefab(std::move(prefab)), m_parent(std::move(parent)) {
  for (int i = 0; i < count; ++i) Grow();
}

Ref<GameObject> EffectPool::Take() {
  const auto free = std::ranges::find_if(m_instances, [](const auto& instance) { return !instance->IsActiveSelf(); });
  // Grow returns its new instance inactive, so both cases need the activation below.
  const Ref<GameObject> instance = free != m_instances.end() ? *free : Grow();
  instance->SetAsLastSibling();
  instance->SetActive(true);
  return instance;
}

Ref<GameObject> EffectPool::Grow() {
  m_instances.push_back(Instantiate(m_prefab, m_parent));
  m_instances.back()->SetLayerRecursively(m_parent->Layer());
  m_instances.back()->SetActive(false);
  return m_instances.back();
}

}  // namespace tunora
