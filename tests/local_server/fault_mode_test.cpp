#include "engine/core/main_thread.h"
#include "engine/device/file_io.h"
#include "engine/http/http_transfer.h"
#include "tests/support/server_test.h"

namespace tunora::local {
namespace {

constexpr int CALLS = 300;

constexpr char PACK[] = "/cdn/1/zh/Android/one.pack";

class FaultModeTest : public ServerTest {
 protected:
  ServerOptions Options(std::optional<uint32_t> seed) {
    auto options = ServerOptions::ForThisBuild(Folder() / fmt::format("server{}", ++m_servers));
    options.contentFolder = Folder() / "content";
    options.faultSeed = seed;
    WriteFileAtomically(options.contentFolder / "packs/one.pack", AsBytes(std::string(4096, 'p')));
    return options;
  }

  /// What became of each of the calls, in order: "ok", "500", "cut" or "stalled".
  std::vector<std::string> Outcomes(std::optional<uint32_t> seed) {
    auto options = Options(seed);
    options.stallSeconds = 3;
    // Each reading moves the clock on by a second, so that a stall ends soon in real time.
    options.clock = [seconds = std::make_shared<std::atomic<int64_t>>(0)] { return (*seconds)++; };
    LocalServer server(options);

    std::vector<std::string> outcomes;
    for (int call = 0; call < CALLS; ++call) {
      const int stalledBefore = server.Spoiled().stalled;
      Result<HttpResponse> response;
      HttpTransfer::Send({.url = server.Address() + PACK}, response.Setter());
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
    ASSERT_TRUE(StepUntil([&] { return server.StalledCount() == 0; })) << "A stall that nobody waits for counts";
  }
  EXPECT_EQ(givenUp, GIVEN_UP);
}

}  // namespace
}  // namespace tunora::local
