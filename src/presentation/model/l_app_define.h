/*
 * Names the default motion group and the priorities with which motions are started.
 */
#pragma once

namespace tunora::LAppDefine {

inline constexpr char MOTION_GROUP_IDLE[] = "idle";

inline constexpr int PRIORITY_NONE = 0;
inline constexpr int PRIORITY_IDLE = 1;
inline constexpr int PRIORITY_NORMAL = 2;
inline constexpr int PRIORITY_FORCE = 3;

}  // namespace tunora::LAppDefine
