#include "engine/input/key_finger.h"

#include "engine/graphics/raycast.h"
#include "engine/input/event_system.h"
#include "engine/input/raw_input.h"

namespace engine {
namespace {

// In pixels a frame. A flick is well over the speed that counts as one; the way back is well under it.
constexpr float FLICK_SPEED = 20;
constexpr float RETURN_SPEED = 6;
constexpr int FLICK_FRAMES = 2;
/// However many flicks follow each other, the finger stays this near, so as not to stray onto the next control.
constexpr float REACH = 2 * FLICK_SPEED * FLICK_FRAMES;

std::vector<Ref<KeyFinger>> s_enabled;
int s_nextId = KeyFinger::FIRST_ID;

}  // namespace

DESCRIBE(KeyFinger) { FIELDS(m_key, m_flicks, m_surface); }

void KeyFinger::StepAll() {
  for (const Ref<KeyFinger>& finger : s_enabled) finger->Step();
}

void KeyFinger::OnEnable() { s_enabled.emplace_back(this); }

void KeyFinger::OnDisable() {
  std::erase_if(s_enabled, [this](const Ref<KeyFinger>& finger) { return !finger || finger == this; });
  Lift();
}

void KeyFinger::Step() {
  if (Input::WasKeyPressed(m_key)) {
    Lift();
    Land();
    return;
  }
  if (!m_fingerId) return;
  StartFlick(false);
  if (!Input::IsKeyHeld(m_key) && m_flickFramesLeft == 0) {
    Lift();
    return;
  }
  Slide();
}

void KeyFinger::Land() {
  m_home = LocalToScreen(GetTransform(), GetTransform().GetRect().Center());
  const Ref<GameObject> hit = EventSystem::Raycast(m_home);
  if (!hit || !hit->IsWithin(m_surface ? *m_surface : Owner())) return;

  m_fingerId = s_nextId++;
  m_offset = {};
  m_flickFramesLeft = 0;
  RawInput::FingerDown(*m_fingerId, m_home);
  StartFlick(true);
}

void KeyFinger::Lift() {
  if (m_fingerId) RawInput::FingerUp(*std::exchange(m_fingerId, std::nullopt));
}

void KeyFinger::StartFlick(bool hasJustLanded) {
  Vec2 sum;
  bool isNew = hasJustLanded;
  for (const auto& [key, direction] : m_flicks) {
    isNew |= Input::WasKeyPressed(key);
    if (Input::WasKeyPressed(key) || Input::IsKeyHeld(key)) sum += direction;
  }
  if (!isNew || sum == Vec2()) return;
  m_flickDirection = glm::clamp(sum, -1.f, 1.f);
  m_flickFramesLeft = FLICK_FRAMES;
}

void KeyFinger::Slide() {
  if (m_flickFramesLeft > 0) {
    --m_flickFramesLeft;
    m_offset = glm::clamp(m_offset + m_flickDirection * FLICK_SPEED, -REACH, REACH);
  } else {
    m_offset -= glm::clamp(m_offset, -RETURN_SPEED, RETURN_SPEED);
  }
  RawInput::FingerMove(*m_fingerId, m_home + m_offset);
}

}  // namespace engine
