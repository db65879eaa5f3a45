/*
 * Maps each identifier operation onto the current device's settings store, looked up afresh at
 * each call. The path serves only as a key suffix, so different paths hold separate identifiers.
 */
#include "foundation/device/identifier_impl.h"

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace tunora {
namespace {

// The path is appended without a separator: "identifier" gives
// "OrvexNativeDeviceInfoIdentifieridentifier".
constexpr const char* KEY = "OrvexNativeDeviceInfoIdentifier";
constexpr const char* UDID_FOR_VENDER_KEY = "UDIDForVendor";

SettingsStore& Store() { return Device::Current().Settings(); }

}  // namespace

std::string IdentifierImpl::GetIdentifier(const std::string& path, const std::string&, bool) const {
  return Store().GetString(KEY + path);
}

bool IdentifierImpl::SetIdentifier(const std::string& path, const std::string& identifier, const std::string&, bool) {
  return RunGuarded([&] { Store().SetString(KEY + path, identifier); });
}

bool IdentifierImpl::DeleteIdentifier(const std::string& path, bool) {
  return RunGuarded([&] {
    Store().DeleteKey(KEY + path);
    // This key has no path suffix, so deleting the identifier of any path clears it.
    Store().DeleteKey(UDID_FOR_VENDER_KEY);
  });
}

bool IdentifierImpl::HasIdentifier(const std::string& path, bool) const { return Store().HasKey(KEY + path); }

}  // namespace tunora
