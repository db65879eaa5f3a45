/*
 * Reads whole files, replaces them in one step, maps them read-only and makes throwaway folders,
 * over stdio and POSIX calls. Failures end in Fail, which turns an errno value into a
 * std::system_error of the generic category, one that StorageFaultOf can sort. Later calls may
 * overwrite errno, so code that cleans up before failing keeps a copy of it first.
 */
#include "engine/device/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The default argument is evaluated at each call, so a plain Fail takes the errno of the call that
// has just failed.
[[noreturn]] void Fail(const char* verb, const std::filesystem::path& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), std::string("Cannot ") + verb + " " + path.string());
}

bool WriteAndSync(std::FILE* file, ByteView content) {
  // fwrite returns 0 for an empty block, which would look like a failure, so empty content is let
  // through without it.
  const bool isWritten = content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1;
  // fflush must come first: it hands stdio's buffer to the kernel, and fdatasync can only push out
  // what the kernel already has.
  return isWritten && std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
}

}  // namespace

Bytes ReadFileBytes(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) Fail("open", path);
  Bytes content;
  std::array<uint8_t, 64 * 1024> chunk;
  // A read of 0 bytes ends the loop both at the end of the file and on an error; only ferror tells
  // them apart.
  while (const size_t size = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    content.insert(content.end(), chunk.data(), chunk.data() + size);
  }
  if (std::ferror(file.get())) Fail("read", path);
  return content;
}

std::string ReadFileText(const std::filesystem::path& path) { return ToText(ReadFileBytes(path)); }

void WriteFileAtomically(const std::filesystem::path& path, ByteView content) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The draft lies beside the target because rename replaces a file in one step only within one
  // file system.
  std::string draft = path.string() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) Fail("create", path);
  const File file(fdopen(descriptor, "wb"), std::fclose);
  // The rename comes last, so the path never names content that has not reached the device.
  if (file && WriteAndSync(file.get(), content) && std::rename(draft.c_str(), path.c_str()) == 0) return;
  const int error = errno;
  std::remove(draft.c_str());
  Fail("write", path, error);
}

MappedFile::MappedFile(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) Fail("open", path);
  struct stat status{};
  const bool isMeasured = fstat(descriptor, &status) == 0;
  int error = errno;
  m_size = isMeasured ? static_cast<size_t>(status.st_size) : 0;
  // An empty file has nothing to map, and is an empty view.
  if (isMeasured && m_size > 0) {
    m_start = mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    error = errno;
  }
  // The mapping outlives the descriptor, but close may change errno, hence the copy in error.
  close(descriptor);
  if (!isMeasured) Fail("read", path, error);
  if (m_start == MAP_FAILED) {
    m_start = nullptr;
    m_size = 0;
    Fail("map", path, error);
  }
}

MappedFile::~MappedFile() {
  if (m_start) munmap(m_start, m_size);
}

void MappedFile::LetGoOfPages() const {
  if (m_start) madvise(m_start, m_size, MADV_DONTNEED);
}

ScratchFolder::ScratchFolder() {
  std::string path = std::filesystem::temp_directory_path() / "tunora-XXXXXX";
  // mkdtemp writes the name it chose over the X's in path, so path is the real folder from here
  // on.
  if (!mkdtemp(path.data())) Fail("create", path);
  m_path = path;
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports failure instead of throwing, as a destructor must not
  // throw.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine
