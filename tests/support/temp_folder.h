#pragma once

#include "engine/core/fwd.h"
#include "engine/device/file_io.h"

namespace engine {

using TempFolder = ScratchFolder;

}  // namespace engine
