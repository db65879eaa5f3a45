#pragma once

#include <filesystem>
#include <string>

#include "engine/format/bytes.h"

namespace engine {

// All of these throw std::system_error, naming the path.
Bytes ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileText(const std::filesystem::path& path);
// Creates the folder if need be. Whenever the process dies, the file holds either all of the old or all of the new.
void WriteFileAtomically(const std::filesystem::path& path, ByteView content);

/// A file mapped read-only into memory. Its pages are read in as they are touched, and they belong to the file, so the
/// system may take them back under pressure and read them again when needed. The mapping keeps what the file held when
/// it was opened, even if the file is replaced or removed meanwhile.
class MappedFile {
 public:
  /// Throws std::system_error, naming the path.
  explicit MappedFile(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Text() const { return {static_cast<const char*>(m_start), m_size}; }
  /// Lets go of the pages read so far, as after a first look through the whole file: they are read again once touched.
  void LetGoOfPages() const;

 private:
  void* m_start = nullptr;
  size_t m_size = 0;
};

// A new folder under the system's temporary one, deleted with everything in it when this goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace engine
