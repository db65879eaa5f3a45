#pragma once

#include "engine/widgets/button.h"

namespace tunora {

/// A button that shows a cover while it cannot be used.
class CommonButton : public Button {
  COMPONENT(CommonButton, Button);

 public:
  template <class T>
  Ref<T> GetComponentInChildrenWithoutSelf() const {
    for (const Ref<GameObject>& child : Owner().Children()) {
      if (const Ref<T> found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

 protected:
  void OnUpdate() override;

 private:
  Ref<GameObject> m_DisableCover;
};

/// Switches a button off and covers it.
class ButtonCover : public Component {
  COMPONENT(ButtonCover, Component);

 public:
  void SetCover(bool cover);

 private:
  Ref<Button> m_Button;
  Ref<GameObject> m_Cover;
};

}  // namespace tunora
