#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"

namespace tunora::AppFw {

class ElementBase;
class PageBase;

/// Sends a control's click up to the layouts and the page above it, and repeats an event while the control is held.
class SelectAction : public Component, public IPointerDownHandler, public IPointerUpHandler {
  COMPONENT(SelectAction, Component);

 public:
  struct Param {
    std::string print() const;

    Ref<GameObject> Select;
    /// The first one on the way up from Select.
    Ref<ElementBase> Element;
    Ref<PageBase> Page;
    std::string GeneString;
  };

  /// Every layout up to the first page is told, and that page if it is active.
  static void CheckSelectCore(const Ref<GameObject>& baseGo, Param sap, bool isHolding);
  void CheckSelect(bool isHolding) { CheckSelectCore(GetObject(), {.Select = GetObject()}, isHolding); }
  /// For the control's click.
  void OnSelectAction() { CheckSelect(false); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { m_pressed = false; }

  Signal<> onLongPress;
  /// In real seconds.
  float intervalAction = 0.8f;
  bool callEventFirstPress = false;

 private:
  void OnUpdate() override;
  void OnDisable() override { m_pressed = false; }

  double m_nextTime = 0;
  bool m_pressed = false;
};

}  // namespace tunora::AppFw
