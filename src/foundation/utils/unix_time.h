#pragma once

#include "engine/core/time.h"
#include "engine/format/date_time.h"

namespace tunora::UnixTime {

/// By the device's clock, not the server's.
inline int64_t Now() { return Time::UnixSeconds(); }
inline int64_t FromDateTime(const DateTime& dateTime) { return dateTime.UnixSeconds(); }
/// In the device's time zone.
inline DateTime FromUnixTime(int64_t unixTime) { return DateTime::LocalFromUnix(unixTime); }

}  // namespace tunora::UnixTime
