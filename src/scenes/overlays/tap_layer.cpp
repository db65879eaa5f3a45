/*
 * Shows touch effects from objects cloned once in OnStart: a small pool for taps and a single one
 * for the trail. Each frame OnUpdate moves or ages the trail, ages the tap effects, and then
 * starts a new one if there was a tap. An effect that has used up its life is switched off and so
 * becomes free for the next tap.
 */
#include "scenes/overlays/tap_layer.h"

#include "engine/core/time.h"
#include "engine/graphics/raycast.h"
#include "scenes/input/common_input.h"

namespace tunora {
namespace {

constexpr int MaxTapEffect = 5;
/// In seconds.
constexpr float TAP_LIFE = 1;
constexpr float TRAIL_LIFE = 0.5f;
constexpr float TRAIL_DELAY = 0.1f;

}  // namespace

DESCRIBE(TapLayer) { REQUIRED_FIELDS(m_tapEffectPrefab, m_dragEffectPrefab, m_input); }

TapLayer::Effect::Effect(const Ref<GameObject>& prefab, const Ref<GameObject>& parent)
    : m_object(prefab->Clone(parent)) {
  m_object->SetActive(false);
}

void TapLayer::Effect::Spawn(float lifeSpan) {
  // Switching off first gives an object that is still showing a fresh activation when it is
  // reused.
  m_object->SetActive(false);
  m_object->SetActive(true);
  m_lifeSpan = 0;
  m_lifeSpanMax = lifeSpan;
}

void TapLayer::Effect::SetPosition(Vec3 position) { m_object->GetTransform().SetWorldPosition(position); }

void TapLayer::Effect::Update(float deltaTime) {
  if (!ActiveSelf()) return;
  // Tested before the time is added, so a life of 0 ends at the next Update, whatever the frame's
  // length.
  if (m_lifeSpan >= m_lifeSpanMax) return m_object->SetActive(false);
  m_lifeSpan += deltaTime;
}

void TapLayer::OnStart() {
  for (int i = 0; i < MaxTapEffect; ++i) m_tapEffects.emplace_back(m_tapEffectPrefab, GetObject());
  m_dragEffect = Effect(m_dragEffectPrefab, GetObject());
}

void TapLayer::OnUpdate() {
  UpdateDragEffect(Time::Delta());
  for (Effect& effect : m_tapEffects) effect.Update(Time::Delta());
  if (m_input->IsTap(0)) EmitTapEffect(GetTapPosition());
}

void TapLayer::UpdateDragEffect(float deltaTime) {
  const bool isHeld = m_input->IsHold();
  if (!m_dragEffect.ActiveSelf()) {
    // Lifting the finger starts the wait again. At 0.04 s a frame the trail appears in the third
    // held frame, at 0.12 s.
    m_holdSeconds = isHeld ? m_holdSeconds + deltaTime : 0;
    if (m_holdSeconds < TRAIL_DELAY) return;
    m_holdSeconds = 0;
    m_isDragEffectHiding = false;
    EmitDragEffect(GetTapPosition());
  } else if (m_isDragEffectHiding) {
    m_dragEffect.Update(deltaTime);
  } else if (isHeld) {
    m_dragEffect.SetPosition(GetTapPosition());
  } else {
    // From the next frame on the trail stays where it is and ages. A new press does not move it;
    // it must run out before another trail can start.
    m_isDragEffectHiding = true;
  }
}

void TapLayer::EmitTapEffect(Vec3 position) {
  const auto idle = std::ranges::find_if_not(m_tapEffects, &Effect::ActiveSelf);
  // With no idle effect, the one after the last used is taken over: after index 4 comes (4 + 1) %
  // 5 = 0.
  m_tapEffectIndex = idle == m_tapEffects.end() ? (m_tapEffectIndex + 1) % MaxTapEffect
                                                : static_cast<int>(idle - m_tapEffects.begin());
  // Placed before it is switched on, so it does not start at its previous spot.
  m_tapEffects.at(m_tapEffectIndex).SetPosition(position);
  m_tapEffects.at(m_tapEffectIndex).Spawn(TAP_LIFE);
}

void TapLayer::EmitDragEffect(Vec3 position) {
  m_dragEffect.SetPosition(position);
  if (!m_dragEffect.ActiveSelf()) m_dragEffect.Spawn(TRAIL_LIFE);
}

Vec3 TapLayer::GetTapPosition() const { return ScreenToWorld(GetTransform(), m_input->GetTapPosition_Screen(0)); }

void TapLayer::SetActive(bool isActive) {
  Super::SetActive(isActive);
  if (isActive) return;
  // With no life left, what is showing now goes in the first frame after the layer comes back.
  for (Effect& effect : m_tapEffects) {
    if (effect.ActiveSelf()) effect.Spawn(0);
  }
  if (m_dragEffect.ActiveSelf()) m_dragEffect.Spawn(0);
}

}  // namespace tunora
