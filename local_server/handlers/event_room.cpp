#include "local_server/core/routes.h"
#include "server/vo/event_vo.h"

namespace tunora::local {
namespace {

/// No valentine event is held, so its visit at login is never due.
CountdownEventInfoVO GetCountdownInfo(Call&) { return {}; }

const Routes ROUTES{Get("/api/event_rooms/countdown_event_info", GetCountdownInfo)};

}  // namespace
}  // namespace tunora::local
