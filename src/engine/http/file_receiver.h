#pragma once

#include <filesystem>
#include <fstream>

#include "engine/http/http_message.h"

namespace engine {

// Streams a body to disk. The file appears under its name only once it is whole.
class FileReceiver : public HttpReceiver {
 public:
  explicit FileReceiver(std::filesystem::path path);
  ~FileReceiver() override;

  bool ReceiveData(ByteView data) override;
  bool CompleteContent() override;

 private:
  std::filesystem::path m_path;
  std::filesystem::path m_partialPath;
  std::ofstream m_file;
};

}  // namespace engine
