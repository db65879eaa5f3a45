#pragma once

#include <string>

#include "engine/core/named_enum.h"

namespace tunora {

NAMED_ENUM(EventTypes, FirstLaunch, Launch, Purchase, TutorialClear, EnterMySpace, ExitMySpace, ExitGacha, ExitShop);

/// Marketing events, for the attribution and push services. Both are the device's local reports here.
namespace EventTracker {

void Send(EventTypes eventType);
/// With the seconds that were spent.
void Send(EventTypes eventType, float timePeriod);
void SendForPurchase(double amount, const std::string& currency, const std::string& transactionId);
/// Calls back at once, with the attribution service's id of this device.
void GetAdId(const Action<std::string>& callback);

}  // namespace EventTracker
}  // namespace tunora
