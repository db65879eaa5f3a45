/*
 * Works out which event point rewards a finished play has earned, after the base class has taken
 * in the general result.
 */
#include "records/encounter/encounter_result_dto.h"

#include "records/encounter/encounter_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/reward/reward_dto.h"

namespace tunora {

void EncounterResultDTO::SetVO(Shared<RhythmEndDTO> data, Shared<UserDTO> previousUserDTO,
                               std::vector<Shared<CardDTO>> previousCardDTOs, const GameData& gameData,
                               EncounterData encounterData, IMasterFinder& finder) {
  // The play's data is passed on without a move because it is read again below.
  ResultDTO::SetVO(data, std::move(previousUserDTO), std::move(previousCardDTOs), gameData, finder);
  m_encounterData = std::move(encounterData);
  const int added = data->EntounterResult()->TotalAddPoint();
  // Without points gained or event reward data, both reward lists are left as they are.
  if (added < 1 || !data->EventReward()) return;

  const int before = data->EventReward()->EventTotal();
  const auto& rules =
      PreviousEncounterDTO()->EncounterCharacter()->EventEncounterCharacterMaster()->EventEncounterMaster();
  for (const auto& reward :
       finder.FindMasters<EventPointRewardMasterDTO>("event_master_code", rules->EventMasterCode())) {
    // With a total of 900 and 200 points added, the range asked about is 900 to 1100.
    if (reward->IsReachedBetween(before, before + added)) m_rewards.push_back(reward);
  }
  for (const auto& reward : data->EventReward()->CandidateRepeatRewards()) {
    // Has no lower bound: in that example a candidate at 1100 or less is kept, even one below 900.
    if (reward->Point() <= before + added) m_repeatRewards.push_back(reward);
  }
}

}  // namespace tunora
