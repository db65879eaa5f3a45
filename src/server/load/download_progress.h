#pragma once

#include <map>

#include "engine/http/http_transfer.h"

namespace tunora {

/// How far the downloads of one load have come.
class DownloadProgress {
 public:
  void AddFileSize(int64_t fileSize) { m_totalFileSize += fileSize; }
  void AddRequest(const std::string& fileName, HttpTransfer request);
  /// Returns the bytes that it received, which then count as finished.
  int64_t RemoveRequest(const std::string& fileName);
  /// Ends the running requests, whose partial files go with them, and forgets the sizes.
  void Abort();

  int64_t TotalFileSize() const { return m_totalFileSize; }
  /// From 0 to 1; -1 while there is nothing to download.
  float TotalProgress() const;

 private:
  int64_t m_totalFileSize = 0;
  int64_t m_totalFileOffset = 0;
  std::map<std::string, HttpTransfer> m_requests;
};

}  // namespace tunora
