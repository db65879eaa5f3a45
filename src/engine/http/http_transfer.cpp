#include "engine/http/http_transfer.h"

#include "engine/core/main_thread.h"
#include "engine/core/timers.h"
#include "engine/http/network_thread.h"

namespace engine {

HttpTransfer HttpTransfer::Send(HttpRequest request, OnDone onDone) {
  auto state = std::make_shared<State>();
  state->receiver = std::move(request.receiver);
  state->onDone = std::move(onDone);
  // A test that holds an answer back lets its stepped frames run on, and the game's time with them: the limit is kept
  // in that time too, as the network's own is kept in real time.
  if (MainThread::IsStepped() && request.timeoutSeconds > 0) {
    const auto limit = std::chrono::milliseconds(static_cast<int64_t>(std::ceil(request.timeoutSeconds * 1000)));
    state->steppedLimit = Timers::After(limit, [weak = std::weak_ptr(state)] {
      if (const auto timedOut = weak.lock()) timedOut->TimeOut();
    });
  }
  NetworkThread::Instance().Start(std::move(request), state);
  return HttpTransfer(state);
}

bool HttpTransfer::IsDone() const { return m_state->isDone; }
const HttpResponse& HttpTransfer::Response() const { return m_state->response; }
int64_t HttpTransfer::ReceivedBytes() const { return m_state->receivedBytes; }

float HttpTransfer::Progress() const {
  if (IsDone() && !Response().IsNetworkError()) return 1;
  const int64_t expected = m_state->expectedBytes;
  return expected > 0 ? std::min(1.f, static_cast<float>(ReceivedBytes()) / static_cast<float>(expected)) : 0;
}

void HttpTransfer::Abort() {
  if (IsDone()) return;
  m_state->isAborted = true;
  m_state->End({.failure = HttpFailure::Aborted, .error = "Request aborted"});
  NetworkThread::Instance().Wake();
}

void HttpTransfer::State::TimeOut() {
  if (isDone) return;
  End({.failure = HttpFailure::Timeout, .error = "Timeout was reached"});
  // Only now, so that the callback has run; the network thread then drops the request.
  isAborted = true;
  NetworkThread::Instance().Wake();
}

void HttpTransfer::State::End(HttpResponse result) {
  if (std::exchange(isDone, true)) return;
  steppedLimit.Stop();
  response = std::move(result);
  {
    const std::scoped_lock lock(receiverLock);
    receiver.reset();
  }
  const OnDone callback = std::exchange(onDone, nullptr);
  if (callback && !isAborted) callback(response);
}

}  // namespace engine
