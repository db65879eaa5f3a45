/*
 * Reports a marketing event twice, once to the attribution service as a name with JSON values and
 * once to the push service as the enum name with an optional value. The Send functions only shape
 * the values; Report does the sending.
 */
#include "proxies/tracking/event_tracker.h"

#include "engine/device/device.h"
#include "engine/format/format.h"
#include "foundation/utils/utils.h"

namespace tunora::EventTracker {
namespace {

/// In the order of EventTypes.
constexpr std::array AttributionEventNames{"af_first_launch",        "af_launch",        "af_purchase",
                                           "af_tutorial_completion", "af_enter_myspace", "af_exit_myspace",
                                           "af_exit_gacha",          "af_exit_shop"};

void Report(EventTypes type, const JsonObject& attributionValues, const std::string& pushValue) {
  // The enum value is the index, so a new event type needs its name at the same place; at throws
  // for an index past the end.
  Device::Current().Report("attribution", fmt::format("{} {}", AttributionEventNames.at(static_cast<size_t>(type)),
                                                      SerializeJson(attributionValues)));
  Device::Current().Report("push", pushValue.empty() ? EnumName(type) : EnumName(type) + " " + pushValue);
}

}  // namespace

void Send(EventTypes eventType) { Report(eventType, {{"af_success", "true"}}, ""); }

void Send(EventTypes eventType, float timePeriod) {
  const std::string period = FormatValue(timePeriod);
  Report(eventType, {{"af_period", period}}, period);
}

void SendForPurchase(double amount, const std::string& currency, const std::string& transactionId) {
  const std::string revenue = FormatValue(amount);
  // The push text joins amount and currency without a space; the transaction id goes to
  // attribution only.
  Report(EventTypes::Purchase, {{"af_revenue", revenue}, {"af_currency", currency}, {"af_order_id", transactionId}},
         revenue + currency);
}

void GetAdId(const Action<std::string>& callback) { Utils::Call(callback, Device::Current().UniqueIdentifier()); }

}  // namespace tunora::EventTracker
