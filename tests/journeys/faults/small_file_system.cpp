/*
 * Mounts a tmpfs of a fixed size over a folder and uses up its space or its files, so that a
 * journey can meet a full or read-only disk. MountSmall tries the mount first and falls back to a
 * run in a namespace of its own, so callers must leave when it returns null.
 */
#include "tests/journeys/faults/small_file_system.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

namespace fs = std::filesystem;

constexpr char FILLER[] = "filler";
constexpr char FILLERS[] = "fillers";

}  // namespace

SmallFileSystem::SmallFileSystem(fs::path folder, int kilobytes, int files)
    : m_folder(std::move(folder)),
      m_options(files > 0 ? fmt::format("size={}k,nr_inodes={}", kilobytes, files)
                          : fmt::format("size={}k", kilobytes)) {
  // The folder has to exist to be mounted on; what it already holds is hidden until the unmount.
  fs::create_directories(m_folder);
  m_isMounted = mount("tunora-test", m_folder.c_str(), "tmpfs", 0, m_options.c_str()) == 0;
  m_error = m_isMounted ? 0 : errno;
}

SmallFileSystem::~SmallFileSystem() {
  // Detaching works even while files in it are still open, where a plain unmount would fail as
  // busy.
  if (m_isMounted) umount2(m_folder.c_str(), MNT_DETACH);
}

std::string SmallFileSystem::Failure() const { return std::strerror(m_error); }

void SmallFileSystem::SetReadOnly(bool isReadOnly) {
  const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
  // The size options are passed again, so that the remount keeps the same limits.
  if (mount("tunora-test", m_folder.c_str(), "tmpfs", flags, m_options.c_str()) != 0) {
    ADD_FAILURE() << "Could not mount " << m_folder << (isReadOnly ? " read-only: " : " writable: ")
                  << std::strerror(errno);
  }
}

std::unique_ptr<SmallFileSystem> MountSmall(const fs::path& folder, int kilobytes, int files) {
  if (geteuid() != 0) {
    RunAsRootOfOwnNamespace();
    return nullptr;
  }
  auto disk = std::make_unique<SmallFileSystem>(folder, kilobytes, files);
  if (disk->IsMounted()) return disk;
  if (IsRootOfOwnNamespace()) {
    ADD_FAILURE() << "Could not mount a small file system: " << disk->Failure();
    return nullptr;
  }
  // Root without the right to mount, as in a container, may still mount in a namespace of its own.
  disk.reset();
  RunAsRootOfOwnNamespace();
  return nullptr;
}

void FillFolder(const fs::path& folder) {
  std::ofstream filler(folder / FILLER, std::ios::binary | std::ios::app);
  const std::string block(4096, 'x');
  // Only a failed write ends this, so the folder must lie on a small mount.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
}

void FreeFolder(const fs::path& folder) { fs::remove(folder / FILLER); }

void FillFolderWithFiles(const fs::path& folder) {
  const fs::path fillers = folder / FILLERS;
  fs::create_directory(fillers);
  // Each file is closed at once, so the loop runs out of inodes and not of open descriptors.
  for (int count = 0; std::ofstream(fillers / std::to_string(count)); ++count) {
  }
}

void FreeFolderOfFiles(const fs::path& folder) { fs::remove_all(folder / FILLERS); }

}  // namespace tunora::journey
