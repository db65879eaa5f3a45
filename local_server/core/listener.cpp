#include "local_server/core/listener.h"

#include <httplib.h>

#include <charconv>

namespace tunora::local {
namespace {

/// More than the client ever has in flight, so that stalled answers hold up no others.
constexpr size_t THREADS = 16;
constexpr size_t MAX_BODY_BYTES = 16 << 20;
constexpr std::string_view JSON_SUFFIX = ".json";
/// What a paced answer sends at a time.
constexpr size_t PACED_BYTES = 16 << 10;

/// Spreads what all the connections send over time, as one line of that speed would.
class Pacer {
 public:
  explicit Pacer(int64_t bytesPerSecond) : m_bytesPerSecond(static_cast<double>(bytesPerSecond)) {}

  /// Returns when the line would have carried these bytes.
  void Take(size_t bytes) {
    using Clock = std::chrono::steady_clock;
    const std::chrono::duration<double> length(static_cast<double>(bytes) / m_bytesPerSecond);
    Clock::time_point done;
    {
      std::lock_guard lock(m_mutex);
      m_free = std::max(m_free, Clock::now()) + std::chrono::duration_cast<Clock::duration>(length);
      done = m_free;
    }
    std::this_thread::sleep_until(done);
  }

 private:
  double m_bytesPerSecond;
  std::mutex m_mutex;
  /// When the line has sent all that it was given.
  std::chrono::steady_clock::time_point m_free;
};

Request ReadRequest(const httplib::Request& received) {
  Request request{.method = received.method, .target = received.target, .path = received.path};
  if (request.path.starts_with("/api/") && request.path.ends_with(JSON_SUFFIX)) {
    request.path.resize(request.path.size() - JSON_SUFFIX.size());
    request.isApiCall = true;
  }
  for (const auto& [name, value] : received.headers) request.headers.Set(name, value);
  if (!received.body.empty()) request.payload = ParseJson(received.body).as_object();
  for (const auto& [name, value] : received.params) request.payload[name] = value;
  return request;
}

/// The socket of the connection between these ports, which the library keeps to itself; -1 if there is none.
int FindSocket(int localPort, int remotePort) {
  const auto portOf = [](const sockaddr_in& address) { return static_cast<int>(ntohs(address.sin_port)); };
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    int socket = -1;
    const std::string name = entry.path().filename().string();
    if (std::from_chars(name.data(), name.data() + name.size(), socket).ec != std::errc()) continue;
    sockaddr_in local{};
    sockaddr_in remote{};
    socklen_t localSize = sizeof local;
    socklen_t remoteSize = sizeof remote;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET ||
        getpeername(socket, reinterpret_cast<sockaddr*>(&remote), &remoteSize) != 0) {
      continue;
    }
    if (portOf(local) == localPort && portOf(remote) == remotePort) return socket;
  }
  return -1;
}

/// Looks for the socket only when first asked, since few handlers ask.
class HangUpCheck {
 public:
  explicit HangUpCheck(const httplib::Request& received)
      : m_localPort(received.local_port), m_remotePort(received.remote_port) {}

  bool operator()() {
    std::call_once(m_found, [this] { m_socket = FindSocket(m_localPort, m_remotePort); });
    if (m_socket < 0) return false;
    char byte = 0;
    const ssize_t peeked = recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
  }

 private:
  int m_localPort;
  int m_remotePort;
  std::once_flag m_found;
  int m_socket = -1;
};

void Send(Listener::Delivery delivery, httplib::Response& response, const std::shared_ptr<Pacer>& pacer) {
  Reply& reply = delivery.reply;
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (pacer && !delivery.isCut) {
    const auto body = std::make_shared<const std::string>(std::move(reply.body));
    return response.set_content_provider(body->size(), reply.contentType,
                                         [body, pacer](size_t offset, size_t, auto& sink) {
                                           const size_t size = std::min(PACED_BYTES, body->size() - offset);
                                           pacer->Take(size);
                                           return sink.write(body->data() + offset, size);
                                         });
  }
  if (!delivery.isCut) return response.set_content(reply.body, reply.contentType);

  const size_t size = reply.body.size();
  response.set_content_provider(size, reply.contentType, [body = std::move(reply.body)](size_t, size_t, auto& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

std::unique_ptr<httplib::Server> MakeServer(int64_t bytesPerSecond, Listener::Handler handler) {
  const auto pacer = bytesPerSecond > 0 ? std::make_shared<Pacer>(bytesPerSecond) : nullptr;
  const auto serve = [handler = std::move(handler), pacer](const httplib::Request& received,
                                                           httplib::Response& response) {
    Request request;
    try {
      request = ReadRequest(received);
    } catch (const std::exception&) {
      return Send({Reply::Error(Status::BAD_REQUEST, "The body is not a JSON object.")}, response, pacer);
    }
    HangUpCheck hasHungUp(received);
    Send(handler(request, std::ref(hasHungUp)), response, pacer);
  };

  auto server = std::make_unique<httplib::Server>();
  server->Get(".*", serve).Put(".*", serve).Post(".*", serve);
  server->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
  server->set_payload_max_length(MAX_BODY_BYTES);
  server->set_tcp_nodelay(true);
  // An idle connection would occupy a thread, and delay stopping.
  server->set_keep_alive_max_count(1);
  // The library's default would let a second server share the port.
  server->set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  return server;
}

int BindPort(httplib::Server& server, int port) {
  if (port == 0)
    port = server.bind_to_any_port(Listener::HOST);
  else if (!server.bind_to_port(Listener::HOST, port))
    throw std::runtime_error(fmt::format("port {} is in use", port));
  if (port < 0) throw std::runtime_error("no port is free");
  return port;
}

}  // namespace

Listener::Listener(int port, int64_t bytesPerSecond, Handler handler)
    : m_server(MakeServer(bytesPerSecond, std::move(handler))),
      m_port(BindPort(*m_server, port)),
      m_thread([this] { m_server->listen_after_bind(); }) {
  // Stopping has no effect on a server that has not begun to run.
  while (!m_server->is_running()) std::this_thread::yield();
}

Listener::~Listener() { m_server->stop(); }

}  // namespace tunora::local
