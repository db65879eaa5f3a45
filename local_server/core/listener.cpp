#include "local_server/core/listener.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <charconv>

namespace tunora::local {
namespace {

/// More than the client ever has in flight, so that stalled answers hold up no others.
constexpr size_t THREADS = 16;
constexpr size_t MAX_BODY_BYTES = 16 << 20;
/// Headers longer than this are not waited for: they go to the library as they are, which refuses them.
constexpr size_t MAX_HEADER_BYTES = 64 << 10;
constexpr std::string_view JSON_SUFFIX = ".json";
/// What a paced answer sends at a time.
constexpr size_t PACED_BYTES = 16 << 10;
/// How long a connection has, from when it is accepted, to send its request, headers and body, however it spreads
/// the bytes. The client sends a request at once; the requests are read whole before a thread takes them up, so a
/// slow sender holds no thread from the others.
constexpr std::chrono::seconds READING_DEADLINE{5};
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view TIMED_OUT = "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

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

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

/// Where a chunked body ends, once it has arrived whole. A body that cannot be read as chunks, or too long a chunk,
/// ends where it stands: the library refuses it.
std::optional<size_t> ChunkedLength(std::string_view body) {
  size_t at = 0;
  while (true) {
    const size_t lineEnd = body.find("\r\n", at);
    if (lineEnd == std::string_view::npos) return std::nullopt;
    size_t size = 0;
    if (std::from_chars(body.data() + at, body.data() + lineEnd, size, 16).ec != std::errc() || size > MAX_BODY_BYTES) {
      return body.size();
    }
    if (size == 0) {
      // Then the trailers, up to an empty line.
      const size_t end = body.find("\r\n\r\n", lineEnd);
      return end == std::string_view::npos ? std::nullopt : std::optional(end + 4);
    }
    at = lineEnd + 2 + size + 2;
    if (at > body.size()) return std::nullopt;
  }
}

/// How much of a request has arrived.
struct Arrival {
  /// Nothing more is waited for: the request is whole, or is refused as it stands.
  bool isWhole = false;
  /// Where the line "Expect: 100-continue" is, from its start to past its end, once the headers are in.
  std::optional<std::pair<size_t, size_t>> expectation;
};

Arrival Examine(std::string_view bytes) {
  const size_t headersEnd = bytes.find("\r\n\r\n");
  if (headersEnd == std::string_view::npos) return {.isWhole = bytes.size() > MAX_HEADER_BYTES};
  if (bytes.size() > MAX_HEADER_BYTES + MAX_BODY_BYTES) return {.isWhole = true};

  Arrival arrival;
  std::optional<std::string_view> length;
  bool isChunked = false;
  for (size_t at = bytes.find("\r\n") + 2; at < headersEnd + 2;) {
    const size_t end = bytes.find("\r\n", at);
    const std::string_view line = bytes.substr(at, end - at);
    const size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = colon == std::string_view::npos ? "" : Trimmed(line.substr(colon + 1));
    if (SameName(name, "Content-Length")) length = value;
    if (SameName(name, "Transfer-Encoding")) isChunked = SameName(value, "chunked");
    if (SameName(name, "Expect") && SameName(value, "100-continue")) arrival.expectation = {at, end + 2};
    at = end + 2;
  }
  const std::string_view body = bytes.substr(headersEnd + 4);
  if (isChunked) {
    arrival.isWhole = ChunkedLength(body).has_value();
  } else if (length) {
    size_t size = 0;
    const bool isNumber = std::from_chars(length->data(), length->data() + length->size(), size).ec == std::errc();
    // A length that is no number, or too long a body, is refused by the library without the body.
    arrival.isWhole = !isNumber || size > MAX_BODY_BYTES || body.size() >= size;
  } else {
    arrival.isWhole = true;
  }
  return arrival;
}

void SendAtOnce(int socket, std::string_view bytes) {
  send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void SetBlocking(int socket, bool isBlocking) {
  const int flags = fcntl(socket, F_GETFL);
  fcntl(socket, F_SETFL, isBlocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

void Hang(int socket) {
  ::shutdown(socket, SHUT_RDWR);
  close(socket);
}

void AddressOf(int socket, bool isRemote, std::string& ip, int& port) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  const int result = isRemote ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size)
                              : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  if (result != 0 || address.sin_family != AF_INET) return;
  std::array<char, INET_ADDRSTRLEN> text{};
  inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
  ip = text.data();
  port = ntohs(address.sin_port);
}

/// A connection whose request has been read whole: the library reads it from here and writes its answer to the socket,
/// which waits as long as the socket's send timeout.
class Connection final : public httplib::Stream {
 public:
  Connection(int socket, const std::string& request) : m_socket(socket), m_request(request) {}

  bool is_readable() const override { return m_read < m_request.size(); }
  bool is_writable() const override { return true; }

  ssize_t read(char* ptr, size_t size) override {
    const size_t count = std::min(size, m_request.size() - m_read);
    std::memcpy(ptr, m_request.data() + m_read, count);
    m_read += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* ptr, size_t size) override {
    for (size_t sent = 0; sent < size;) {
      const ssize_t count = send(m_socket, ptr + sent, size - sent, MSG_NOSIGNAL);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return -1;
      sent += static_cast<size_t>(count);
    }
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_socket, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_socket, false, ip, port); }
  socket_t socket() const override { return m_socket; }

 private:
  int m_socket;
  const std::string& m_request;
  size_t m_read = 0;
};

/// The socket of the connection whose request the thread is answering.
thread_local int t_socket = -1;

/// Hands each accepted connection on at once, on the thread that accepted it.
class AtOnce final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override { task(); }
  void shutdown() override {}
};

/// Reads every connection's request whole on one thread, within the deadline from its acceptance, and only then gives
/// it to one of the threads that answer. A connection that misses the deadline is answered 408 and closed.
class ReadingServer final : public httplib::Server {
 public:
  ReadingServer() : m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_answering(THREADS) {
    if (m_wake < 0) throw std::runtime_error("no event for the listener");
    new_task_queue = [] { return new AtOnce; };
    m_reading = std::jthread([this](const std::stop_token& stop) { Read(stop); });
  }

