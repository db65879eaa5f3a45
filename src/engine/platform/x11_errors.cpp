// Apart from the rest of the engine, since the X headers define macros such as None and Bool.

#include "engine/platform/x11_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace engine {
namespace {

void (*s_onLost)() = nullptr;
bool s_isLost = false;

/// A window or drawable that is no longer there is ours, destroyed from outside. Any other error is not worth a crash.
int OnError(Display* /*display*/, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    s_isLost = true;
    if (s_onLost) s_onLost();
  }
  return 0;
}

int OnConnectionError(Display* /*display*/) {
  s_isLost = true;
  if (s_onLost) s_onLost();
  return 0;
}

/// Instead of exit(): the connection is dead, and the library now does nothing with it.
void OnConnectionLost(Display* /*display*/, void* /*data*/) {}

}  // namespace

void WatchForLostX11Window(SDL_Window* window, void (*onLost)()) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  s_onLost = onLost;
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnConnectionError);
  XSetIOErrorExitHandler(info.info.x11.display, OnConnectionLost, nullptr);
}

bool IsX11WindowLost() { return s_isLost; }

}  // namespace engine
