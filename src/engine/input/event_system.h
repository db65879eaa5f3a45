#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"

/// Hands the fingers' doings to the controls under them.
namespace engine::EventSystem {

/// Switching it off lets go of what is pressed, without a tap. The raw state in Input is not affected.
bool IsEnabled();
void SetEnabled(bool isEnabled);

/// How many pixels a finger must travel before it drags.
int DragThreshold();
void SetDragThreshold(int pixels);

/// The objects with a raycast target at a screen point, front first.
std::vector<Ref<GameObject>> RaycastAll(Vec2 position);
/// The first of them, or none.
Ref<GameObject> Raycast(Vec2 position);

/// The object that would get such an event if `hit` were touched: itself, an ancestor, or none.
Ref<GameObject> FindHandler(const Ref<GameObject>& hit, PointerEventKind kind);
/// Raises an event on the object's own handlers. False when it has none for it.
bool Send(const Ref<GameObject>& object, PointerEventKind kind, const PointerEvent& event = {});

// Called once a frame, in the Input phase.
void Dispatch(const std::vector<Touch>& touches);
/// False when nothing there scrolls.
bool Scroll(Vec2 position, float notches);

}  // namespace engine::EventSystem
