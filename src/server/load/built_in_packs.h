#pragma once

#include <string>
#include <vector>

namespace tunora {

/// The packs that the start-up download fetches besides those that the server names.
std::vector<std::string> BuiltInPackNames();

}  // namespace tunora
