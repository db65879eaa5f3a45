#pragma once

#include "local_server/local_server.h"

namespace tunora::journey {

/// Puts the home banner of that event first in the turn, so that a journey finds it however many banners run; of the
/// event's banners, the one of that target.
void PutEventBannerFirst(local::LocalServer& server, const std::string& eventCode,
                         const std::string& target = "EventPage");
/// Leaves out the banners of events, which come and go with the sample's events.
void KeepBannersOfNoEvent(local::LocalServer& server);

}  // namespace tunora::journey
