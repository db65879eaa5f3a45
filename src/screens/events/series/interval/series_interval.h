#pragma once

#include "engine/core/fwd.h"
#include "engine/core/shared.h"

namespace tunora {

class EventMasterDTO;
class EventProxy;

/// The series that the event top chose, or after a restart the one that is on; none when none is on. The one found is
/// made the current event.
Shared<EventMasterDTO> CurrentSeriesEvent(EventProxy& events);

}  // namespace tunora
