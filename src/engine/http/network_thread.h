#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/task.h"
#include "engine/http/http_transfer.h"

namespace engine {

/// What a transfer's handle shares with the network thread.
struct HttpTransfer::State {
  /// On the main thread. Only the first call counts.
  void End(HttpResponse result);
  /// On the main thread: ends it as the network does when a request takes too long.
  void TimeOut();

  // The main thread's own.
  bool isDone = false;
  HttpResponse response;
  OnDone onDone;
  TaskHandle steppedLimit;

  std::atomic<bool> isAborted = false;
  std::atomic<int64_t> receivedBytes = 0;
  std::atomic<int64_t> expectedBytes = 0;
  std::mutex receiverLock;
  std::shared_ptr<HttpReceiver> receiver;
};

/// Runs every request side by side on one thread, which starts with the first of them.
class NetworkThread {
 public:
  static NetworkThread& Instance();

  void Start(HttpRequest request, std::shared_ptr<HttpTransfer::State> state);
  /// Makes the thread look for aborted requests now.
  void Wake();

 private:
  class Exchange;
  using Exchanges = std::vector<std::unique_ptr<Exchange>>;

  NetworkThread();
  ~NetworkThread();
  void Run(const std::stop_token& stop);
  void AdmitWaiting(Exchanges& running);

  void* m_multi;
  std::mutex m_lock;
  Exchanges m_waiting;
  std::jthread m_thread;
};

}  // namespace engine
