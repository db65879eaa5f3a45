#pragma once

#include <thread>

#include "local_server/core/exchange.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace tunora::local {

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
  Listener(int port, int64_t bytesPerSecond, Handler handler);
  ~Listener();

  int Port() const { return m_port; }

 private:
  std::unique_ptr<httplib::Server> m_server;
  int m_port;
  std::jthread m_thread;
};

/// The request as the handlers see it. Throws when its body is not a JSON object.
Request ReadRequest(const httplib::Request& received);

}  // namespace tunora::local
