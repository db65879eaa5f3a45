/*
 * Polls the touches and keeps the tap, hold and release state that callers ask for. OnUpdate
 * refreshes it for the first touch even when nobody asks. OnLateUpdate drops the tap flag, so that
 * it lasts through the frame's updates, and starts the double-tap timer.
 */
#include "scenes/input/common_input.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"

namespace tunora {
namespace {

constexpr float DOUBLE_TAP_SECONDS = 0.3f;
constexpr float DRAG_DISTANCE = 10;  // in pixels
constexpr float PINCH_FACTOR = 5;

const Touch* TouchAt(int index) {
  return index >= 0 && index < Input::TouchCount() ? &Input::Touches()[index] : nullptr;
}

/// The wheel's pinch is no tap.
bool HasBegun(int index) {
  return !Input::IsWheelPinch() && TouchAt(index) && TouchAt(index)->phase == TouchPhase::Began;
}

}  // namespace

DESCRIBE(CommonInput) {}

void CommonInput::OnUpdate() {
  // Called for what they store: the start and release positions and the hold flag.
  IsTap(0);
  IsRelease(0);
  if (m_DoubleTapTimer > 0) m_DoubleTapTimer -= Time::Delta();
}

void CommonInput::OnLateUpdate() {
  // Started this late, the timer is still 0 while the first tap's frame is being answered, so that
  // tap is not taken for a double one.
  if (std::exchange(m_Tapping, false) && m_DoubleTapTimer <= 0) m_DoubleTapTimer = DOUBLE_TAP_SECONDS;
}

bool CommonInput::IsTap(int index) {
  if (m_Tapping) return true;
  if (!HasBegun(index)) return false;
  m_BeforePos = GetTapPosition_World(index);
  m_Tapping = m_Hold = true;
  return true;
}

// The touch is tested first, so that only one that begins uses up the timer. Setting it to 0 makes
// a second call in the frame false.
bool CommonInput::IsDoubleTap(int index) { return HasBegun(index) && std::exchange(m_DoubleTapTimer, 0.f) > 0; }

bool CommonInput::IsRelease(int index) {
  if (Input::IsWheelPinch() || !TouchAt(index) || !TouchAt(index)->IsOver()) return false;
  m_ReleasePos = GetTapPosition_World(index);
  m_Tapping = m_Hold = false;
  return true;
}

bool CommonInput::IsDrag() const { return m_Hold && glm::length(GetMoveDiff(0)) > DRAG_DISTANCE; }

Vec2 CommonInput::GetTapPosition_Screen(int index) { return TouchAt(index) ? TouchAt(index)->position : Vec2(); }

Vec3 CommonInput::GetTapPosition_World(int index) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->ScreenToWorldPoint({GetTapPosition_Screen(index), 0}) : Vec3();
}

float CommonInput::GetPinchDiff() {
  if (GetTapCount() != 2) return 0;
  const Touch& first = *TouchAt(0);
  const Touch& second = *TouchAt(1);
  // Taking off the deltas gives the earlier positions. Fingers that go from 100 to 90 pixels apart
  // give (100 - 90) * 5 = 50.
  const float previous = glm::distance(first.position - first.delta, second.position - second.delta);
  return (previous - glm::distance(first.position, second.position)) * PINCH_FACTOR;
}

int CommonInput::GetTapCount() { return Input::TouchCount(); }

Ref<GameObject> CommonInput::GetTapObject(Vec3 worldPosition) {
  const Ref<Collider> collider = Collider::At(worldPosition);
  return collider ? collider->GetObject() : nullptr;
}

}  // namespace tunora
