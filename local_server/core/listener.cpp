#include "local_server/core/listener.h"

#include <httplib.h>
#include <unicode/utf8.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <cstring>
#include <deque>

#include "engine/core/log.h"
#include "local_server/core/fork_gate.h"
#include "local_server/core/framing.h"

namespace tunora::local {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t MAX_REQUEST_BYTES = RequestFraming::MAX_HEADER_BYTES + RequestFraming::MAX_BODY_BYTES;
constexpr std::string_view JSON_SUFFIX = ".json";
/// What a paced answer sends at a time.
constexpr size_t PACED_BYTES = 16 << 10;
/// How long a connection that has been answered, or refused, is read from and what it sends thrown away before it is
/// closed, so that its caller reads the answer rather than a reset.
constexpr std::chrono::seconds LINGER{1};
/// How long the reading waits after the system failed to tell it which connections have sent something.
constexpr std::chrono::milliseconds POLL_RETRY{100};
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int TOO_LARGE = 413;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;
constexpr char ENCODED_WORDS[] = "The server takes no compressed request (Content-Encoding).";
constexpr char UNREADABLE_WORDS[] = "The server cannot read the request.";

/// Whether the bytes are UTF-8, as every text that a player's state keeps must be for the state to be read again.
bool IsUtf8(std::string_view text) {
  for (size_t next = 0; next < text.size();) {
    UChar32 letter = 0;
    U8_NEXT(text.data(), next, text.size(), letter);  // NOLINT(bugprone-inc-dec-in-conditions): ICU's
    if (letter < 0) return false;
  }
  return true;
}

/// An answer that refuses a connection before its request is read, with the words that the client shows the player.
std::string RefusalAnswer(int status, std::string_view reason, std::string_view headers, const std::string& words) {
  const std::string body = Reply::Error(status, words).body;
  return fmt::format(
      "HTTP/1.1 {} {}\r\n{}Content-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      reason, headers, body.size(), body);
}

/// A 503 that the client's retry shows the player, with when to retry.
std::string BusyAnswer() {
  return RefusalAnswer(Status::UNAVAILABLE, "Service Unavailable", "Retry-After: 1\r\n",
                       "The server is busy. Please try again in a moment.");
}

std::string TimedOutAnswer() {
  return RefusalAnswer(408, "Request Timeout", "", "The request took too long to arrive. Please try again.");
}

std::string EncodedAnswer() {
  return RefusalAnswer(UNSUPPORTED_MEDIA_TYPE, "Unsupported Media Type", "", ENCODED_WORDS);
}

std::string MalformedAnswer() { return RefusalAnswer(Status::BAD_REQUEST, "Bad Request", "", UNREADABLE_WORDS); }

/// Spreads what all the connections send over time, as one line of that speed would.
class Pacer {
 public:
  explicit Pacer(int64_t bytesPerSecond) : m_bytesPerSecond(static_cast<double>(bytesPerSecond)) {}

  /// Returns when the line would have carried these bytes.
  void Take(size_t bytes) {
    const std::chrono::duration<double> length(static_cast<double>(bytes) / m_bytesPerSecond);
    Clock::time_point done;
    {
      std::lock_guard lock(m_mutex);
      m_free = std::max(m_free, Clock::now()) + std::chrono::duration_cast<Clock::duration>(length);
      done = m_free;
    }
    ForkGate::Waiting waiting;
    std::this_thread::sleep_until(done);
  }

 private:
  double m_bytesPerSecond;
  std::mutex m_mutex;
  /// When the line has sent all that it was given.
  Clock::time_point m_free;
};

void SendAtOnce(int socket, std::string_view bytes) {
  send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void SetNonBlocking(int socket) { fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK); }

/// Reads what has arrived, up to a bound so that a fast sender holds up no other connection, and throws it away.
/// Returns whether the caller has hung up, or the connection failed.
bool ThrowAwayWhatArrived(int socket) {
  std::array<char, 16 << 10> buffer{};
  for (int round = 0; round < 16; ++round) {
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    if (count > 0) continue;
    if (count < 0 && errno == EINTR) continue;
    return count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
  }
  return false;
}

int MakeWakeEvent() {
  const int event = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (event < 0) throw std::runtime_error(fmt::format("no event for the listener: {}", std::strerror(errno)));
  return event;
}

int PollTimeout(Clock::time_point nearest, std::chrono::milliseconds longest) {
  if (nearest == Clock::time_point::max()) return -1;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nearest - Clock::now());
  return static_cast<int>(std::clamp<int64_t>(wait.count(), 0, longest.count()));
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

/// A connection whose request has been read whole: the library reads it from here and writes its answer to the socket.
/// The writing may wait for the caller to take the bytes only so long in all, however they are taken.
class Connection final : public httplib::Stream {
 public:
  Connection(int socket, const std::string& request, std::chrono::milliseconds writing)
      : m_socket(socket), m_request(request), m_waitLeft(writing) {}

  bool is_readable() const override { return m_read < m_request.size(); }
  bool is_writable() const override { return m_waitLeft > Clock::duration::zero(); }

  ssize_t read(char* ptr, size_t size) override {
    const size_t count = std::min(size, m_request.size() - m_read);
    std::memcpy(ptr, m_request.data() + m_read, count);
    m_read += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* ptr, size_t size) override {
    for (size_t sent = 0; sent < size;) {
      const ssize_t count = send(m_socket, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (count > 0) {
        sent += static_cast<size_t>(count);
      } else if (count < 0 && errno != EINTR && !((errno == EAGAIN || errno == EWOULDBLOCK) && WaitUntilWritable())) {
        return -1;
      }
    }
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_socket, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(m_socket, false, ip, port); }
  socket_t socket() const override { return m_socket; }

 private:
  /// Returns false once the caller has left the answer waiting for all the time that it has.
  bool WaitUntilWritable() {
    if (m_waitLeft <= Clock::duration::zero()) return false;
    pollfd polled{.fd = m_socket, .events = POLLOUT};
    const auto start = Clock::now();
    int ready = 0;
    {
      ForkGate::Waiting waiting;
      ready = poll(&polled, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(m_waitLeft).count()));
    }
    m_waitLeft -= Clock::now() - start;
    return ready > 0 || (ready < 0 && errno == EINTR);
  }

  int m_socket;
  const std::string& m_request;
  size_t m_read = 0;
  Clock::duration m_waitLeft;
};

/// The socket of the connection whose request the thread is answering.
thread_local int t_socket = -1;

/// Hands each accepted connection on at once, on the thread that accepted it: the library's thread, which otherwise
/// waits for connections, works in it.
class AtOnce final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    const ForkGate::Working working;
    task();
  }
  void shutdown() override {}
};

