#include <chrono>
#include <thread>

#include "engine/core/main_thread.h"
#include "engine/device/file_io.h"
#include "engine/http/http_transfer.h"
#include "tests/support/server_test.h"

namespace tunora::local {
namespace {

constexpr int CALLS = 300;

constexpr char PACK[] = "/cdn/1/zh/Android/one.pack";
constexpr int OTHER_PACKS = 100;

std::string OtherPack(int number) { return fmt::format("/cdn/1/zh/Android/pack{}.pack", number); }

class FaultModeTest : public ServerTest {
 protected:
  ServerOptions Options(std::optional<uint32_t> seed) {
    auto options = ServerOptions::ForThisBuild(Folder() / fmt::format("server{}", ++m_servers));
    options.contentFolder = Folder() / "content";
    options.faultSeed = seed;
    for (int pack = -1; pack < OTHER_PACKS; ++pack) {
      const std::string name = pack < 0 ? "one.pack" : fmt::format("pack{}.pack", pack);
      WriteFileAtomically(options.contentFolder / "packs" / name, AsBytes(std::string(4096, 'p')));
    }
    return options;
  }

  /// What became of each of the calls, in order: "ok", "500", "cut" or "stalled".
  std::vector<std::string> Outcomes(std::optional<uint32_t> seed,
                                    const std::vector<std::string>& calls = std::vector<std::string>(CALLS, PACK)) {
    auto options = Options(seed);
    options.stallSeconds = 3;
    // Each reading moves the clock on by a second, so that a stall ends soon in real time.
    options.clock = [seconds = std::make_shared<std::atomic<int64_t>>(0)] { return (*seconds)++; };
    LocalServer server(options);

    std::vector<std::string> outcomes;
    for (const std::string& call : calls) {
      const int stalledBefore = server.Spoiled().stalled;
      Result<HttpResponse> response;
      HttpTransfer::Send({.url = server.Address() + call}, response.Setter());
      const HttpResponse& answer = Await(response);
      if (answer.status == 500) {
        outcomes.emplace_back("500");
      } else if (answer.IsNetworkError()) {
        outcomes.emplace_back("cut");
      } else {
        EXPECT_EQ(answer.body.size(), 4096u);
        outcomes.emplace_back(server.Spoiled().stalled > stalledBefore ? "stalled" : "ok");
      }
    }
    EXPECT_EQ(server.StalledCount(), 0);
    const LocalServer::SpoiledAnswers spoiled = server.Spoiled();
    EXPECT_EQ(std::ranges::count(outcomes, "500"), spoiled.failed);
    EXPECT_EQ(std::ranges::count(outcomes, "cut"), spoiled.cut);
    EXPECT_EQ(std::ranges::count(outcomes, "stalled"), spoiled.stalled);
    return outcomes;
  }

 private:
  int m_servers = 0;
};

TEST_F(FaultModeTest, ASeedSpoilsOneAnswerInTenTheSameWayEachTime) {
  const std::vector<std::string> first = Outcomes(7);
  for (const char* kind : {"500", "cut", "stalled"}) EXPECT_GT(std::ranges::count(first, kind), 0) << kind;
  const auto spoiled = CALLS - std::ranges::count(first, "ok");
  EXPECT_GT(spoiled, CALLS / 20);
  EXPECT_LT(spoiled, CALLS / 5);

  EXPECT_EQ(Outcomes(7), first);
  EXPECT_NE(Outcomes(8), first);
  EXPECT_EQ(std::ranges::count(Outcomes(std::nullopt), "ok"), CALLS);
}

// Calls that run side by side reach the server in any order, which must not change what becomes of each.
TEST_F(FaultModeTest, ACallIsSpoiledTheSameWayWhateverCameBeforeItFromElsewhere) {
  std::vector<std::string> calls;
  for (int pack = 0; pack < OTHER_PACKS; ++pack) calls.push_back(OtherPack(pack));
  const std::vector<std::string> forwards = Outcomes(7, calls);
  EXPECT_LT(std::ranges::count(forwards, "ok"), OTHER_PACKS);

  std::ranges::reverse(calls);
  std::vector<std::string> backwards = Outcomes(7, calls);
  std::ranges::reverse(backwards);
  EXPECT_EQ(backwards, forwards);
}

TEST_F(FaultModeTest, AStallEndsAndCountsNoLongerOnceItsCallerHasGivenUp) {
  auto options = Options(7);
  options.stallSeconds = 1e6;
  options.clock = [] { return 0; };
  LocalServer server(options);
  MainThread::SetStepped([&server] { return server.StalledCount(); });

  // More than the server has threads, which stalls that went on after their callers had left would all hold.
  constexpr int GIVEN_UP = 20;
  int givenUp = 0;
  for (int call = 0; givenUp < GIVEN_UP && call < CALLS * 10; ++call) {
    Result<HttpResponse> response;
    HttpTransfer transfer = HttpTransfer::Send({.url = server.Address() + PACK}, response.Setter());
    ASSERT_TRUE(StepUntil([&] { return response.HasArrived() || server.StalledCount() == 1; })) << call;
    if (response.HasArrived()) continue;
    transfer.Abort();
    ++givenUp;
    // The server sees the hang-up on its own thread, in real time, while the stepped frames go on at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.StalledCount() != 0 && std::chrono::steady_clock::now() < deadline) {
      StepFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.StalledCount(), 0) << "A stall that nobody waits for counts";
  }
  EXPECT_EQ(givenUp, GIVEN_UP);
}

}  // namespace
}  // namespace tunora::local
