/*
 * Collects the reward pictures for the ranks a character can still reach, asking the master data
 * for each rank's reward in turn.
 */
#include "screens/events/special/event_character_detail_scene_base.h"

#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/reward/reward_dto.h"
#include "server/master/master_proxy.h"

namespace tunora {

PackPaths RankRewardAssetNames(MasterProxy& masters, const std::string& eventCode, const EventCharacterListDTO& entry) {
  PackPaths names;
  // Rank 3 with a cap of 5 looks up ranks 4 and 5; at the cap the result is empty.
  for (int rank = entry.Rank() + 1; rank <= entry.RankCap(); ++rank) {
    const auto reward = EventCharacterRankRewardMasterDTO::GetEventCharacterRankRewardMaster(
        masters, eventCode, entry.CharacterMasterCode(), rank);
    if (reward && reward->Reward()) names.push_back(reward->Reward()->AssetName());
  }
  return names;
}

}  // namespace tunora
