#pragma once

#include "engine/core/component.h"

namespace tunora {

/// Which way a room object faces: ROTATE_0 and ROTATE_180 face left, ROTATE_90 and ROTATE_270 face right. It is
/// `CampObject::RotatePattern`.
enum class CampObjectRotate { ROTATE_0, ROTATE_90, ROTATE_180, ROTATE_270 };

}  // namespace tunora
