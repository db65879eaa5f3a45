#pragma once

#include "local_server/core/exchange.h"

namespace tunora::local {

/// For "/cdn/<asset version>/<locale>/<platform>/<name>". Every version and locale gets the same packs.
Reply ServePack(const std::filesystem::path& folder, const std::string& path);
/// For "/web/<name>". A name without an extension is an HTML page.
Reply ServeWebPage(const std::filesystem::path& folder, const std::string& path);

}  // namespace tunora::local
