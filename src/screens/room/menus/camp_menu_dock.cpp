/*
 * Slides the column of buttons between two fixed x positions; the arrow and the open flag change
 * only when the slide has ended, and IsMoving reports true until then.
 */
#include "screens/room/menus/camp_menu_dock.h"

#include "engine/animation/tweens.h"

namespace tunora {

namespace {

constexpr float MENU_OPEN_X = -223;   // pixels of the 1280 x 720 canvas
constexpr float MENU_CLOSED_X = -60;  // pixels of the 1280 x 720 canvas

}  // namespace

DESCRIBE(CampMenuDock) {
  REQUIRED_FIELDS(m_Menu, m_Arrow);
  ACTIONS(SwitchMenuState);
}

void CampMenuDock::SwitchMenuState(float duration) {
  m_IsMoving = true;
  const bool wasOpen = m_IsOpen;
  Tweens::MoveX(m_Menu->GetTransform(), wasOpen ? MENU_CLOSED_X : MENU_OPEN_X, duration)
      .OnComplete(Bind(this, [this, wasOpen] {
        // A scale of -1 on x mirrors the arrow while the column is closed.
        m_Arrow->GetTransform().SetLocalScale(Vec3(wasOpen ? -1 : 1, 1, 1));
        m_IsOpen = !wasOpen;
        m_IsMoving = false;
      }));
}

}  // namespace tunora
