/*
 * Adds up the bytes of finished and running transfers and sets them against the sizes announced
 * through AddFileSize.
 */
#include "server/load/download_progress.h"

namespace tunora {

void DownloadProgress::AddRequest(const std::string& fileName, HttpTransfer request) {
  m_requests.insert_or_assign(fileName, std::move(request));
}

int64_t DownloadProgress::RemoveRequest(const std::string& fileName) {
  const auto request = m_requests.extract(fileName);
  const int64_t received = request ? request.mapped().ReceivedBytes() : 0;
  // Moves the bytes from the running sum to the finished one, so the progress does not fall back
  // when a transfer leaves the map.
  m_totalFileOffset += received;
  return received;
}

void DownloadProgress::Abort() {
  for (auto& entry : m_requests) entry.second.Abort();
  *this = {};
}

float DownloadProgress::TotalProgress() const {
  if (m_totalFileSize <= 0) return -1;
  int64_t received = m_totalFileOffset;
  for (const auto& entry : m_requests) received += entry.second.ReceivedBytes();
  return static_cast<float>(received) / static_cast<float>(m_totalFileSize);
}

}  // namespace tunora