/// The threads that answer the requests that have been read, each in turn as it is free.
class AnsweringThreads {
 public:
  explicit AnsweringThreads(size_t count) {
    for (size_t index = 0; index < count; ++index) m_threads.emplace_back([this] { Answer(); });
  }
  ~AnsweringThreads() { Stop(); }
  AnsweringThreads(const AnsweringThreads&) = delete;
  AnsweringThreads& operator=(const AnsweringThreads&) = delete;

  void Enqueue(std::function<void()> task) {
    {
      std::lock_guard lock(m_mutex);
      m_tasks.push_back(std::move(task));
    }
    m_ready.notify_one();
  }

  /// Once the tasks that have been handed on are done.
  void Stop() {
    {
      std::lock_guard lock(m_mutex);
      m_isStopping = true;
    }
    m_ready.notify_all();
    for (ServerThread& thread : m_threads) thread.Join();
  }

 private:
  void Answer() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      while (m_tasks.empty() && !m_isStopping) {
        const ForkGate::Waiting waiting;
        m_ready.wait(lock);
      }
      if (m_tasks.empty()) return;
      std::function<void()> task = std::move(m_tasks.front());
      m_tasks.pop_front();
      lock.unlock();
      task();
      task = nullptr;
      lock.lock();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_ready;
  std::deque<std::function<void()>> m_tasks;
  bool m_isStopping = false;
  std::vector<ServerThread> m_threads;
};

