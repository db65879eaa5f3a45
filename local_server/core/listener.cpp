#include "local_server/core/listener.h"

#include <httplib.h>

#include <sys/stat.h>

#include <charconv>
#include <condition_variable>
#include <set>

namespace tunora::local {
namespace {

/// More than the client ever has in flight, so that stalled answers hold up no others.
constexpr size_t THREADS = 16;
constexpr size_t MAX_BODY_BYTES = 16 << 20;
constexpr std::string_view JSON_SUFFIX = ".json";
/// What a paced answer sends at a time.
constexpr size_t PACED_BYTES = 16 << 10;
/// How long a connection has, from when a thread takes it up, to send its request, headers and body, however it
/// spreads the bytes: the client sends a request at once, and a slower sender would hold a thread from all others.
constexpr std::chrono::seconds READING_DEADLINE{5};
constexpr std::chrono::milliseconds DEADLINE_POLL{50};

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

/// The identity of a socket, which unlike its number is not given to another while the socket is open.
std::optional<ino_t> SocketIdentity(int socket) {
  struct stat status{};
  if (fstat(socket, &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
  return status.st_ino;
}

/// The connections that have been accepted on the port.
std::vector<int> AcceptedSockets(int localPort) {
  std::vector<int> sockets;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    int socket = -1;
    const std::string name = entry.path().filename().string();
    if (std::from_chars(name.data(), name.data() + name.size(), socket).ec != std::errc()) continue;
    sockaddr_in local{};
    sockaddr_in remote{};
    socklen_t localSize = sizeof local;
    socklen_t remoteSize = sizeof remote;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 && local.sin_family == AF_INET &&
        ntohs(local.sin_port) == localPort &&
        getpeername(socket, reinterpret_cast<sockaddr*>(&remote), &remoteSize) == 0) {
      sockets.push_back(socket);
    }
  }
  return sockets;
}

/// A connection under way, as its thread sees it.
struct Reading {
  /// A copy of the connection's socket, which keeps its number from going to another until the connection is done.
  int socket = -1;
  std::optional<std::chrono::steady_clock::time_point> deadline;
  std::atomic<bool> isRead = false;
};

thread_local Reading* t_reading = nullptr;

/// The library's threads, which end the connections that are still sending their request at the deadline. The library
/// hands a thread the accepted socket without telling anyone, so it is found as the one connection to the port that is
/// not yet known, which is sound because the library accepts the next connection only after it has handed on this one.
class DeadlinePool : public httplib::TaskQueue {
 public:
  DeadlinePool(size_t threads, std::function<int()> port)
      : m_pool(threads), m_port(std::move(port)), m_watchdog([this](std::stop_token stop) { Watch(stop); }) {}

  ~DeadlinePool() override { m_watchdog.request_stop(); }

  void enqueue(std::function<void()> task) override {
    auto reading = std::make_shared<Reading>();
    reading->socket = CopyNewSocket();
    m_pool.enqueue([this, reading, task = std::move(task)] {
      {
        std::lock_guard lock(m_mutex);
        reading->deadline = std::chrono::steady_clock::now() + READING_DEADLINE;
        m_readings.push_back(reading);
      }
      t_reading = reading.get();
      task();
      t_reading = nullptr;
      std::lock_guard lock(m_mutex);
      std::erase(m_readings, reading);
      Forget(*reading);
    });
  }

  void shutdown() override {
    m_pool.shutdown();
    m_watchdog.request_stop();
  }

  /// Called by the handler of the connection in hand: its request has arrived whole.
  static void MarkRead() {
    if (t_reading) t_reading->isRead = true;
  }

 private:
  int CopyNewSocket() {
    std::lock_guard lock(m_mutex);
    for (const int socket : AcceptedSockets(m_port())) {
      const std::optional<ino_t> identity = SocketIdentity(socket);
      if (!identity || m_known.contains(*identity)) continue;
      m_known.insert(*identity);
      return dup(socket);
    }
    return -1;
  }

  void Forget(Reading& reading) {
    if (reading.socket < 0) return;
    if (const std::optional<ino_t> identity = SocketIdentity(reading.socket)) m_known.erase(*identity);
    close(std::exchange(reading.socket, -1));
  }

  void Watch(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
      m_stopped.wait_for(lock, stop, DEADLINE_POLL, [] { return false; });
      const auto now = std::chrono::steady_clock::now();
      for (const auto& reading : m_readings) {
        if (reading->isRead || reading->socket < 0 || now < *reading->deadline) continue;
        ::shutdown(reading->socket, SHUT_RDWR);
        reading->isRead = true;
      }
    }
  }

  httplib::ThreadPool m_pool;
  std::function<int()> m_port;
  std::mutex m_mutex;
  std::condition_variable_any m_stopped;
  std::vector<std::shared_ptr<Reading>> m_readings;
  std::set<ino_t> m_known;
  std::jthread m_watchdog;
};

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

std::unique_ptr<httplib::Server> MakeServer(int64_t bytesPerSecond, Listener::Handler handler,
                                            std::function<int()> port) {
  const auto pacer = bytesPerSecond > 0 ? std::make_shared<Pacer>(bytesPerSecond) : nullptr;
  const auto serve = [handler = std::move(handler), pacer](const httplib::Request& received,
                                                           httplib::Response& response) {
    DeadlinePool::MarkRead();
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
  server->new_task_queue = [port = std::move(port)] { return new DeadlinePool(THREADS, port); };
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

Listener::Listener(int port, int64_t bytesPerSecond, Handler handler)
    : m_server(MakeServer(bytesPerSecond, std::move(handler), [this] { return m_port; })),
      m_port(BindPort(*m_server, port)),
      m_thread([this] { m_server->listen_after_bind(); }) {
  // Stopping has no effect on a server that has not begun to run.
  while (!m_server->is_running()) std::this_thread::yield();
}

Listener::~Listener() { m_server->stop(); }

}  // namespace tunora::local
