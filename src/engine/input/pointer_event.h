#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

/// What a finger is doing, as a control hears of it. Screen pixels, y up.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  /// The front-most object under the finger now.
  Ref<GameObject> hitObject;
  /// The object that took the press. It stays known after a drag has taken the finger from it.
  Ref<GameObject> pressedObject;
  bool isDragging = false;
  /// Of the wheel, in a scroll event.
  float notches = 0;
};

enum class PointerEventKind { Down, Up, Click, Enter, Exit, PotentialDrag, BeginDrag, Drag, EndDrag, Scroll, Submit };

// A component hears events by deriving from the interfaces below. An event goes to the object that was hit or to its
// nearest ancestor with an enabled handler, and there to every such handler.

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// For the object that took the press: when the finger lifts, or when another object starts to drag with it.
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The finger lifted over the object on which it landed.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the other events, these two go to every ancestor of what is under the finger.
struct IPointerHoverHandler {
  virtual ~IPointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IDragHandler {
  virtual ~IDragHandler() = default;
  /// A finger has landed that may come to drag this object.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// At most once a frame for each finger.
  virtual void OnDrag(const PointerEvent& event) = 0;
  /// After the pointer-up event.
  virtual void OnEndDrag(const PointerEvent&) {}
};

struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Operated by code, as if tapped.
struct ISubmitHandler {
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

/// For a handler that leaves some kinds of event to its ancestors.
struct IEventFilter {
  virtual ~IEventFilter() = default;
  virtual bool Takes(PointerEventKind kind) const = 0;
};

}  // namespace engine
