#include "engine/input/input.h"

#include "engine/core/frame_loop.h"
#include "engine/input/event_system.h"
#include "engine/input/key_finger.h"
#include "engine/input/raw_input.h"

namespace engine {
namespace {

constexpr int PINCH_FINGER_ID = 90;
constexpr float PINCH_HALF_SPAN = 150;
/// How far each finger of the wheel's pinch moves for one notch, in pixels.
constexpr float PINCH_PER_NOTCH = 40;
/// A finger of the wheel's pinch never comes closer to the other than this.
constexpr float PINCH_MIN_HALF_SPAN = 20;
/// The frames over which a pinch spreads, between the one in which its fingers land and the one in which they lift.
constexpr int PINCH_MOVING_FRAMES = 3;

/// The two fingers that the wheel makes: they land, spread or close over a few frames, and lift.
struct WheelPinch {
  bool IsActive() const { return frame >= 0; }

  /// 0 when they land; past the moving frames they lift.
  int frame = -1;
  Vec2 centre;
  float halfSpan = PINCH_HALF_SPAN;
  /// What the fingers still have to move, each; positive apart.
  float pending = 0;
};

struct FingerEvent {
  int id;
  TouchPhase phase;
  Vec2 position;
};

struct KeyEvent {
  enum class Kind { Down, Up, Text };
  Kind kind;
  std::string value;
};

struct State {
  std::vector<FingerEvent> fingerEvents;
  std::vector<KeyEvent> keyEvents;
  Vec2 wheelPosition;
  float wheelNotches = 0;

