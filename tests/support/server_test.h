#pragma once

#include <deque>

#include "foundation/async/answer.h"
#include "local_server/local_server.h"
#include "server/api/api_protocol.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace tunora {

/// What a callback will be given. Result<> is for one that is given nothing.
template <class T = std::monostate>
class Result {
 public:
  auto Setter() const {
    return [value = m_value](auto&&... given) { value->emplace(std::forward<decltype(given)>(given)...); };
  }
  bool HasArrived() const { return m_value->has_value(); }
  T& Value() const { return m_value->value(); }

 private:
  std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};

/// A test with a real local server, a device in a temporary folder, and settings that point the one at the other.
/// The date is the same in every run. A reported failure that the test does not await fails it.
class ServerTest : public EngineTest {
 protected:
  struct Failure {
    int code;
    std::string message;
    Action<> retry;
  };

  ServerTest();
  ~ServerTest() override;

  local::LocalServer& Server() { return *m_server; }
  /// The same players, on the same port. Tables and conditions are as they were at the start.
  void RestartServer();
  /// Switches to the device of that name, which is new at first. A test begins on "device".
  void UseDevice(const std::string& name);
  const std::filesystem::path& Folder() const { return m_folder.Path(); }

  /// Steps frames until the callback has run. Throws, which ends the test, when it never does.
  template <class T>
  T Await(const Result<T>& result) {
    AwaitCondition([&] { return result.HasArrived(); });
    return result.Value();
  }
  /// Steps frames until the reply is answered or has failed, and gives what a task that awaits it would get.
  template <class T>
  auto Await(const Answer<T>& reply) {
    AwaitCondition([&] { return reply.IsDone(); });
    return reply.await_resume();
  }
  /// Whether the reply has brought its value by now, without waiting for it.
  template <class T>
  static bool HasArrived(const Answer<T>& reply) {
    return reply.IsDone() && static_cast<bool>(reply.await_resume());
  }
  Failure AwaitFailure();

  ApiFailureCallback FailureRecorder();

 private:
  void StartServer(int port);
  void AwaitCondition(const std::function<bool()>& condition);
  std::string DescribeFailures() const;

  TempFolder m_folder;
  std::unique_ptr<local::LocalServer> m_server;
  std::deque<Failure> m_failures;
};

}  // namespace tunora
