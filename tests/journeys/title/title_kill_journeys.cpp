#include "server/vo/system_master_vo.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/home.h"

/// The game is killed at random frames of the first download and of an update of the masters, on the way from the
/// title to home; see tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// Each moment's kills in CI; a long run sets TUNORA_KILLS.
constexpr int START_KILLS = 1;

class StartKillJourney : public KillJourney {
 protected:
  /// A change to a table that every device has, so that the next start fetches it: each change gives the first tip a
  /// weight that it has not had.
  void ChangeMasters() {
    std::vector<TipsMasterVO> tips;
    Server().WithWorld([&](local::World& world) { tips = world.masters.All<TipsMasterVO>(); });
    tips.front().weight = ++m_lastWeight;
    Server().SetTable(tips);
  }

 private:
  /// Above every weight that the sample's tips have.
  int m_lastWeight = 10;
};

KILL_JOURNEY(a_kill_in_the_first_download_restarts_as_one_new_player_paid_nothing, StartKillJourney) {
  KillAtRandomFramesOf(BookedMoment{.name = "first download",
                                    .setUp = [](const std::string&) { return std::optional<Identity>(); },
                                    .prepare = [](Player&) {},
                                    .live = ReachHome},
                       START_KILLS, 40);
}

KILL_JOURNEY(a_kill_in_a_master_update_restarts_as_the_same_player, StartKillJourney) {
  KillAtRandomFramesOf(BookedMoment{.name = "master update",
                                    .setUp =
                                        [this](const std::string& device) {
                                          const Identity identity = NewPlayer(device);
                                          ChangeMasters();
                                          return std::optional(identity);
                                        },
                                    .prepare = [](Player&) {},
                                    .live = ReachHome},
                       START_KILLS, 41);
}

}  // namespace
}  // namespace tunora::journey
