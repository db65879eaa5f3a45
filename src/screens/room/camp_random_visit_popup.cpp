/*
 * Raises a view event when the player agrees, without closing the popup here; cancelling closes it
 * through its controller instead.
 */
#include "screens/room/camp_random_visit_popup.h"

#include "scenes/dialog/pop_up_controller.h"
#include "screens/room/camp_event.h"

namespace tunora {

DESCRIBE(CampRandomVisitPopup) {
  REQUIRED_FIELDS(m_Controller);
  ACTIONS(Go, Cancel);
}

void CampRandomVisitPopup::Go() { DispatchViewEvent(CampEvent::VisitRandomCamp); }

void CampRandomVisitPopup::Cancel() { m_Controller->Close({}, true); }

}  // namespace tunora