  ~ReadingServer() override {
    m_reading.request_stop();
    Wake();
    m_reading.join();
    m_answering.shutdown();
    close(m_wake);
  }

 private:
  struct Incoming {
    int socket = -1;
    std::chrono::steady_clock::time_point deadline;
    std::string bytes;
    bool isContinued = false;
  };

  /// Called by the library with each connection that it accepts.
  bool process_and_close_socket(socket_t socket) override {
    SetBlocking(socket, false);
    {
      std::lock_guard lock(m_mutex);
      m_accepted.push_back({.socket = socket, .deadline = std::chrono::steady_clock::now() + READING_DEADLINE});
    }
    Wake();
    return true;
  }

  void Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
  }

  void Read(const std::stop_token& stop) {
    std::vector<Incoming> incoming;
    std::vector<pollfd> polled;
    while (!stop.stop_requested()) {
      {
        std::lock_guard lock(m_mutex);
        std::ranges::move(m_accepted, std::back_inserter(incoming));
        m_accepted.clear();
      }
      polled.assign(1, {.fd = m_wake, .events = POLLIN});
      auto nearest = std::chrono::steady_clock::time_point::max();
      for (const Incoming& connection : incoming) {
        polled.push_back({.fd = connection.socket, .events = POLLIN});
        nearest = std::min(nearest, connection.deadline);
      }
      int timeout = -1;
      if (!incoming.empty()) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nearest - std::chrono::steady_clock::now());
        timeout =
            static_cast<int>(std::clamp<int64_t>(wait.count(), 0, READING_DEADLINE / std::chrono::milliseconds(1)));
      }
      if (poll(polled.data(), polled.size(), timeout) < 0 && errno != EINTR) break;
      if (polled[0].revents != 0) {
        uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t drained = ::read(m_wake, &wakes, sizeof wakes);
      }

