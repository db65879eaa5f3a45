/*
 * Turns a band's first and last rank into its localized heading.
 */
#include "records/event/event_ranking_reward_master_dto.h"

#include "foundation/localization/localization_manager.h"

namespace tunora {

std::string EventRankingRewardMasterDTO::GetRewardTitle() const {
  if (RankStart() == RankEnd()) return LocalizationManager::GetText("common/rank", RankStart());
  // Must come before the range text, which would print -1 as a rank.
  if (RankEnd() == NO_END) return LocalizationManager::GetText("common/rank_from", RankStart());
  return LocalizationManager::GetText("common/rank_range", RankStart(), RankEnd());
}

}  // namespace tunora
