#pragma once

#include "records/play/result_dto.h"

namespace tunora {

class EncounterDTO;
class EventPointRewardMasterDTO;
class RepeatRewardDTO;

/// The result of a play with a character met in an encounter event.
class EncounterResultDTO : public ResultDTO {
 public:
  struct EncounterData {
    Shared<EncounterDTO> PreviousEncounterDTO;
    int EncounterScore = 0;
  };

  void SetVO(Shared<RhythmEndDTO> data, Shared<UserDTO> previousUserDTO, std::vector<Shared<CardDTO>> previousCardDTOs,
             const GameData& gameData, EncounterData encounterData, IMasterFinder& finder);

  const Shared<EncounterDTO>& PreviousEncounterDTO() const { return m_encounterData.PreviousEncounterDTO; }
  int EncounterScore() const { return m_encounterData.EncounterScore; }
  /// What the encounter's points reached, beyond what the play's own did.
  const std::vector<Shared<EventPointRewardMasterDTO>>& EncounterRewards() const { return m_rewards; }
  const std::vector<Shared<RepeatRewardDTO>>& EncounterRepeatRewards() const { return m_repeatRewards; }

 private:
  EncounterData m_encounterData;
  std::vector<Shared<EventPointRewardMasterDTO>> m_rewards;
  std::vector<Shared<RepeatRewardDTO>> m_repeatRewards;
};

}  // namespace tunora
