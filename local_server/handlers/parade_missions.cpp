/*
 * Pays missions for clearing songs of open parades and adds those missions to the parade's song
 * list. After each SongPlayed, COMPLETE_MISSIONS tests the goals not yet completed against the
 * player's song records, so no counter is kept and earlier clears count too. Completed codes go
 * into ParadeState, which LIST_MISSIONS reads when a list is raised.
 */
#include "local_server/core/events.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/songs.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/mission_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"

namespace tunora::local {
namespace {

/// A row of "parade_goal_masters", which only the server reads: what completes the mission of the same code.
struct ParadeGoalMasterVO {
  std::string code;
  /// Empty for a mission of the whole parade.
  std::string music_profile_master_code;
  /// The easiest that counts.
  int difficulty = 1;
  int song_count = 1;
  RECORD_FIELDS(code, music_profile_master_code, difficulty, song_count)
};

struct ParadeState {
  std::vector<std::string> completedMissions;
  RECORD_FIELDS(completedMissions)
};

bool IsCompleted(Player& player, const ParadeGoalMasterVO& goal) {
  return std::ranges::count(player.State<ParadeState>().completedMissions, goal.code) > 0;
}

// Counts songs, not their difficulties: a song cleared at two fitting difficulties adds 1, so a
// song_count of 3 takes three songs. Songs outside an open parade add nothing, even if cleared.
bool IsReached(Player& player, const ParadeGoalMasterVO& goal) {
  const Masters& masters = player.world.masters;
  const auto isCleared = [&](const MusicMasterVO* music) {
    return music->difficulty >= goal.difficulty && RecordOf(player, music->code).clearCount > 0;
  };
  const auto counts = [&](const MusicProfileMasterVO& profile) {
    const bool isMeant = goal.music_profile_master_code.empty() || goal.music_profile_master_code == profile.code;
    return isMeant && IsInOpenParade(player.world, profile) &&
           std::ranges::any_of(masters.Where(&MusicMasterVO::music_profile_master_code, profile.code), isCleared);
  };
  return std::ranges::count_if(masters.All<MusicProfileMasterVO>(), counts) >= goal.song_count;
}

Array<Shared<ParadeMissonVO>> MissionsOf(Player& player, const std::string& profileCode) {
  auto missions = Array<Shared<ParadeMissonVO>>::Empty();
  for (const auto* goal : player.world.masters.Where(&ParadeGoalMasterVO::music_profile_master_code, profileCode)) {
    missions.push_back(MakeShared<ParadeMissonVO>(ParadeMissonVO{goal->code, IsCompleted(player, *goal)}));
  }
  return missions;
}

const On<ParadeMusicProfileArrayVO> LIST_MISSIONS([](Player& player, ParadeMusicProfileArrayVO& list) {
  for (const auto& profile : list.music_profiles)
    profile->missions = MissionsOf(player, profile->music_profile_master_code);
  // The empty code picks out the goals of the whole parade.
  list.total_missions = MissionsOf(player, "");
});

const On<SongPlayed> COMPLETE_MISSIONS([](Player& player, SongPlayed& played) {
  auto& received = played.answer.received_missions;
  for (const auto& goal : player.world.masters.All<ParadeGoalMasterVO>()) {
    // A goal that has been reached can be found reached again after the next song, as it is judged
    // from lasting records; IsCompleted is what stops a second payment.
    if (IsCompleted(player, goal) || !IsReached(player, goal)) continue;
    player.State<ParadeState>().completedMissions.push_back(goal.code);
    Deliver(player, RewardOf(player.world.masters.Get<MissionMasterVO>(goal.code)), "A reward for a parade mission.");
    // Made at the first goal completed, so the answer's field is left as it was when there is
    // none.
    if (!received) received = MakeShared<ReceivedMissionVO>();
    auto& codes = goal.music_profile_master_code.empty() ? received->clear_mission : received->result_music;
    codes.push_back(goal.code);
  }
});

}  // namespace
}  // namespace tunora::local
