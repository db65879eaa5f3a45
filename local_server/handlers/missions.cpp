/*
 * Keeps each player's progress through the missions that have a tab, lists them and pays their
 * rewards. A raised Deed runs ADVANCE, which adds to the matching counters; the list, the home
 * badge and the claims then read those counters through ProgressOf and StatusOf. No timer resets
 * daily and weekly missions: ProgressOf starts them afresh when the stored round is not the
 * current one, so progress must be reached through it and not through MissionsState directly.
 */
#include "engine/format/date_time.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/rewards.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/home_vo.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/mission_vo.h"
#include "server/vo/music_master_vo.h"

namespace tunora::local {
namespace {

enum ResetType { NEVER, DAILY, WEEKLY };
enum Status { CHALLENGING = 1, ACHIEVED, RECEIVED };

constexpr char MUSIC_TARGET[] = "MissionMusicTargetMaster";
constexpr int DAYS_PER_WEEK = 7;

struct MissionProgress {
  /// The start of the day or week that this is the progress of; 0 for a mission that never starts over.
  int64_t round = 0;
  int count = 0;
  bool isReceived = false;
  RECORD_FIELDS(round, count, isReceived)
};

struct MissionsState {
  std::map<std::string, MissionProgress> byCode;
  RECORD_FIELDS(byCode)
};

// Names the round that `now` falls in by the time it began. Two moments in the same day or week
// give the same number, which is how ProgressOf tells current progress from old.
int64_t RoundStart(const MissionMasterVO& mission, int64_t now) {
  if (mission.reset_type == DAILY) return Calendar::DayStart(now);
  return mission.reset_type == WEEKLY ? Calendar::WeekStart(now) : 0;
}

// For a weekly mission, eight days past this week's start falls inside the next week, and the
// outer WeekStart takes that back to the next week's beginning.
int64_t LimitTime(const MissionMasterVO& mission, int64_t now) {
  if (mission.reset_type == DAILY) return Calendar::NextDayStart(now);
  if (mission.reset_type != WEEKLY) return mission.period_end_at;
  // A day to spare, since a change of the clocks makes a week longer.
  return Calendar::WeekStart(Calendar::WeekStart(now) + (DAYS_PER_WEEK + 1) * TimeSpan::DAY);
}

// Looking is also what resets: a daily mission last touched yesterday, with count 5 and its reward
// taken, comes back with count 0 and isReceived false. The reference points into a std::map, so it
// stays valid while entries for other missions are added.
MissionProgress& ProgressOf(Player& player, const MissionMasterVO& mission) {
  MissionProgress& progress = player.State<MissionsState>().byCode[mission.code];
  const int64_t round = RoundStart(mission, player.world.now);
  if (progress.round != round) progress = {.round = round};
  return progress;
}

/// Rows without a tab belong to panels and parades, which count and pay them themselves.
bool IsRunning(const MissionMasterVO& mission, int64_t now) {
  return mission.view_type != 0 && IsWithin(now, mission.period_start_at, mission.period_end_at);
}

/// The next mission of a chain shows once the one before is received, though it has been counting all along.
bool IsListed(Player& player, const MissionMasterVO& mission) {
  if (!IsRunning(mission, player.world.now)) return false;
  const auto* before = player.world.masters.Find<MissionMasterVO>(mission.required_mission_master_code);
  // If no mission before is found, the chain starts here. When the one before is daily, its new
  // round clears isReceived, so this mission is hidden again until that reward is taken anew.
  return !before || ProgressOf(player, *before).isReceived;
}

Status StatusOf(Player& player, const MissionMasterVO& mission) {
  const MissionProgress& progress = ProgressOf(player, mission);
  if (progress.isReceived) return RECEIVED;
  return progress.count >= mission.complete_count ? ACHIEVED : CHALLENGING;
}

// The badge and TryReceive both use this, so the badge counts by the same rule that a claim must
// pass.
bool IsReceivable(Player& player, const MissionMasterVO& mission) {
  return IsListed(player, mission) && StatusOf(player, mission) == ACHIEVED;
}

const MissionMusicTargetMasterVO* MusicTargetOf(const Masters& masters, const MissionMasterVO& mission) {
  if (mission.target_category != MUSIC_TARGET) return nullptr;
  return &masters.Get<MissionMusicTargetMasterVO>(mission.target_master_code);
}

bool Counts(const Masters& masters, const MissionMasterVO& mission, const Deed& deed) {
  if (mission.action_type != deed.kind) return false;
  const auto* target = MusicTargetOf(masters, mission);
  if (!target) return true;

  // deed.code is looked up as a song only once a music target is known, so a deed that counts for
  // missions without one may carry something else there.
  const auto& music = masters.Get<MusicMasterVO>(deed.code);
  const std::string& song = target->music_profile_master_code;
  // With a target difficulty of 3, a song of 3 passes, and one of 4 passes only if the flag is
  // set; a target of 0 lets every difficulty pass.
  const bool isHardEnough = target->difficulty == 0 || music.difficulty == target->difficulty ||
                            (target->is_diificulty_over && music.difficulty > target->difficulty);
  return (song.empty() || song == music.music_profile_master_code) && isHardEnough && deed.score >= target->score;
}

const On<Deed> ADVANCE([](Player& player, Deed& deed) {
  const World& world = player.world;
  for (const auto& mission : world.masters.All<MissionMasterVO>()) {
    if (!IsRunning(mission, world.now) || !Counts(world.masters, mission, deed)) continue;
    int& count = ProgressOf(player, mission).count;
    // Capped at the goal: at 8 of 10, a deed that counts 5 leaves 10, so the listed count does not
    // run past it.
    count = std::min(count + deed.count, mission.complete_count);
  }
});

const On<HomeVO> ADD_BADGE([](Player& player, HomeVO& home) {
  for (const auto& mission : player.world.masters.All<MissionMasterVO>()) {
    home.complete_mission_count += IsReceivable(player, mission);
  }
});

/// The extra reward that an event mission pays on top of its own, while its event runs.
const ExtraRewardMasterVO* ExtraRewardOf(const Masters& masters, const MissionMasterVO& mission, int64_t now) {
  if (mission.extra_reward_master_code.empty()) return nullptr;
  const auto* event = masters.Find<EventMasterVO>(mission.event_master_code);
  if (!event || !IsWithin(now, event->start_at, event->end_at)) return nullptr;
  return masters.Find<ExtraRewardMasterVO>(mission.extra_reward_master_code);
}

/// The answer is raised as an event, for the panel missions.
MissionsVO ListMissions(Call& call) {
  Player& player = call.Me();
  MissionsVO answer;
  for (const auto& mission : call.masters.All<MissionMasterVO>()) {
    if (!IsListed(player, mission)) continue;
    const auto* target = MusicTargetOf(call.masters, mission);
    const std::string song = target ? target->music_profile_master_code : "";
    answer.missions.push_back(MakeShared<MissionVO>(MissionVO{.mission_master_code = mission.code,
                                                              .target_music_profile_master_code = song,
                                                              .complete_count = ProgressOf(player, mission).count,
                                                              .limit_time = LimitTime(mission, call.now),
                                                              .status = StatusOf(player, mission),
                                                              .has_target_music = !song.empty()}));
    if (ExtraRewardOf(call.masters, mission, call.now)) answer.acquired_reward_mission_codes.push_back(mission.code);
  }
  // Raised once the missions are in and before the return, so that what handlers add, such as the
  // panel campaigns, is part of the answer.
  Raise(player, answer);
  return answer;
}

bool TryReceive(Call& call, const std::string& code) {
  const auto* found = call.masters.Find<MissionMasterVO>(code);
  if (!found || !IsReceivable(call.Me(), *found)) return false;
  const MissionMasterVO& mission = *found;
  // Marked before paying; a code that comes twice in one request finds its mission RECEIVED the
  // second time and is turned down.
  ProgressOf(call.Me(), mission).isReceived = true;
  Deliver(call.Me(), RewardOf(mission), "Mission reward: " + mission.description);
  if (const auto* extra = ExtraRewardOf(call.masters, mission, call.now)) {
    Deliver(call.Me(), RewardOf(*extra), "Extra mission reward: " + mission.description);
  }
  return true;
}

MissionReceveVO ReceiveOne(Call& call) { return {TryReceive(call, call.Text("mission_master_code"))}; }

// The order of the codes matters in a chain. If B needs A and both counts are full, the list A, B
// pays both, while B, A pays A and hands B back as unreceived.
MissionAllReceveVO ReceiveSeveral(Call& call) {
  MissionAllReceveVO answer;
  for (const std::string& code : call.Value<std::vector<std::string>>("mission_master_codes")) {
    if (!TryReceive(call, code)) answer.unreceived_mission_master_codes.push_back(code);
  }
  return answer;
}

const Routes ROUTES{
    Get("/api/missions", ListMissions),
    Put("/api/missions", ReceiveOne),
    Put("/api/missions/collective_receive", ReceiveSeveral),
};

}  // namespace
}  // namespace tunora::local
