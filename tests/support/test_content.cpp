#include "tests/support/test_content.h"

#include "engine/assets/pack_format.h"
#include "engine/assets/resources.h"

namespace engine {

void MountTestContent() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").filename();
  const std::filesystem::path pack = Resources::ContentFolder() / "tests" / program / PackFormat::RESOURCES_FILE;
  // Without it, the tests that need no content can still run while a layout is being mended.
  if (exists(pack)) Resources::Mount(Pack::OpenFile(pack));
}

}  // namespace engine
