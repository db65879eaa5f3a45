#pragma once

#include "scenes/view/base_view.h"

namespace tunora {

/// The main menu's column of buttons at the right edge, which slides out of the way behind its arrow and back.
class CampMenuDock : public BaseView {
  COMPONENT(CampMenuDock, BaseView);

 public:
  /// While it slides, the menu opens nothing.
  bool IsMoving() const { return m_IsMoving; }

  // Bound to the arrow.
  void SwitchMenuState(float duration);

 private:
  Ref<GameObject> m_Menu;
  Ref<GameObject> m_Arrow;
  bool m_IsOpen = true;
  bool m_IsMoving = false;
};

}  // namespace tunora
