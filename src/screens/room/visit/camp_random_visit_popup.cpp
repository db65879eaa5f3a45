/*
 * Sends the view event that starts a random visit, or closes the popup through its controller; the
 * visit itself happens elsewhere.
 */
#include "screens/room/visit/camp_random_visit_popup.h"

#include "scenes/dialog/pop_up_controller.h"
#include "screens/room/common/camp_event.h"

namespace tunora {

DESCRIBE(CampRandomVisitPopup) {
  REQUIRED_FIELDS(m_Controller);
  ACTIONS(Go, Cancel);
}

void CampRandomVisitPopup::Go() { DispatchViewEvent(CampEvent::VisitRandomCamp); }

void CampRandomVisitPopup::Cancel() { m_Controller->Close({}, true); }

}  // namespace tunora
