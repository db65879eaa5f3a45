#pragma once

#include <optional>

#include "engine/core/json.h"

namespace tunora::journey {

/// One end of the line between the test process and a run of the game, which carries JSON values.
class Channel {
 public:
  static std::pair<Channel, Channel> CreatePair();
  Channel(Channel&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
  ~Channel() { Close(); }

  void Send(const Json& message) const;
  /// None when the other end is closed.
  std::optional<Json> Receive() const;
  void Close();
  /// For a new child process: lets go of the files and sockets that it inherited, the server's among them.
  void CloseAllOtherFiles() const;

 private:
  explicit Channel(int socket) : m_socket(socket) {}

  int m_socket;
};

}  // namespace tunora::journey
