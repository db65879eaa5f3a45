#pragma once

#include <cstdint>
#include <string>

#include "engine/device/device.h"

namespace tunora::Storage {

/// What the application may still write on the file system that holds `path`.
inline int64_t GetFreeBytes(const std::string& path) { return engine::Device::Current().FreeBytes(path); }

}  // namespace tunora::Storage
