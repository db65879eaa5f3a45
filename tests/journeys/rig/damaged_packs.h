#pragma once

#include <map>
#include <string>

#include "local_server/local_server.h"

namespace tunora::journey {

/// The server hands out a pack of the sample with files replaced, by their names in the pack ("contents/x/y.txt",
/// without the pack's own prefix), and lists its new size among the downloads. A pack whose name ends in ".e" is
/// served encrypted, as the sample's are.
void ServeDamaged(local::LocalServer& server, const std::string& packName,
                  const std::map<std::string, std::string>& files);

}  // namespace tunora::journey
