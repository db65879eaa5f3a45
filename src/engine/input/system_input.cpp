// Turns the system's mouse, touch and key events into raw input.

#include <SDL.h>

#include "engine/core/frame_loop.h"
#include "engine/input/input.h"
#include "engine/input/raw_input.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_events.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

constexpr int MOUSE_FINGER_ID = 0;

/// The system's ids of the fingers on a touch screen, with the small ones that they were given.
std::map<SDL_FingerID, int> s_fingerIds;

Vec2 MousePosition(int x, int y) {
  const float density = Window::Current() ? Window::Current()->PixelDensity() : 1;
  return {x * density, Screen::Height() - y * density};
}

int FreeFingerId() {
  int id = MOUSE_FINGER_ID + 1;
  while (std::ranges::count(s_fingerIds | std::views::values, id) > 0) ++id;
  return id;
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad is a mouse
  const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
  if (event.type == SDL_FINGERDOWN) {
    RawInput::FingerDown(s_fingerIds.emplace(event.fingerId, FreeFingerId()).first->second, position);
    return;
  }
  const auto finger = s_fingerIds.find(event.fingerId);
  if (finger == s_fingerIds.end()) return;
  RawInput::FingerMove(finger->second, position);
  if (event.type == SDL_FINGERUP) {
    RawInput::FingerUp(finger->second);
    s_fingerIds.erase(finger);
  }
}

// The system also reports a touch screen's first finger as a mouse, under the id SDL_TOUCH_MOUSEID.
void HandleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  if (event.state == SDL_PRESSED) {
    RawInput::FingerDown(MOUSE_FINGER_ID, MousePosition(event.x, event.y));
  } else {
    RawInput::FingerUp(MOUSE_FINGER_ID);
  }
}

void HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || !(event.state & SDL_BUTTON_LMASK)) return;
  RawInput::FingerMove(MOUSE_FINGER_ID, MousePosition(event.x, event.y));
}

/// By its place on the keyboard, so that the play's keys lie side by side in every language.
std::string KeyName(const SDL_Keysym& key) {
  if (key.scancode == SDL_SCANCODE_AC_BACK) return Input::BACK_KEY;
  return SDL_GetScancodeName(key.scancode == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_RETURN : key.scancode);
}

void HandleKeyDown(const SDL_Keysym& key) {
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
    if (pasted) RawInput::Type(pasted.get());
    return;
  }
  RawInput::KeyDown(KeyName(key));
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    case SDL_MOUSEMOTION: HandleMouseMotion(event.motion); break;
    case SDL_MOUSEWHEEL:
      RawInput::Wheel(MousePosition(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_KEYDOWN: HandleKeyDown(event.key.keysym); break;
    case SDL_KEYUP: RawInput::KeyUp(KeyName(event.key.keysym)); break;
    case SDL_TEXTINPUT: RawInput::Type(event.text.text); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) RawInput::CancelAll();
      break;
    default: break;
  }
}

/// An input method would swallow the play's keys, so it is on only while something takes text.
void SwitchTextInput() {
  const bool isWanted = static_cast<bool>(Input::TextReceiver());
  if (!SDL_WasInit(SDL_INIT_VIDEO) || isWanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (isWanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

[[maybe_unused]] const int EVENT_HANDLER = SystemEvents::Raw().Add(&Handle);
const FrameHook TEXT_INPUT_HOOK(FramePhase::End, &SwitchTextInput);

}  // namespace
}  // namespace engine
