/*
 * Follows one pressing pointer and blends a control's look between normal, pressed and disabled.
 * The pointer handlers just record which pointer presses and whether it is inside; OnLateUpdate
 * moves m_pressDepth towards 1 while IsPressed holds and back to 0 otherwise. ShowLook derives
 * tint, scale and sprite from that depth, so whatever changes an input to the look must call it.
 */
#include "engine/widgets/selectable.h"

#include "engine/core/time.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"

namespace engine {
namespace {

constexpr float PRESS_SECONDS = 0.04f;
constexpr float RELEASE_SECONDS = 0.1f;

/// A control within another keeps its own look.
void TintTree(const GameObject& object, Color tint) {
  // The starting object is not tested for being a control, so a control may be its own face.
  for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) graphic->SetTint(tint);
  for (const Ref<GameObject>& child : object.Children()) {
    if (!child->GetComponent<Selectable>()) TintTree(*child, tint);
  }
}

}  // namespace

DESCRIBE(Selectable) {
  FIELDS(m_interactable, m_target, m_face, m_pressedTint, m_disabledTint, m_pressedScale, m_pressedSprite,
         m_disabledSprite);
  ACTIONS(SetInteractable);
}

void Selectable::SetInteractable(bool isInteractable) {
  if (std::exchange(m_interactable, isInteractable) != isInteractable) ShowLook();
}

bool Selectable::IsUsable() const {
  return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetTransform());
}

void Selectable::SetDisabledTint(Color tint) {
  m_disabledTint = tint;
  ShowLook();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  m_pressingPointer = event.pointerId;
  m_isPointerInside = true;
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  if (m_pressingPointer == event.pointerId) m_pressingPointer.reset();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
  if (m_pressingPointer == event.pointerId) m_isPointerInside = true;
}

void Selectable::OnPointerExit(const PointerEvent& event) {
  if (m_pressingPointer == event.pointerId) m_isPointerInside = false;
}

void Selectable::OnFieldsChanged() {
  Super::OnFieldsChanged();
  ShowLook();
}

void Selectable::OnCreate() {
  if (!m_target) m_target = GetComponent<Graphic>();
  ShowLook();
}

void Selectable::OnDisable() {
  m_pressingPointer.reset();
  // Drops the press without a fade, so that the control does not come back still looking pressed.
  if (std::exchange(m_pressDepth, 0) > 0) ShowLook();
}

void Selectable::OnLateUpdate() {
  // The negative divisor turns the step around: a frame of 0.01 seconds adds 0.25 while pressed
  // and takes off 0.1 after release.
  const float step = Time::RealDelta() / (IsPressed() ? PRESS_SECONDS : -RELEASE_SECONDS);
  const float depth = Clamp01(m_pressDepth + step);
  if (std::exchange(m_pressDepth, depth) != depth) ShowLook();
}

void Selectable::ShowLook() {
  const bool isDisabled = LooksDisabled();
  const Color tint = isDisabled ? m_disabledTint : Lerp(Color::WHITE, m_pressedTint, m_pressDepth);
  if (m_face) {
    TintTree(*m_face, tint);
    m_face->GetTransform().SetLocalScale(Lerp(1.f, m_pressedScale, m_pressDepth));
  } else if (m_target) {
    m_target->SetTint(tint);
  }

  const Ref<Image> image = m_target.As<Image>();
  if (!image || (!m_disabledSprite && !m_pressedSprite)) return;
  // Sprites go to the target even when a face takes the tint. The pressed one stays until the fade
  // has reached 0.
  image->SetOverrideSprite(isDisabled ? m_disabledSprite : m_pressDepth > 0 ? m_pressedSprite : nullptr);
}

}  // namespace engine