/// Reads every connection's request whole on one thread, within the deadline from its acceptance, and only then gives
/// it to one of the threads that answer. A connection that misses the deadline is answered 408, and one that the
/// server has no room for, in its memory or among the requests waiting for a thread, 503. Every connection is closed
/// on this thread too, once its caller has had the time to read what it was sent.
class ReadingServer final : public httplib::Server {
 public:
  explicit ReadingServer(const ListenerLimits& limits)
      : m_limits(limits),
        m_busy(BusyAnswer()),
        m_timedOut(TimedOutAnswer()),
        m_encoded(EncodedAnswer()),
        m_malformed(MalformedAnswer()),
        m_wake(MakeWakeEvent()),
        m_answering(limits.threads) {
    new_task_queue = [] {
      const ForkGate::Working working;
      return new AtOnce;
    };
    m_reading = ServerThread([this](const std::stop_token& stop) { Read(stop); });
  }

  ~ReadingServer() override {
    m_reading.RequestStop();
    Wake();
    m_reading.Join();
    m_answering.Stop();
    std::lock_guard lock(m_mutex);
    for (const Pending& connection : m_accepted) close(connection.socket);
    for (const Pending& connection : m_answered) close(connection.socket);
    close(m_wake);
  }

 private:
  /// A connection that the reading has been handed, to read its request or to close it.
  struct Pending {
    int socket = -1;
    Clock::time_point deadline;
  };
  struct Incoming {
    int socket = -1;
    Clock::time_point deadline;
    std::string bytes;
    RequestFraming framing;
    bool isContinued = false;
  };

  /// Called by the library with each connection that it accepts.
  bool process_and_close_socket(socket_t socket) override {
    SetNonBlocking(socket);
    HandOver(m_accepted, {.socket = socket, .deadline = Clock::now() + m_limits.reading});
    return true;
  }

  void HandOver(std::vector<Pending>& to, Pending connection) {
    {
      std::lock_guard lock(m_mutex);
      to.push_back(connection);
    }
    Wake();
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
        for (const Pending& accepted : m_accepted) {
          incoming.push_back({.socket = accepted.socket, .deadline = accepted.deadline});
        }
        std::ranges::move(m_answered, std::back_inserter(m_lingering));
        m_accepted.clear();
        m_answered.clear();
      }
      polled.assign(1, {.fd = m_wake, .events = POLLIN});
      auto nearest = Clock::time_point::max();
      for (const Incoming& connection : incoming) {
        polled.push_back({.fd = connection.socket, .events = POLLIN});
        nearest = std::min(nearest, connection.deadline);
      }
      for (const Pending& connection : m_lingering) {
        polled.push_back({.fd = connection.socket, .events = POLLIN});
        nearest = std::min(nearest, connection.deadline);
      }
      int ready = 0;
      {
        const ForkGate::Waiting waiting;
        ready = poll(polled.data(), polled.size(),
                     PollTimeout(nearest, std::max<std::chrono::milliseconds>(m_limits.reading, LINGER)));
      }
      if (ready < 0) {
        // The deadlines still hold while the system cannot say what has arrived.
        for (pollfd& connection : polled) connection.revents = 0;
        if (errno != EINTR) {
          Log::Error("server: the listener cannot wait for its connections: {}", std::strerror(errno));
          std::this_thread::sleep_for(POLL_RETRY);
        }
      }
      if (polled[0].revents != 0) {
        uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t drained = ::read(m_wake, &wakes, sizeof wakes);
      }

      const auto now = Clock::now();
      std::vector<Pending> lingering;
      for (size_t index = 0; index < m_lingering.size(); ++index) {
        const Pending& connection = m_lingering[index];
        const bool hasArrived = polled[1 + incoming.size() + index].revents != 0;
        if ((hasArrived && ThrowAwayWhatArrived(connection.socket)) || now >= connection.deadline) {
          close(connection.socket);
        } else {
          lingering.push_back(connection);
        }
      }
      m_lingering = std::move(lingering);

