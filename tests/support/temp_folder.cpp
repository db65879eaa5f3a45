#include "tests/support/temp_folder.h"

namespace engine {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tunora-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine
