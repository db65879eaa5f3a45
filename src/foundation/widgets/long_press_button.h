#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"

namespace tunora {

/// Raises its event once for a tap, and again and again while it is held: after `long_press_time` seconds, and then
/// every `invoke_interval` (0: every frame). The lift that ends a hold raises nothing more. In a layout:
///   LongPressButton: {on_press: Counter.OnPlus}
class LongPressButton : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
  COMPONENT(LongPressButton, Component);

 public:
  Signal<>& Event() { return m_event; }
  /// Whether the event being raised repeats a hold, rather than answering a tap.
  bool IsRepeating() const { return m_isInvokedEvent; }
  /// Off, a hold raises the event no more than a tap does.
  void SetRepeats(bool repeats) { m_repeats = repeats; }

  void PressDown();
  void PressUp() { m_isPressing = false; }
  void Click();

  void OnPointerDown(const PointerEvent&) override { PressDown(); }
  void OnPointerUp(const PointerEvent&) override { PressUp(); }
  void OnPointerClick(const PointerEvent&) override { Click(); }

 protected:
  void OnUpdate() override;
  /// A hidden button does not hear the finger lift, and would go on repeating when it is shown again.
  void OnDisable() override { PressUp(); }

 private:
  Signal<> m_event;
  float m_longPressTime = 1.0f;
  float m_invokeInterval = 0.2f;
  float m_waitTime = 0;
  bool m_isPressing = false;
  bool m_isInvokedEvent = false;
  bool m_repeats = true;
};

}  // namespace tunora
