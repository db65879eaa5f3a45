/*
 * Answers the installation identifier from the engine's device; the path, secret and storage flag
 * have no effect.
 */
#include "foundation/device/device_info_impl.h"

#include "engine/device/device.h"

namespace tunora {

std::string DeviceInfoImpl::UDIDForVendor(const std::string& /*path*/, const std::string& /*secretKey*/,
                                          bool /*external*/) const {
  // Qualified because plain Device would find the member function of that name here.
  return engine::Device::Current().UniqueIdentifier();
}

}  // namespace tunora
