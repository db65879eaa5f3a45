#include "tests/journeys/rig/shot_claims.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace tunora::journey {
namespace {

/// Held while a claim is read and written, so that two journeys saving the same shot at once do not both take it.
class ClaimsLock {
 public:
  explicit ClaimsLock(const std::filesystem::path& claims)
      : m_file(open((claims / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (m_file < 0) throw std::system_error(errno, std::generic_category(), "opening the lock of the shots' claims");
    while (flock(m_file, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(m_file);
      throw std::system_error(error, std::generic_category(), "locking the shots' claims");
    }
  }
  ~ClaimsLock() { close(m_file); }
  ClaimsLock(const ClaimsLock&) = delete;
  ClaimsLock& operator=(const ClaimsLock&) = delete;

 private:
  int m_file;
};

}  // namespace

std::optional<std::string> ClaimShot(const std::filesystem::path& claims, const std::filesystem::path& shot,
                                     const std::string& journey, const std::string& program) {
  std::filesystem::create_directories(claims);
  const ClaimsLock lock(claims);
  const std::filesystem::path claim = (claims / shot).replace_extension(".claim");
  std::string owner;
  std::string ownersProgram;
  if (std::ifstream file(claim); std::getline(file, owner)) std::getline(file, ownersProgram);
  // A journey killed as it wrote its claim leaves it empty, and so without a program.
  if (ownersProgram == program && owner != journey) return owner;
  std::filesystem::create_directories(claim.parent_path());
  std::ofstream file(claim, std::ios::trunc);
  file << journey << '\n' << program << '\n';
  file.close();
  if (!file) throw std::runtime_error("Could not write the claim " + claim.string());
  return std::nullopt;
}

std::string ProgramOf(const std::filesystem::path& executable) {
  // A process's link to its program leads to the file that it started from, even once that file has been replaced.
  struct stat file{};
  if (stat(executable.c_str(), &file) != 0) {
    throw std::system_error(errno, std::generic_category(), "reading the program " + executable.string());
  }
  return fmt::format("{}:{} {}.{:09}", file.st_dev, file.st_ino, file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
}

}  // namespace tunora::journey
