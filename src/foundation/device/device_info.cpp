/*
 * Creates the shared DeviceInfo on first use and guards the installation identifier with a check
 * of the secret.
 */
#include "foundation/device/device_info.h"

namespace tunora {

DeviceInfo& DeviceInfo::Instance() {
  static DeviceInfo instance(std::make_unique<DeviceInfoImpl>());
  return instance;
}

std::string DeviceInfo::UDIDForVendor() const {
  // The length is checked at each call, since the setter accepts a string of any length.
  if (std::ssize(m_udidSecret) != SECRET_KEY_LENGTH) throw SecretKeyDoesNotSetException("UDIDSecret is not set.");
  return m_provider->UDIDForVendor(m_udidPath, m_udidSecret, m_udidSaveExternal);
}

bool DeviceInfo::SetIdentifier(std::string identifier) {
  m_identifier = std::move(identifier);
  return true;
}

}  // namespace tunora
