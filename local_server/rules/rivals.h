#pragma once

#include "local_server/core/world.h"

namespace tunora::local {

/// A row of "ranking_rival_masters", which only the server reads: a made-up player who keeps the rankings company.
struct RankingRivalMasterVO {
  std::string code;
  std::string name;
  int rank = 1;
  std::string card_master_code;
  /// Their usual score, in percent of a song's S rank.
  int skill = 0;
  /// The title that they wear, which fits their rank.
  std::string decoration_master_code;
  RECORD_FIELDS(code, name, rank, card_master_code, skill, decoration_master_code)
};

/// Rivals are real players, so that their profiles open. They join when they are first asked for.
Player& RivalPlayer(World& world, const RankingRivalMasterVO& rival);
void AddRivals(World& world);
bool IsRival(const Player& player);

}  // namespace tunora::local
