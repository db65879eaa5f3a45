/*
 * Holds the API server's address for the whole process and builds request addresses from it, using
 * the header's defaults until SetURLs is called.
 */
#include "server/transport/host_manager.h"

namespace tunora::Sigwell {

HostManager& HostManager::Instance() {
  static HostManager instance;
  return instance;
}

void HostManager::SetURLs(const std::string& host, int port, int signaturePort) {
  m_host = host;
  m_port = port;
  m_signaturePort = signaturePort;
  m_isPinged = true;
}

std::string HostManager::GetUri(const std::string& target) const {
  // The port is written out even for HTTPS.
  return fmt::format("{}://{}:{}{}", m_port == HTTPS_PORT ? "https" : "http", m_host, m_port, target);
}

}  // namespace tunora::Sigwell
