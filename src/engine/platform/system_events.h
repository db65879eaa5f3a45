#pragma once

#include "engine/core/signal.h"

union SDL_Event;

/// The one reader of the system's event queue.
namespace engine::SystemEvents {

/// Hands out the events that have arrived. It runs at the beginning of every frame. Closing the window quits the
/// frame loop, and the application is paused while the window lacks the focus.
void Pump();

/// Every event as it is, for the engine's input code.
Signal<const SDL_Event&>& Raw();
/// Screen has its new size.
Signal<>& Resized();

}  // namespace engine::SystemEvents
