#include "engine/format/date_time.h"
#include "local_server/rules/rewards.h"
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "records/login_bonus/login_bonus_list_dto.h"
#include "server/vo/present_vo.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/title.h"
#include "tests/journeys/tutorial/lessons.h"

/// The game is killed at random frames of a login bonus's story; see tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// The game is killed at a random moment of a login-bonus story, which the day's claim has paid already. The restart
/// reaches the home screen without the story, and the day's bonuses are on the books once.
KILL_JOURNEY(a_login_bonus_story_cut_short_restarts_at_home_without_it) {
  constexpr int STORY_KILLS = 2;
  AdvanceDate(DateTime::Local(2027, 3, 2, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  const auto reachStory = [](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    ReachScene(player, "LoginBonusStory");
  };
  const int length = Play({.device = "measure_story"}, [reachStory](Player& player) {
    reachStory(player);
    const int64_t start = Time::FrameCount();
    ReachScene(player, "LoginBonus");
    return static_cast<int>(Time::FrameCount() - start);
  });

  KillRuns("story", length, STORY_KILLS, 32, [&](int attempt, const KillPoint& point) {
    const std::string device = fmt::format("killed_story{}", attempt);
    // The frames that the story lasted, or a negative number when the kill came first.
    const int lasted = Play({.device = device}, [reachStory, point](Player& player) {
      reachStory(player);
      player.KillAfter(point.frame, point.microseconds, -1);
      const int64_t start = Time::FrameCount();
      ReachScene(player, "LoginBonus");
      // Quits at once, before a kill past the story's end could come: the next run goes on from here.
      return static_cast<int>(Time::FrameCount() - start);
    });
    const bool toldAgain = Play({.device = device}, [](Player& player) {
      ReachTitle(player);
      player.Tap("StartButton");
      ReachHome(player);
      const auto& list = Proxy<LoginBonusProxy>().LoginBonusList();
      return list && list->LoginBonusStory() != nullptr;
    });
    EXPECT_FALSE(toldAgain) << "the story was told a second time";
    Server().WithPlayer([](local::Player& player) {
      const auto& presents = local::WaitingPresents(player);
      EXPECT_EQ(std::ranges::count(presents, "A present for the first week of spring", &PresentBoxVO::body), 1);
      EXPECT_EQ(std::ranges::count(presents, "Login Bonus", &PresentBoxVO::body), 1);
    });
    return lasted < 0 ? std::nullopt : std::optional(lasted);
  });
}

}  // namespace
}  // namespace tunora::journey
