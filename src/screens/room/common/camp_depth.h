#pragma once

namespace tunora {

/// The depth base of the room: the camera stands 500 before it, and whatever stands in the room behind it.
inline constexpr float CAMP_Z_LIMIT = -4000;  // world units

}  // namespace tunora
