/*
 * Keeps one callback for each of five pointer events; the setters fill them and the matching
 * handlers call them.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"

namespace tunora {

/// One callback for each thing that a finger does to its object. Bind them.
class UIEventTrigger : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerHoverHandler {
  COMPONENT(UIEventTrigger, Component);

 public:
  // Each setter replaces the callback set before, so an event has one listener at a time and a
  // second caller displaces the first. The action comes by value and is moved in, which spares a
  // copy when the caller passes a temporary.
  void SetDownCallback(Action<> action) { m_down = std::move(action); }
  void SetUpCallback(Action<> action) { m_up = std::move(action); }
  void SetClickCallback(Action<> action) { m_click = std::move(action); }
  void SetEnterCallback(Action<> action) { m_enter = std::move(action); }
  void SetExitCallback(Action<> action) { m_exit = std::move(action); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  Action<> m_down;
  Action<> m_up;
  Action<> m_click;
  Action<> m_enter;
  Action<> m_exit;
};

}  // namespace tunora
