/*
 * Two components report the start-up of the attribution and push services to the device when they
 * are created, and do nothing while their settings are empty.
 */
#include "proxies/tracking/marketing_services.h"

#include "engine/device/device.h"
#include "foundation/device/device_info.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/settings/settings.h"

namespace tunora {

DESCRIBE(AttributionInit) {}

void AttributionInit::OnCreate() {
  if (Settings::Current().attributionDeveloperKey.empty()) return;
  Device::Current().Report("attribution",
                           fmt::format("init {} {}", DeviceInfo::Instance().PackageName(), Owner().Name()));
}

DESCRIBE(PushServiceComponent) {}

void PushServiceComponent::OnCreate() {
  const Settings& settings = Settings::Current();
  // One missing value out of the three is enough to skip the service.
  if (settings.pushApplicationId.empty() || settings.pushCredentialId.empty() || settings.pushSenderId.empty()) return;
  // A named string, because the loop keeps a pointer to its characters.
  const std::string localeTag = "tag Locale " + EnumName(LocalizationManager::Locale());
  for (const char* step : {"initialize production", "request device token", localeTag.c_str(), "Launch", "clear badge",
                           "get device token"}) {
    Device::Current().Report("push", step);
  }
}

}  // namespace tunora
