#pragma once

#include "engine/core/component.h"

namespace tunora {

/// A stand-alone dialog with a close button and two action buttons, which destroys its object shortly after it is
/// answered. A button whose callback is not set does nothing.
class DialogBaseController : public Component {
  COMPONENT(DialogBaseController, Component);

 public:
  using CloseCallback = Action<>;

  void CloseOnClick();
  void Action1OnClick() { Answer(action1Callback); }
  void Action2OnClick() { Answer(action2Callback); }

  CloseCallback closeCallback;
  CloseCallback action1Callback;
  CloseCallback action2Callback;

 protected:
  void CloseAnimation();

 private:
  bool Answer(const CloseCallback& callback);
  Task FinishClosing();

  CloseCallback _closeDoneCallback;
  bool _isInteractible = true;
};

}  // namespace tunora
