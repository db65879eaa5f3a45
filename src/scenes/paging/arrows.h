/*
 * Lets a pager hand over its two click actions with Setup, show or hide the pair as a whole, and
 * remove a single arrow where no page follows.
 */
#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace tunora {

/// A pager's two arrow buttons: kit/arrows.
class Arrows : public Component {
  COMPONENT(Arrows, Component);

 public:
  void Setup(Action<> onClickRightArrowCallback, Action<> onClickLeftArrowCallback);
  void OnClickRightArrow();
  void OnClickLeftArrow();

  void Show();
  /// The object stays active.
  void Hide() { SetVisible(false); }
  // Switches the button's whole object, independently of Show and Hide.
  void SetEnableRightArrow(bool active);
  void SetEnableLeftArrow(bool active);

 private:
  void SetVisible(bool isVisible);

  Ref<CanvasGroup> m_canvasGroup;
  Ref<Button> m_rightArrowButton;
  Ref<Button> m_leftArrowButton;
  Action<> m_onClickRightArrowCallback;
  Action<> m_onClickLeftArrowCallback;
};

}  // namespace tunora
