/*
 * Finds the server's folders from the running program's own path, whatever the working directory.
 */
#include "local_server/server_options.h"

#include "foundation/settings/settings.h"

namespace tunora::local {

ServerOptions ServerOptions::ForThisBuild(std::filesystem::path dataFolder) {
  // A program at /tree/build/bin/game gives /tree/build here, and /tree/content/web for the web
  // pages.
  const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return {.settingsFile = Settings::DefaultFile(),
          .dataFolder = std::move(dataFolder),
          .contentFolder = buildFolder / "content",
          .webFolder = buildFolder.parent_path() / "content/web"};
}

}  // namespace tunora::local
