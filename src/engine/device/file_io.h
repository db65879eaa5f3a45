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
