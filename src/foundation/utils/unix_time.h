#pragma once

#include "engine/core/time.h"
#include "engine/format/date_time.h"

namespace tunora::UnixTime {

/// By the device's clock, not the server's.
inline int64_t Now() { return Time::UnixSeconds(); }
inline int64_t FromDateTime(const DateTime& dateTime) { return dateTime.UnixSeconds(); }
/// In the device's time zone.
inline DateTime FromUnixTime(int64_t unixTime) { return DateTime::LocalFromUnix(unixTime); }
/// For the times that the server leaves at 0: those give the earliest date there is.
inline DateTime FromOptionalUnixTime(int64_t unixTime) {
  return unixTime > 0 ? FromUnixTime(unixTime) : DateTime::Utc(1, 1, 1);
}

}  // namespace tunora::UnixTime
