/*
 * Shows the effects of hit notes. Those of taps and flicks come from one pool per id and return to
 * it when their time is up, while a hold has one instance per lane that is switched on and off.
 * OnStart or the first Play creates them all, whichever comes first.
 */
#include "rhythm/effects/tap_effect_view.h"

#include "engine/core/transform.h"
#include "rhythm/play/musical.h"
#include "rhythm/stage/stage_canvas.h"

namespace tunora {
namespace {

constexpr int HOLD_EFFECT = 5;
constexpr int POOL_COUNT = 8;

}  // namespace

DESCRIBE(TapEffectView) { REQUIRED_FIELDS(m_effectPrefs, m_simpleEffectPrefs, m_effectTimes, m_targets); }

void TapEffectView::CreatePools() {
  if (!m_pools.empty()) return;
  const bool isFull = Musical::SI()->Param()->GameSetting().ShouldShowNormalEffect();
  const std::vector<Shared<Prefab>>& prefabs = isFull ? m_effectPrefs : m_simpleEffectPrefs;
  for (int id = 0; id < HOLD_EFFECT; ++id) m_pools.emplace_back(prefabs.at(id), GetObject(), POOL_COUNT);
  for (const Ref<Transform>& target : m_targets) {
    m_longEffects.push_back(InstantiateInPlay(prefabs.at(HOLD_EFFECT), target->GetObject()));
    m_longEffects.back()->SetActive(false);
  }
}

Task TapEffectView::Play(int effectId, int track) {
  // A resumed play may hit a note before this view has started.
  CreatePools();
  if (effectId == HOLD_EFFECT) {
    m_longEffects.at(track)->SetActive(true);
    co_return;
  }
  co_await NextFrame{};
  const Ref<GameObject> effect = m_pools.at(effectId).Take();
  // The pooled effects and the targets are children of this view, so a local position can be
  // copied across.
  effect->GetTransform().SetLocalPosition(m_targets.at(track)->LocalPosition());
  co_await Seconds{m_effectTimes.at(effectId)};
  effect->SetActive(false);
}

void TapEffectView::LongEffectStop(int track) {
  // The list is empty until CreatePools has run.
  if (!m_longEffects.empty()) m_longEffects.at(track)->SetActive(false);
}

}  // namespace tunora
