#pragma once

#include <string>

namespace tunora::Sigwell {

/// Where the API server is. Main thread only.
class HostManager {
 public:
  static constexpr int HTTPS_PORT = 443;

  static HostManager& Instance();

  /// HTTPS on port 443, plain HTTP on any other.
  void SetURLs(const std::string& host, int port, int signaturePort);
  /// `target` is a path from the root, with its query.
  std::string GetUri(const std::string& target) const;

  const std::string& Host() const { return m_host; }
  int SignaturePort() const { return m_signaturePort; }
  /// Whether the address has been set, so that it need not be discovered.
  bool IsPinged() const { return m_isPinged; }

 private:
  static constexpr int DEVELOPMENT_PORT = 3000;

  std::string m_host = "localhost";
  int m_port = DEVELOPMENT_PORT;
  int m_signaturePort = DEVELOPMENT_PORT;
  bool m_isPinged = false;
};

}  // namespace tunora::Sigwell
