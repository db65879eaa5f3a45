#pragma once

#include "scenes/view/base_view.h"

namespace tunora {

/// The base of every icon. The button on its object, if it has one, works only while a click handler is set.
class UIIcon : public BaseView {
  COMPONENT(UIIcon, BaseView);

 public:
  void SetOnClick(Action<> callback);
  void CallOnClick();

 protected:
  void OnCreate() override;

  Action<> m_onClick;
};

}  // namespace tunora