      std::vector<Incoming> waiting;
      for (size_t index = 0; index < incoming.size(); ++index) {
        Incoming& connection = incoming[index];
        const bool isWaiting = polled[1 + index].revents == 0 || Receive(connection);
        if (isWaiting && now >= connection.deadline) {
          Refuse(connection, m_timedOut);
        } else if (isWaiting) {
          waiting.push_back(std::move(connection));
        }
      }
      incoming = std::move(waiting);
    }
    for (const Incoming& connection : incoming) close(connection.socket);
    for (const Pending& connection : m_lingering) close(connection.socket);
  }

  /// Takes what has arrived; returns whether more is to be waited for, having handed the request on or closed the
  /// connection if not.
  bool Receive(Incoming& connection) {
    std::array<char, 16 << 10> buffer{};
    const size_t before = connection.bytes.size();
    bool isEnded = false;
    while (connection.bytes.size() <= MAX_REQUEST_BYTES) {
      const ssize_t count = recv(connection.socket, buffer.data(), buffer.size(), 0);
      if (count > 0) {
        const auto size = static_cast<size_t>(count);
        // Only this thread adds to what is held, so what it finds here cannot grow before it adds.
        if (m_held.load() + size > m_limits.heldBytes) {
          Refuse(connection, m_busy);
          return false;
        }
        m_held += size;
        connection.bytes.append(buffer.data(), size);
        continue;
      }
      if (count < 0 && errno == EINTR) continue;
      isEnded = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
      break;
    }
    if (connection.bytes.size() > before) connection.framing.Arrived(connection.bytes);
    if (connection.bytes.empty() && isEnded) {
      close(connection.socket);
      return false;
    }
    using Flaw = RequestFraming::Flaw;
    const Flaw flaw = connection.framing.FlawFound();
    if (flaw == Flaw::ENCODED || flaw == Flaw::MALFORMED_LENGTH) {
      Refuse(connection, flaw == Flaw::ENCODED ? m_encoded : m_malformed);
      return false;
    }
    const auto expectation = connection.framing.Expectation();
    // The caller that stops sending halfway has its request refused by the library as it stands.
    if (!connection.framing.IsWhole() && !isEnded) {
      if (expectation && !connection.isContinued) SendAtOnce(connection.socket, CONTINUE);
      connection.isContinued = connection.isContinued || expectation.has_value();
      return true;
    }
    if (m_waiting.load() >= m_limits.waitingRequests) {
      Refuse(connection, m_busy);
      return false;
    }
    // Headers past their limit are read only as far as it, and the library refuses them as it refuses those that stop
    // halfway, whatever came after.
    if (flaw == Flaw::LONG_HEADERS && connection.bytes.size() > RequestFraming::MAX_HEADER_BYTES) {
      m_held -= connection.bytes.size() - RequestFraming::MAX_HEADER_BYTES;
      connection.bytes.resize(RequestFraming::MAX_HEADER_BYTES);
    }
    // Told to go on, or not waiting to be: the library must not say so again.
    if (expectation) {
      const auto [start, end] = *expectation;
      connection.bytes.erase(start, end - start);
      m_held -= end - start;
    }
    ++m_waiting;
    m_answering.Enqueue(
        [this, socket = connection.socket, bytes = std::move(connection.bytes)] { Answer(socket, bytes); });
    return false;
  }

  /// Answers the connection at once, and lets go of its request.
  void Refuse(Incoming& connection, std::string_view answer) {
    SendAtOnce(connection.socket, answer);
    m_held -= connection.bytes.size();
    connection.bytes = {};
    Linger(connection.socket);
  }

  /// The caller is sent the end of what it has been sent, and has a moment to read it before the connection closes.
  void Linger(int socket) {
    ::shutdown(socket, SHUT_WR);
    m_lingering.push_back({.socket = socket, .deadline = Clock::now() + LINGER});
  }

  void Answer(int socket, const std::string& request) {
    --m_waiting;
    Connection connection(socket, request, m_limits.writing);
    bool isClosed = false;
    t_socket = socket;
    // The library would answer the ranges that a request asks for from a body that it holds whole, each range a copy,
    // so that a short header made a whole pack many times over in memory. Nothing here asks for part of an answer:
    // each is sent whole, as the library may.
    process_request(connection, true, isClosed, [](httplib::Request& received) { received.ranges.clear(); });
    t_socket = -1;
    m_held -= request.size();
    ::shutdown(socket, SHUT_WR);
    HandOver(m_answered, {.socket = socket, .deadline = Clock::now() + LINGER});
  }

  const ListenerLimits m_limits;
  const std::string m_busy;
  const std::string m_timedOut;
  const std::string m_encoded;
  const std::string m_malformed;
  int m_wake;
  std::mutex m_mutex;
  /// Handed to the reading by the thread that accepts and the threads that answer.
  std::vector<Pending> m_accepted;
  std::vector<Pending> m_answered;
  /// Of the reading alone.
  std::vector<Pending> m_lingering;
  /// The bytes of the requests that are being read, wait for a thread or are being answered.
  std::atomic<size_t> m_held = 0;
  std::atomic<size_t> m_waiting = 0;
  AnsweringThreads m_answering;
  ServerThread m_reading;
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

