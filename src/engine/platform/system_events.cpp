#include "engine/platform/system_events.h"

#include <SDL.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

const FrameHook PUMP_HOOK(FramePhase::Begin, &SystemEvents::Pump);

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: FrameLoop::SetPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: FrameLoop::SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (const Window* window = Window::Current()) window->UpdateScreenSize();
      SystemEvents::Resized().Emit();
      break;
    default: break;
  }
}

void Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) FrameLoop::Quit();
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
