#pragma once

#include "engine/core/fwd.h"
#include "engine/core/shared.h"

namespace tunora {

class EventMasterDTO;
class EventProxy;
class UISceneBase;

/// The series that the event top chose, or after a restart the one that is on; none when none is on. The one found is
/// made the current event.
Shared<EventMasterDTO> CurrentSeriesEvent(EventProxy& events);

/// Asks whether to go on with the series that is in its interval: yes runs `yesFunc` and calls the interval scene, no
/// runs `noFunc`. Bind the callbacks. A menu jump to the song list during the interval asks this first too.
void OpenConfirRestartSeries(UISceneBase& scene, Action<> yesFunc = {}, Action<> noFunc = {});

}  // namespace tunora
