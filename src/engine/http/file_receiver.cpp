/*
 * Writes a body to the ".part" path and moves it to the real name only after a successful flush.
 */
#include "engine/http/file_receiver.h"

namespace engine {

FileReceiver::FileReceiver(std::filesystem::path path)
    : m_path(std::move(path)), m_partialPath(m_path.string() + ".part"), m_file(m_partialPath, std::ios::binary) {}

FileReceiver::~FileReceiver() {
  std::error_code ignored;
  if (m_file.is_open()) std::filesystem::remove(m_partialPath, ignored);
}

bool FileReceiver::ReceiveData(ByteView data) { return static_cast<bool>(m_file << AsText(data)); }

bool FileReceiver::CompleteContent() {
  if (!m_file.flush()) return false;
  std::error_code error;
  std::filesystem::rename(m_partialPath, m_path, error);
  // Closing marks success: a stream still open tells the destructor to delete the partial file.
  if (!error) m_file.close();
  return !error;
}

}  // namespace engine
