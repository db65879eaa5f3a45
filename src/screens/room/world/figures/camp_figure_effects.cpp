/*
 * Plays cloned effects with their sounds and destroys the clones once their animations finish.
 * Appear and RankUp start from inactive templates and remember the animator on the clone's first
 * child; OnUpdate polls those animators for their end.
 */
#include "screens/room/world/figures/camp_figure_effects.h"

#include "engine/animation/animator.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "screens/room/world/figures/camp_chibi_chara.h"

namespace tunora {

namespace {

constexpr char APPEAR_SE[] = "SE_33_0013_0009";
constexpr int RANKUP_SE = 130007;

}  // namespace

DESCRIBE(CampFigureEffects) { FIELDS(m_AppearEffect, m_RankupEffect); }

void CampFigureEffects::OnCreate() {
  for (const Ref<GameObject>& tmpl : {m_AppearEffect, m_RankupEffect}) {
    if (tmpl) tmpl->SetActive(false);
  }
}

Task CampFigureEffects::Appear(Ref<ChibiCharaBase> body) {
  if (!body) co_return;
  if (m_AppearEffect) {
    Vec3 at = body->GetTransform().WorldPosition();
    // World units: the effect sits above the body's origin and is shifted along z.
    at.y += 270;
    at.z -= 100;
    const Ref<GameObject> effect = m_AppearEffect->Clone(GetObject());
    effect->SetActive(true);
    effect->GetTransform().SetWorldPosition(at);
    effect->GetTransform().SetLocalScale(1.5f);
    if (effect->ChildCount() > 0) {
      if (const Ref<Animator> animator = effect->Child(0).GetComponent<Animator>()) m_AppearEffects.push_back(animator);
    }
  }
  if (const auto audio = GameAudioManager::InstanceIfAny()) audio->PlaySe(APPEAR_SE);
  co_await RealSeconds{0.2f};
  // The body may be gone after a wait, so it is tested again after each one.
  if (!body) co_return;
  body->GetTransform().SetLocalScale(1);
  co_await RealSeconds{0.1f};
  if (!body) co_return;
  if (const Ref<CampChibiChara> figure = body->GetComponent<CampChibiChara>())
    figure->PlayAnimation(CampChibiChara::MTN_OPENING_ACT);
}

void CampFigureEffects::RankUp(const Ref<GameObject>& figure) {
  if (!m_RankupEffect || !figure) return;
  // Cloned under the figure, so the burst follows it, while the appear effect is placed in world
  // space.
  const Ref<GameObject> effect = m_RankupEffect->Clone(figure);
  effect->SetActive(true);
  effect->GetTransform().SetLocalPosition(Vec3(0, 0, 2));
  effect->GetTransform().SetLocalScale(1);
  if (effect->ChildCount() > 0) m_RankupEffectAnimator = effect->Child(0).GetComponent<Animator>();
}

void CampFigureEffects::OnUpdate() {
  // Runs backwards, so that erasing an entry does not shift those still to be visited.
  for (int i = static_cast<int>(m_AppearEffects.size()) - 1; i >= 0; --i) {
    const Ref<Animator>& animator = m_AppearEffects[i];
    if (animator && animator->NormalizedTime() < 1) continue;
    // The animator is on the clone's child, so its parent is the clone's root and takes the whole
    // effect with it.
    if (animator) animator->GetObject()->Parent()->Destroy();
    m_AppearEffects.erase(m_AppearEffects.begin() + i);
  }
  if (!m_RankupEffectAnimator) return;
  if (m_RankupEffectAnimator->NormalizedTime() < 1) {
    // The flag lets the sound start on the first update of the burst only; it is cleared below
    // when the burst ends, so the next one sounds again.
    if (!std::exchange(m_IsRankUpSe, true)) {
      if (const auto audio = GameAudioManager::InstanceIfAny()) audio->PlaySe(RANKUP_SE);
    }
    return;
  }
  m_RankupEffectAnimator->GetObject()->Parent()->Destroy();
  m_RankupEffectAnimator = nullptr;
  m_IsRankUpSe = false;
}

}  // namespace tunora
