/*
 * Keeps small text files that say which journey, in which build of the program, owns each
 * screenshot, and deletes pictures whose owners are gone. ClaimShot records or refuses ownership,
 * and the two Clear functions read the same files back to choose what to remove. All three take
 * one file lock before they read a claim and hold it until they return, so that reading, deciding
 * and writing are one step to other processes. Builds are told apart only by comparing program
 * strings such as ProgramOf makes.
 */
#include "tests/journeys/rig/shot_claims.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace tunora::journey {
namespace {

constexpr const char* LOCK_FILE = ".lock";

/// Held while a claim is read and written, so that two journeys saving the same shot at once do not both take it.
class ClaimsLock {
 public:
  // The folder must exist already, since open creates the file but not its parents. Each lock
  // opens the file afresh, and flock belongs to that opening, so two threads of one process shut
  // each other out as two processes do.
  explicit ClaimsLock(const std::filesystem::path& claims)
      : m_file(open((claims / LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (m_file < 0) throw std::system_error(errno, std::generic_category(), "opening the lock of the shots' claims");
    while (flock(m_file, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      // The destructor does not run for a constructor that throws, so the file is closed here, and
      // errno is kept first because close may change it.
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

struct Claim {
  std::string journey;
  std::string program;
};

// A missing or empty file gives two empty strings, and a file cut off after its first line gives a
// journey without a program.
Claim ReadClaim(const std::filesystem::path& claim) {
  Claim read;
  if (std::ifstream file(claim); std::getline(file, read.journey)) std::getline(file, read.program);
  return read;
}

/// Each claim in `claims`, as the claim's file and the shot's path under the shots' folder.
std::vector<std::pair<std::filesystem::path, std::filesystem::path>> ClaimFiles(const std::filesystem::path& claims) {
  // The list is complete before it is returned, so callers may delete files without disturbing a
  // directory walk.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(claims)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".claim") continue;
    files.emplace_back(entry.path(), std::filesystem::relative(entry.path(), claims).replace_extension(".png"));
  }
  return files;
}

void RemoveShot(const std::filesystem::path& shots, const std::filesystem::path& claim,
                const std::filesystem::path& shot) {
  // The picture goes first: if the work stops between the two, the claim is still there to lead a
  // later clearing to it. A picture that was never written is no error, as remove accepts a
  // missing file.
  std::filesystem::remove(shots / shot);
  std::filesystem::remove(claim);
}

}  // namespace

std::filesystem::path ClaimsOf(const std::filesystem::path& shots) { return shots / ".journeys"; }
std::filesystem::path FailuresOf(const std::filesystem::path& shots) { return shots / "failures"; }

std::optional<std::string> ClaimShot(const std::filesystem::path& claims, const std::filesystem::path& shot,
                                     const std::string& journey, const std::string& program) {
  std::filesystem::create_directories(claims);
  const ClaimsLock lock(claims);
  const std::filesystem::path claim = (claims / shot).replace_extension(".claim");
  const Claim owner = ReadClaim(claim);
  // A journey killed as it wrote its claim leaves it empty, and so without a program.
  if (owner.program == program && owner.journey != journey) return owner.journey;
  std::filesystem::create_directories(claim.parent_path());
  std::ofstream file(claim, std::ios::trunc);
  file << journey << '\n' << program << '\n';
  // Closing flushes the text, so that a full disk shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("Could not write the claim " + claim.string());
  return std::nullopt;
}

void ClearOldShots(const std::filesystem::path& shots, const std::string& journey, const std::string& program) {
  const std::filesystem::path claims = ClaimsOf(shots);
  if (!std::filesystem::exists(claims)) return;
  const ClaimsLock lock(claims);
  for (const auto& [claim, shot] : ClaimFiles(claims)) {
    const Claim owner = ReadClaim(claim);
    if (owner.journey == journey && owner.program != program) RemoveShot(shots, claim, shot);
  }
}

void ClearShotsOfNoJourney(const std::filesystem::path& shots, const std::set<std::string>& journeys,
                           const std::string& program) {
  const std::filesystem::path claims = ClaimsOf(shots);
  if (!std::filesystem::exists(shots)) return;
  std::filesystem::create_directories(claims);
  const ClaimsLock lock(claims);
  const std::filesystem::path cleared = claims / ".cleared";
  // The stamp is read under the lock, so a process that waited while another cleared finds it and
  // leaves at once. With no stamp yet, getline fails and the clearing goes on.
  if (std::string last; std::getline(std::ifstream(cleared), last) && last == program) return;

  for (const auto& [claim, shot] : ClaimFiles(claims)) {
    if (!journeys.contains(ReadClaim(claim).journey)) RemoveShot(shots, claim, shot);
  }
  // Claims were once named as their shots are.
  std::vector<std::filesystem::path> others;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(claims)) {
    // The lock file must stay: if it were deleted, the next process would lock a new file while
    // this one still holds the old.
    const bool isOurs =
        entry.path().extension() == ".claim" || entry.path() == cleared || entry.path() == claims / LOCK_FILE;
    if (entry.is_regular_file() && !isOurs) others.push_back(entry.path());
  }
  for (const std::filesystem::path& other : others) std::filesystem::remove(other);
  // A shot is claimed before it is saved, under the lock that is held here: one without a claim is no journey's.
  std::vector<std::filesystem::path> unclaimed;
  for (auto entry = std::filesystem::recursive_directory_iterator(shots);
       entry != std::filesystem::recursive_directory_iterator(); ++entry) {
    // Failure pictures have no claims, and would be deleted as unclaimed if the walk went into
    // their folder.
    if (entry->path() == claims || entry->path() == FailuresOf(shots)) {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file() && entry->path().extension() == ".png" &&
               !std::filesystem::exists(
                   (claims / std::filesystem::relative(entry->path(), shots)).replace_extension(".claim"))) {
      unclaimed.push_back(entry->path());
    }
  }
  for (const std::filesystem::path& shot : unclaimed) std::filesystem::remove(shot);

  // Written last, so that a clearing that throws or is killed halfway is done again by the next
  // call.
  std::ofstream file(cleared, std::ios::trunc);
  file << program << '\n';
  file.close();
  if (!file) throw std::runtime_error("Could not write " + cleared.string());
}

std::string ProgramOf(const std::filesystem::path& executable) {
  // A process's link to its program leads to the file that it started from, even once that file has been replaced.
  struct stat file{};
  if (stat(executable.c_str(), &file) != 0) {
    throw std::system_error(errno, std::generic_category(), "reading the program " + executable.string());
  }
  // Device and inode tell files apart, and the modification time covers an inode number that is
  // used again. Nanoseconds are padded to nine digits: 12 seconds and 5 nanoseconds read
  // 12.000000005.
  return fmt::format("{}:{} {}.{:09}", file.st_dev, file.st_ino, file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
}

}  // namespace tunora::journey
