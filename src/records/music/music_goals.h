#pragma once

#include <array>

#include "records/music/music_types.h"
#include "server/vo/music_master_vo.h"

namespace tunora {

/// The score, combo or clear count that a rank from C to S asks for. Combos and clear counts have defaults.
inline int GoalThreshold(const MusicMasterVO& music, MusicMissionTypes missionType, MusicRanks rank) {
  constexpr int USE_DEFAULT = -1;
  constexpr int COMBO_PER_RANK = 200;
  constexpr int CLEARS_PER_RANK_AND_DIFFICULTY = 4;
  const int step = static_cast<int>(rank);
  const auto pick = [step](int c, int b, int a, int s) { return std::array{c, b, a, s}.at(step - 1); };

  if (missionType == MusicMissionTypes::Score) {
    return pick(music.clear_score_rank_c, music.clear_score_rank_b, music.clear_score_rank_a, music.clear_score_rank_s);
  }
  if (missionType == MusicMissionTypes::Combo) {
    const int stored = pick(music.combo_rank_c, music.combo_rank_b, music.combo_rank_a, music.combo_rank_s);
    return stored == USE_DEFAULT ? COMBO_PER_RANK * step : stored;
  }
  const int stored =
      pick(music.clear_count_rank_c, music.clear_count_rank_b, music.clear_count_rank_a, music.clear_count_rank_s);
  return stored == USE_DEFAULT ? CLEARS_PER_RANK_AND_DIFFICULTY * step * music.difficulty : stored;
}

/// The best rank whose threshold the value reaches.
inline MusicRanks GoalRank(const MusicMasterVO& music, MusicMissionTypes missionType, int value) {
  for (const MusicRanks rank : {MusicRanks::S, MusicRanks::A, MusicRanks::B, MusicRanks::C}) {
    if (value >= GoalThreshold(music, missionType, rank)) return rank;
  }
  return MusicRanks::None;
}

}  // namespace tunora
