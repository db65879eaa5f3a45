#pragma once

#include <functional>
#include <memory>

#include "engine/http/http_message.h"

namespace engine {

// A handle on one request, which runs on the network thread whether or not the handle is kept. Main thread only.
//
//   auto transfer = HttpTransfer::Send({.url = url, .timeoutSeconds = 60});
//   co_await Until([&] { return transfer.IsDone(); });
class HttpTransfer {
 public:
  using OnDone = std::function<void(const HttpResponse&)>;
  struct State;

  // `onDone` runs on the main thread in a later frame, however the request ends, unless it is aborted.
  static HttpTransfer Send(HttpRequest request, OnDone onDone = {});

  bool IsDone() const;
  // Empty until IsDone().
  const HttpResponse& Response() const;
  int64_t ReceivedBytes() const;
  // From 0 to 1; it stays 0 until the end when the server announces no length.
  float Progress() const;
  // Done at once, as HttpFailure::Aborted. Does nothing to a request that is done.
  void Abort();

 private:
  explicit HttpTransfer(std::shared_ptr<State> state) : m_state(std::move(state)) {}

  std::shared_ptr<State> m_state;
};

}  // namespace engine
