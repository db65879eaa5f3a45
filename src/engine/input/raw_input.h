#pragma once

#include "engine/core/math.h"

/// The one way in for what the player does: the system's events and a test's fingers both arrive here. Everything is
/// queued, and takes effect in the next Input phase. Positions are screen pixels, y up.
namespace engine::RawInput {

/// Ids are the caller's choice, below KeyFinger::FIRST_ID. A finger that lands is seen where it landed for a frame,
/// however soon it moves or lifts.
void FingerDown(int id, Vec2 position);
void FingerMove(int id, Vec2 position);
void FingerUp(int id);
/// Lets go of every finger and key without tapping anything, as when the window loses the focus.
void CancelAll();

/// Keys go by name: "D", "Space", "Left", "Return", "Backspace". A held key may go down again: it repeats in a text.
void KeyDown(std::string key);
void KeyUp(std::string key);
/// Presses and releases the back key.
void Back();
void Type(std::string text);
/// Positive is away from the player. It scrolls the list under the pointer; anywhere else it is a pinch.
void Wheel(Vec2 position, float notches);

}  // namespace engine::RawInput