  std::vector<Touch> touches;
  bool isPinching = false;
  WheelPinch pinch;
  bool isMultiTouch = true;
  std::set<std::string> heldKeys;
  std::set<std::string> pressedKeys;
  Ref<ITextReceiver> textReceiver;
};
State s_state;

void ApplyKeyEvent(const KeyEvent& event) {
  const Ref<ITextReceiver> receiver = s_state.textReceiver;
  switch (event.kind) {
    case KeyEvent::Kind::Down: {
      const bool isNew = s_state.heldKeys.insert(event.value).second;
      if (receiver) {
        receiver->OnEditKey(event.value);
      } else if (isNew) {
        s_state.pressedKeys.insert(event.value);
      }
      break;
    }
    case KeyEvent::Kind::Up: s_state.heldKeys.erase(event.value); break;
    case KeyEvent::Kind::Text:
      if (receiver) receiver->OnTextTyped(event.value);
      break;
  }
}

void AgeTouches() {
  if (std::exchange(s_state.isPinching, false)) s_state.touches.clear();
  std::erase_if(s_state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : s_state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
}

/// False when the event must wait, because its finger has already landed or lifted in this frame.
bool ApplyFingerEvent(const FingerEvent& event) {
  std::vector<Touch>& touches = s_state.touches;
  const auto touch = std::ranges::find(touches, event.id, &Touch::id);
  if (touch == touches.end()) {
    const bool hasRoom = s_state.isMultiTouch || std::ranges::all_of(touches, &Touch::IsOver);
    if (event.phase == TouchPhase::Began && hasRoom) touches.push_back({event.id, event.phase, event.position});
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

  if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
    touch->phase = event.phase;
  } else if (event.position != touch->position) {
    touch->phase = TouchPhase::Moved;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
  }
  return true;
}

/// The wheel pinches where it is, unless a list there scrolls. Its fingers are put in after the touches have been
/// dispatched and are gone before the next dispatch, so no control takes them for a tap or a drag.
void ApplyWheel() {
  const float notches = std::exchange(s_state.wheelNotches, 0);
  WheelPinch& pinch = s_state.pinch;
  if (notches != 0 && !EventSystem::Scroll(s_state.wheelPosition, notches) && s_state.isMultiTouch &&
      s_state.touches.empty()) {
    if (!pinch.IsActive() || pinch.centre != s_state.wheelPosition)
      pinch = {.frame = 0, .centre = s_state.wheelPosition};
    else
      pinch.frame = std::min(pinch.frame, 1);
    pinch.pending += notches * PINCH_PER_NOTCH;
  }
  if (!pinch.IsActive()) return;
  if (!s_state.touches.empty()) {
    pinch = {};
    return;
  }

  TouchPhase phase = TouchPhase::Began;
  float step = 0;
  if (pinch.frame > PINCH_MOVING_FRAMES) {
    phase = TouchPhase::Ended;
  } else if (pinch.frame > 0) {
    phase = TouchPhase::Moved;
    const int framesLeft = PINCH_MOVING_FRAMES - pinch.frame + 1;
    step = std::max(pinch.pending / static_cast<float>(framesLeft), PINCH_MIN_HALF_SPAN - pinch.halfSpan);
    pinch.pending -= step;
    pinch.halfSpan += step;
  }
  const Vec2 span(pinch.halfSpan, 0);
  const Vec2 moved(step, 0);
  s_state.touches = {{PINCH_FINGER_ID, phase, pinch.centre - span, -moved},
                     {PINCH_FINGER_ID + 1, phase, pinch.centre + span, moved}};
  s_state.isPinching = true;
  if (phase == TouchPhase::Ended) {
    pinch = {};
  } else {
    ++pinch.frame;
  }
}

void StepInput() {
  s_state.pressedKeys.clear();
  for (const KeyEvent& event : std::exchange(s_state.keyEvents, {})) RunGuarded([&] { ApplyKeyEvent(event); });
  KeyFinger::StepAll();

  AgeTouches();
  for (const FingerEvent& event : std::exchange(s_state.fingerEvents, {})) {
    if (!ApplyFingerEvent(event)) s_state.fingerEvents.push_back(event);
  }
  EventSystem::Dispatch(s_state.touches);
  ApplyWheel();
}

const FrameHook INPUT_HOOK(FramePhase::Input, &StepInput);
const FrameHook SHUT_DOWN_HOOK(FramePhase::ShutDown, [] { s_state = {}; });

}  // namespace

void RawInput::FingerDown(int id, Vec2 position) { s_state.fingerEvents.push_back({id, TouchPhase::Began, position}); }

void RawInput::FingerMove(int id, Vec2 position) { s_state.fingerEvents.push_back({id, TouchPhase::Moved, position}); }

void RawInput::FingerUp(int id) { s_state.fingerEvents.push_back({id, TouchPhase::Ended}); }

void RawInput::CancelAll() {
  s_state.fingerEvents.clear();
  s_state.keyEvents.clear();
  s_state.heldKeys.clear();
  for (const Touch& touch : s_state.touches) s_state.fingerEvents.push_back({touch.id, TouchPhase::Canceled});
}

void RawInput::KeyDown(std::string key) { s_state.keyEvents.push_back({KeyEvent::Kind::Down, std::move(key)}); }

void RawInput::KeyUp(std::string key) { s_state.keyEvents.push_back({KeyEvent::Kind::Up, std::move(key)}); }

void RawInput::Back() {
  KeyDown(Input::BACK_KEY);
  KeyUp(Input::BACK_KEY);
}

void RawInput::Type(std::string text) { s_state.keyEvents.push_back({KeyEvent::Kind::Text, std::move(text)}); }

void RawInput::Wheel(Vec2 position, float notches) {
  s_state.wheelPosition = position;
  s_state.wheelNotches += notches;
}

const std::vector<Touch>& Input::Touches() { return s_state.touches; }

int Input::TouchCount() { return static_cast<int>(s_state.touches.size()); }

bool Input::IsWheelPinch() { return s_state.isPinching; }

bool Input::MultiTouchEnabled() { return s_state.isMultiTouch; }

void Input::SetMultiTouchEnabled(bool isEnabled) { s_state.isMultiTouch = isEnabled; }

bool Input::IsKeyHeld(const std::string& key) { return s_state.heldKeys.contains(key); }

bool Input::WasKeyPressed(const std::string& key) { return s_state.pressedKeys.contains(key); }

bool Input::WasBackPressed() { return WasKeyPressed(BACK_KEY); }

Ref<ITextReceiver> Input::TextReceiver() { return s_state.textReceiver; }

void Input::SetTextReceiver(const Ref<ITextReceiver>& receiver) { s_state.textReceiver = receiver; }

}  // namespace engine
