#pragma once

#include <string>

namespace tunora::Profile {

/// The player whose profile the profile scene shows next.
inline std::string DisplayCode;

}  // namespace tunora::Profile
