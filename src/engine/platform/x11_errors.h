#pragma once

struct SDL_Window;

namespace engine {

/// For a window on an X server, which can be destroyed, or its connection cut, from outside: calls `onLost` then, and
/// goes on, in place of the X library's default, which ends the process from wherever it is. Other drivers need
/// nothing of it.
void WatchForLostX11Window(SDL_Window* window, void (*onLost)());
/// Whether the window or the connection has been taken away. Then the window is not to be taken down: on a cut
/// connection that waits for an answer for ever, and the errors of a destroyed window would come after SDL has put
/// back the handler that ends the process.
bool IsX11WindowLost();

}  // namespace engine
