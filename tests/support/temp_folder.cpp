#include "tests/support/temp_folder.h"

#include <sys/statvfs.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* MEMORY_FOLDER = "/dev/shm";
/// Enough for every test that runs at once, with room to spare for the rest of the machine.
constexpr uint64_t ROOM_NEEDED = uint64_t{4} << 30;

}  // namespace

void KeepTempFoldersInMemory() {
  if (const char* chosen = std::getenv("TMPDIR"); chosen && *chosen) return;
  struct statvfs room{};
  if (statvfs(MEMORY_FOLDER, &room) != 0 || access(MEMORY_FOLDER, W_OK | X_OK) != 0) return;
  if (static_cast<uint64_t>(room.f_bavail) * room.f_frsize < ROOM_NEEDED) return;
  setenv("TMPDIR", MEMORY_FOLDER, 0);
}

}  // namespace engine
