#pragma once

#include <chrono>
#include "local_server/core/exchange.h"
#include "local_server/core/fork_gate.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace tunora::local {

/// What the listener allows those who call it, which a busy or slow caller cannot go past.
struct ListenerLimits {
  /// The threads that answer: more than the client ever has in flight, so that stalled answers hold up no others.
  size_t threads = 16;
  /// What the requests being read, waiting or answered may hold together. A request that would go past it is answered
  /// 503, as is one that finds this many waiting for a thread.
  size_t heldBytes = 64 << 20;
  size_t waitingRequests = 64;
  /// How long a connection has, from when it is accepted, to send its request, headers and body, however it spreads
  /// the bytes; it is then answered 408.
  std::chrono::milliseconds reading{5000};
  /// How long the writing of an answer may wait in all for its caller to take the bytes; the connection is then
  /// closed.
  std::chrono::milliseconds writing{10000};
};

/// Speaks HTTP on loopback, on threads of its own, for as long as it lives.
class Listener {
 public:
  static constexpr char HOST[] = "127.0.0.1";

  struct Delivery {
    Reply reply;
    /// The connection ends halfway through the body.
    bool isCut = false;
  };
  /// Whether the caller of the request in hand has hung up, which a handler that keeps it waiting may ask at any time
  /// and on any thread until it returns.
  using HasHungUp = std::function<bool()>;
  using Handler = std::function<Delivery(const Request&, const HasHungUp&)>;

  /// Port 0 takes any free one, and a rate of 0 sends as fast as it can. Throws std::runtime_error when the port is in
  /// use.
  Listener(int port, int64_t bytesPerSecond, Handler handler, const ListenerLimits& limits = {});
  ~Listener();

  int Port() const { return m_port; }

 private:
  std::unique_ptr<httplib::Server> m_server;
  int m_port;
  ServerThread m_thread;
};

/// The request as the handlers see it. Refuses one whose path, or a parameter's name or value, is not UTF-8, and throws
/// when its body is not a JSON object.
Request ReadRequest(const httplib::Request& received);

}  // namespace tunora::local
