#include "tests/journeys/rig/shot_claims.h"

#include <fcntl.h>
#include <sys/file.h>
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
                                     const std::string& journey, std::filesystem::file_time_type programBuilt) {
  std::filesystem::create_directories(claims);
  const ClaimsLock lock(claims);
  const std::filesystem::path claim = claims / shot;
  std::error_code missing;
  const auto claimed = std::filesystem::last_write_time(claim, missing);
  if (!missing && claimed >= programBuilt) {
    std::string owner;
    std::getline(std::ifstream(claim), owner);
    // A journey killed as it wrote its claim leaves it empty.
    if (!owner.empty() && owner != journey) return owner;
  }
  std::filesystem::create_directories(claim.parent_path());
  std::ofstream file(claim, std::ios::trunc);
  file << journey << '\n';
  file.close();
  if (!file) throw std::runtime_error("Could not write the claim " + claim.string());
  return std::nullopt;
}

}  // namespace tunora::journey
