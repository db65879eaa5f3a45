#include "engine/core/frame_loop.h"
#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

// Over two seconds the date turns at least twice, each time within a frame: what that frame asks of the server must
// be answered on the new date, as the game sees it, and not on that of the frame before.
JOURNEY(rig, the_server_answers_each_frame_on_the_date_that_the_frame_sees) {
  Play([](Player& player) {
    std::vector<std::string> misdated;
    for (int frame = 0; frame < 2 * FrameLoop::TargetRate(); ++frame) {
      MainThread::Post([&player, &misdated] {
        const auto server = player.OnServer([](local::LocalServer& server) { return server.Now(); });
        if (server != Time::UnixSeconds())
          misdated.push_back(fmt::format("frame {}: {} on the server, {} in the game", Time::FrameCount(), server,
                                         Time::UnixSeconds()));
      });
      player.Step();
    }
    EXPECT_THAT(misdated, testing::IsEmpty());
  });
}

}  // namespace tunora::journey
