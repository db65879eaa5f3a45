#include "engine/http/http_transfer.h"

#include "engine/http/network_thread.h"

namespace engine {

HttpTransfer HttpTransfer::Send(HttpRequest request, OnDone onDone) {
  auto state = std::make_shared<State>();
  state->receiver = std::move(request.receiver);
  state->onDone = std::move(onDone);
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

void HttpTransfer::State::End(HttpResponse result) {
  if (std::exchange(isDone, true)) return;
  response = std::move(result);
  {
    const std::scoped_lock lock(receiverLock);
    receiver.reset();
  }
  const OnDone callback = std::exchange(onDone, nullptr);
  if (callback && !isAborted) callback(response);
}

}  // namespace engine
