#include "engine/platform/system_events.h"

#include <SDL.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

const FrameHook PUMP_HOOK(FramePhase::Begin, &SystemEvents::Pump);

void HandleWindowEvent(const SDL_WindowEvent& event) {
  Window* window = Window::Current();
  // The desktop may say how it frames the window only after it has shown it.
  if (window) window->FitFrame();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: FrameLoop::SetPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: FrameLoop::SetPaused(false); break;
    case SDL_WINDOWEVENT_MOVED:
      if (window) window->NotePlacement();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (window) window->UpdateScreenSize(), window->NotePlacement();
      SystemEvents::Resized().Emit();
      break;
    default: break;
  }
}

/// F11, and Alt+Enter, as elsewhere on a desktop.
bool IsFullScreenKey(const SDL_KeyboardEvent& key) {
  return key.keysym.sym == SDLK_F11 || (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT) != 0);
}

void Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) FrameLoop::Quit();
  // The window's own keys: the game does not see them.
  if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && IsFullScreenKey(event.key)) {
    if (Window* window = Window::Current(); window && event.type == SDL_KEYDOWN && !event.key.repeat) {
      window->ToggleFullScreen();
    }
    return;
  }
  if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
  SystemEvents::Raw().Emit(event);
}

}  // namespace

void SystemEvents::Pump() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) RunGuarded([&] { Handle(event); });
}

Signal<const SDL_Event&>& SystemEvents::Raw() {
  static Signal<const SDL_Event&> signal;
  return signal;
}

Signal<>& SystemEvents::Resized() {
  static Signal<> signal;
  return signal;
}

}  // namespace engine
