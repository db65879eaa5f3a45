#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "local_server/core/routes.h"
#include "tests/support/server_test.h"

namespace tunora::local {
namespace {

struct DoubledNumber {
  int value = 0;
  RECORD_FIELDS(value)
};

/// The slow work of the test in hand, which waits until the test lets it go on.
struct SlowWork {
  void Release() {
    if (!std::exchange(isReleased, true)) release.set_value();
  }

  std::atomic<int> started = 0;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  bool isReleased = false;
};
std::shared_ptr<SlowWork> slowWork;

Json DoubleSlowly(Call& call) {
  int& number = call.world.State<DoubledNumber>().value;
  const int seen = number;
  number = std::stoi(call.WorkedOut(std::to_string(seen), [seen, work = slowWork] {
    ++work->started;
    work->released.wait();
    return std::to_string(2 * seen);
  }));
  return number;
}

const Routes ROUTES{Get("/api/slow_work/double", DoubleSlowly, Access::Open)};

class SlowWorkTest : public ServerTest {
 protected:
  SlowWorkTest() { slowWork = m_work; }
  ~SlowWorkTest() override { m_work->Release(); }

  /// The whole answer, sent on a connection of its own: the slow call is nothing that the game's frames wait for.
  /// What has come within a few seconds, so that a call held up behind the slow work fails the test.
  std::string Get(const std::string& target) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 5};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(Server().Port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return "";
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n", target);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string received;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = recv(socket, buffer.data(), buffer.size(), 0)) > 0) received.append(buffer.data(), count);
    close(socket);
    return received;
  }

  void SetNumber(int value) {
    Server().WithWorld([value](World& world) { world.State<DoubledNumber>().value = value; });
  }
  int Number() {
    int value = 0;
    Server().WithWorld([&](World& world) { value = world.State<DoubledNumber>().value; });
    return value;
  }

  std::shared_ptr<SlowWork> m_work = std::make_shared<SlowWork>();
};

TEST_F(SlowWorkTest, ACallsSlowWorkHoldsUpNoOtherCallAndItsCallIsRunOnTheWorldAsItIsOnceTheWorkIsDone) {
  SetNumber(1);
  std::future<std::string> doubled =
      std::async(std::launch::async, [this] { return Get("/api/slow_work/double.json"); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (m_work->started == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (m_work->started == 0) m_work->Release();
  ASSERT_EQ(m_work->started, 1) << "the slow work has begun";

  const std::string other = Get("/api/system_configs.json");
  // Held up, it waits for the work, which waits for the test: let the work go on, so that the test ends.
  if (other.empty()) m_work->Release();
  ASSERT_THAT(other, testing::StartsWith("HTTP/1.1 200 ")) << "answered while the work goes on";
  EXPECT_EQ(Number(), 1) << "nothing of the slow call is kept yet";
  SetNumber(5);

  m_work->Release();
  const std::string answer = doubled.get();
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 "));
  EXPECT_THAT(answer, testing::EndsWith("\r\n\r\n10"));
  EXPECT_EQ(m_work->started, 2) << "worked out again for what the call saw the second time";
  EXPECT_EQ(Number(), 10);
}

}  // namespace
}  // namespace tunora::local