      const auto now = std::chrono::steady_clock::now();
      std::vector<Incoming> waiting;
      for (size_t index = 0; index < incoming.size(); ++index) {
        Incoming& connection = incoming[index];
        const bool isWaiting = polled[index + 1].revents == 0 || Receive(connection);
        if (isWaiting && now >= connection.deadline) {
          SendAtOnce(connection.socket, TIMED_OUT);
          Hang(connection.socket);
        } else if (isWaiting) {
          waiting.push_back(std::move(connection));
        }
      }
      incoming = std::move(waiting);
    }
    for (const Incoming& connection : incoming) Hang(connection.socket);
  }

  /// Takes what has arrived; returns whether more is to be waited for, having handed the request on or closed the
  /// connection if not.
  bool Receive(Incoming& connection) {
    std::array<char, 16 << 10> buffer{};
    bool isEnded = false;
    while (connection.bytes.size() <= MAX_HEADER_BYTES + MAX_BODY_BYTES) {
      const ssize_t count = recv(connection.socket, buffer.data(), buffer.size(), 0);
      if (count > 0) {
        connection.bytes.append(buffer.data(), static_cast<size_t>(count));
        continue;
      }
      if (count < 0 && errno == EINTR) continue;
      isEnded = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
      break;
    }
    const Arrival arrival = Examine(connection.bytes);
    if (connection.bytes.empty() && isEnded) {
      Hang(connection.socket);
      return false;
    }
    // The caller that stops sending halfway has its request refused by the library as it stands.
    if (!arrival.isWhole && !isEnded) {
      if (arrival.expectation && !connection.isContinued) SendAtOnce(connection.socket, CONTINUE);
      connection.isContinued = connection.isContinued || arrival.expectation.has_value();
      return true;
    }
    // Told to go on, or not waiting to be: the library must not say so again.
    if (arrival.expectation) {
      const auto [start, end] = *arrival.expectation;
      connection.bytes.erase(start, end - start);
    }
    SetBlocking(connection.socket, true);
    m_answering.enqueue(
        [this, socket = connection.socket, bytes = std::move(connection.bytes)] { Answer(socket, bytes); });
    return false;
  }

  void Answer(int socket, const std::string& request) {
    Connection connection(socket, request);
    bool isClosed = false;
    t_socket = socket;
    process_request(connection, true, isClosed, nullptr);
    t_socket = -1;
    Hang(socket);
  }

  int m_wake;
  std::mutex m_mutex;
  std::vector<Incoming> m_accepted;
  httplib::ThreadPool m_answering;
  std::jthread m_reading;
};

/// Whether the caller of the request in hand has hung up, asked of its socket.
class HangUpCheck {
 public:
  HangUpCheck() : m_socket(t_socket) {}

  bool operator()() const {
    if (m_socket < 0) return false;
    char byte = 0;
    const ssize_t peeked = recv(m_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
  }

 private:
  int m_socket;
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
    const HangUpCheck hasHungUp;
    Send(handler(request, hasHungUp), response, pacer);
  };

  auto server = std::make_unique<ReadingServer>();
  server->Get(".*", serve).Put(".*", serve).Post(".*", serve);
  server->set_payload_max_length(MAX_BODY_BYTES);
  server->set_tcp_nodelay(true);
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
    : m_server(MakeServer(bytesPerSecond, std::move(handler))),
      m_port(BindPort(*m_server, port)),
      m_thread([this] { m_server->listen_after_bind(); }) {
  // Stopping has no effect on a server that has not begun to run.
  while (!m_server->is_running()) std::this_thread::yield();
}

Listener::~Listener() { m_server->stop(); }

}  // namespace tunora::local