std::unique_ptr<httplib::Server> MakeServer(int64_t bytesPerSecond, Listener::Handler handler,
                                            const ListenerLimits& limits) {
  const auto pacer = bytesPerSecond > 0 ? std::make_shared<Pacer>(bytesPerSecond) : nullptr;
  const auto serve = [handler = std::move(handler), pacer](const httplib::Request& received,
                                                           httplib::Response& response) {
    Request request;
    try {
      request = ReadRequest(received);
    } catch (const Refusal& refusal) {
      return Send({Reply::Error(refusal.HttpStatus(), refusal.what())}, response, pacer);
    } catch (const std::exception&) {
      return Send({Reply::Error(Status::BAD_REQUEST, "The body is not a JSON object.")}, response, pacer);
    }
    const HangUpCheck hasHungUp;
    Send(handler(request, hasHungUp), response, pacer);
  };

  auto server = std::make_unique<ReadingServer>(limits);
  server->Get(".*", serve).Put(".*", serve).Post(".*", serve);
  server->set_payload_max_length(RequestFraming::MAX_BODY_BYTES);
  // The library inflates a body by its Content-Encoding as it reads it, past every limit that counts the bytes on the
  // line, and nothing here compresses a request. The reading refuses one with that header before its body comes, and
  // one whose length is malformed; this refuses, before the body is read, one whose headers only the library finds,
  // such as those after a bare line feed.
  server->set_pre_routing_handler([](const httplib::Request& received, httplib::Response& response) {
    std::vector<std::string_view> lengths;
    for (auto [line, end] = received.headers.equal_range("Content-Length"); line != end; ++line)
      lengths.emplace_back(line->second);
    const bool isEncoded = received.has_header("Content-Encoding");
    if (!isEncoded && RequestFraming::IsOneLength(lengths)) return httplib::Server::HandlerResponse::Unhandled;
    response.status = isEncoded ? UNSUPPORTED_MEDIA_TYPE : Status::BAD_REQUEST;
    response.set_content(Reply::Error(response.status, isEncoded ? ENCODED_WORDS : UNREADABLE_WORDS).body,
                         "application/json");
    return httplib::Server::HandlerResponse::Handled;
  });
  // The library refuses a body past that length, and what it cannot read, without words.
  server->set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const char* words = response.status == TOO_LARGE ? "The request is too large." : UNREADABLE_WORDS;
        response.set_content(Reply::Error(response.status, words).body, "application/json");
        return httplib::Server::HandlerResponse::Handled;
      }));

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
  // What the handlers are given they may keep, and JSON carries no other text, but an address or a form can.
  Require(IsUtf8(received.path), "The request's address is not UTF-8 text.");
  for (const auto& [name, value] : received.params)
    Require(IsUtf8(name) && IsUtf8(value), "A parameter of the request is not UTF-8 text.");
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

Listener::Listener(int port, int64_t bytesPerSecond, Handler handler, const ListenerLimits& limits)
    : m_server(MakeServer(bytesPerSecond, std::move(handler), limits)),
      m_port(BindPort(*m_server, port)),
      m_thread([this] {
        // The library's loop allocates only in the calls that it makes to us, which work, and, as the server stops,
        // in letting go of its queue, which the thread that stops the server joins.
        const ForkGate::Waiting waiting;
        m_server->listen_after_bind();
      }) {
  // Stopping has no effect on a server that has not begun to run.
  while (!m_server->is_running()) std::this_thread::yield();
}

Listener::~Listener() { m_server->stop(); }

}  // namespace tunora::local
