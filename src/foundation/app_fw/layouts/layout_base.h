#pragma once

#include "foundation/app_fw/elements/select_action.h"

namespace tunora::AppFw {

/// An area of a developer page, which hears of the selections made within it.
class LayoutBase : public Component {
  COMPONENT(LayoutBase, Component);

 public:
  /// Records the rectangle.
  virtual void Setup();
  virtual void OnSelectAction(const SelectAction::Param& sap) { StartTask(OnSelectActionTask(sap)); }
  virtual Task OnSelectActionTask(SelectAction::Param) { co_return; }

  void ResetOffset() { SetOffsetUDLR(0, 0, 0, 0); }
  /// Insets the recorded rectangle, so calls do not add up.
  void SetOffsetUDLR(float up, float down, float left, float right);

 protected:
  void OnCreate() override { Setup(); }

 private:
  Vec2 m_offsetMin;
  Vec2 m_offsetMax;
};

}  // namespace tunora::AppFw
