#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <latch>
#include <thread>

#include "local_server/core/fork_gate.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {
namespace {

constexpr int RUNS = 100;
/// The server starts its threads again before one run in so many.
constexpr int RUNS_PER_START = 10;
constexpr int CALLERS = 2;
constexpr auto LONGEST_RUN = std::chrono::seconds(20);

/// A call whose body the server reads into many small pieces, and which it answers with a pack.
std::string ManyPiecedCall() {
  std::string body = R"({"pieces":[)";
  for (int piece = 0; piece < 20000; ++piece) body += piece == 0 ? "[1]" : ",[1]";
  body += "]}";
  return fmt::format(
      "GET /cdn/a/b/c/sound/voice/c0202_common.cpk HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
      "application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
      body.size(), body);
}

/// Makes the call again and again until stopped, with nothing but calls of the system on memory of its own: this
/// thread never takes a lock of the allocator that a fork could leave taken.
void CallWithoutAllocating(int port, const std::string& call, const std::atomic<bool>& isStopped) {
  std::array<char, 4096> answer{};
  while (!isStopped) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, call.data(), call.size(), MSG_NOSIGNAL) > 0) {
      while (recv(socket, answer.data(), answer.size(), 0) > 0) {
      }
    }
    close(socket);
  }
}

/// What a run of the game does first, and what stands still on a lock that the fork left taken: several threads
/// allocate and free, and each one's own quarantine of freed memory, past its bound, goes to that of the process.
[[noreturn]] void AllocateAndEnd() {
  const auto churn = [] {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int block = 0; block < 2048; ++block) blocks.push_back(std::make_unique<char[]>(1024 + block % 4096));
  };
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) threads.emplace_back(churn);
  churn();
  for (std::thread& thread : threads) thread.join();
  _exit(EXIT_SUCCESS);
}

/// Whether the child ended well within the time; kills it when not.
bool EndsInTime(pid_t child) {
  const auto end = std::chrono::steady_clock::now() + LONGEST_RUN;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return false;
}

}  // namespace

// The game runs in a fork of the process that hosts the server. Forked while one of the server's threads held a lock
// of the allocator, a run would wait on that lock for ever: so every run, forked at once after the server (re)starts
// its threads and while it answers a stream of calls, must end.
JOURNEY(rig, a_run_of_the_game_forked_while_the_server_starts_and_answers_ends) {
  const std::string call = ManyPiecedCall();
  std::atomic<bool> isStopped = false;
  std::latch isCalling(CALLERS);
  std::vector<std::jthread> callers;
  for (int caller = 0; caller < CALLERS; ++caller) {
    callers.emplace_back([&, port = Server().Port()] {
      isCalling.count_down();
      CallWithoutAllocating(port, call, isStopped);
    });
  }
  isCalling.wait();
  int stuck = 0;
  for (int run = 0; run < RUNS; ++run) {
    if (run % RUNS_PER_START == 0) SpoilAnswers(std::nullopt);
    std::fflush(nullptr);
    const pid_t child = local::ForkGate::Fork();
    if (child == 0) AllocateAndEnd();
    if (!EndsInTime(child)) ++stuck;
  }
  isStopped = true;
  EXPECT_EQ(stuck, 0) << "of " << RUNS << " runs";
}

}  // namespace tunora::journey
