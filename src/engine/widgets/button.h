/*
 * A click and a submit share one path: OnPointerClick forwards to OnSubmit, so whatever OnSubmit
 * checks holds for both before OnClick's handlers run.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/selectable.h"

namespace engine {

/// m_button->OnClick().Add(this, &Page::OnReceive);
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  COMPONENT(Button, Selectable);

 public:
  Signal<>& OnClick() { return m_onClick; }

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;

 private:
  Signal<> m_onClick;
};

}  // namespace engine
