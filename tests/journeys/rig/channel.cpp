/*
 * Passes JSON values between two processes over a pair of connected stream sockets. Each message
 * travels as its length, a raw size_t, followed by its text, so both ends must agree on that
 * type's size and byte order.
 */
#include "tests/journeys/rig/channel.h"

#include <sys/socket.h>
#include <unistd.h>

namespace tunora::journey {
namespace {

bool ReceiveAll(int socket, void* data, size_t size) {
  return TEMP_FAILURE_RETRY(recv(socket, data, size, MSG_WAITALL)) == static_cast<ssize_t>(size);
}

}  // namespace

std::pair<Channel, Channel> Channel::CreatePair() {
  std::array<int, 2> sockets;
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, sockets.data()) != 0) throw std::runtime_error("No socket pair");
  return {Channel(sockets[0]), Channel(sockets[1])};
}

void Channel::Send(const Json& message) const {
  const std::string text = SerializeJson(message);
  const size_t size = text.size();
  send(m_socket, &size, sizeof size, MSG_NOSIGNAL);
  send(m_socket, text.data(), size, MSG_NOSIGNAL);
}

std::optional<Json> Channel::Receive() const {
  size_t size = 0;
  if (!ReceiveAll(m_socket, &size, sizeof size)) return std::nullopt;
  std::string text(size, '\0');
  if (!ReceiveAll(m_socket, text.data(), size)) return std::nullopt;
  return ParseJson(text);
}

void Channel::Close() {
  if (m_socket >= 0) close(std::exchange(m_socket, -1));
}

void Channel::CloseAllOtherFiles() const {
  // With the socket at 5, this closes 3 to 4 and the next call 6 upwards: the standard streams and
  // the channel itself stay open.
  close_range(STDERR_FILENO + 1, m_socket - 1, 0);
  close_range(m_socket + 1, ~0u, 0);
}

}  // namespace tunora::journey
