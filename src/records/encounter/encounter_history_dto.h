/*
 * Pairs each past encounter with its character and level rows, and holds the list of them. The
 * rows are looked up at construction, so the getters need no finder afterwards.
 */
#pragma once

#include "records/encounter/encounter_dto.h"
#include "server/master/master_finder.h"
#include "server/vo/encounter_vo.h"

namespace tunora {

class CharacterMasterDTO;

/// A past encounter, and how well it went.
class EncounterHistoryDTO {
 public:
  // The order matters: HistoryResultStatus adds the number of thresholds passed to
  // CLEARED_LOWER_C, so the five cleared values must stay consecutive and rise from worst to best.
  enum class ResultStatus { TIMED_UP, RETIRED, CLEARED_LOWER_C, CLEARED_C, CLEARED_B, CLEARED_A, CLEARED_S };

  EncounterHistoryDTO(Shared<EncounterHistoryVO> vo, IMasterFinder& finder);

  auto Status() const { return static_cast<EncounterCharacterDTO::EncounterCharacterStatus>(m_vo->status); }
  auto Rarity() const { return static_cast<EncounterCharacterDTO::EncounterCharacterRarity>(m_vo->rarity); }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  int Level() const { return m_vo->level; }
  int Point() const { return m_vo->point; }
  int EventPoint() const { return m_vo->add_event_point; }
  ResultStatus HistoryResultStatus() const;

 private:
  // Must stay declared before the two masters: members are initialised in this order, and both
  // lookups read the record.
  Shared<EncounterHistoryVO> m_vo;
  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<EventEncounterLevelMasterDTO> m_encounterLevelMaster;
};

class EncounterHistoryListDTO {
 public:
  EncounterHistoryListDTO(const Shared<EncounterHistoriesVO>& vo, IMasterFinder& finder);

  const std::vector<Shared<EncounterHistoryDTO>>& Histories() const { return m_histories; }
  std::vector<std::string> GetCharacterCardAssetBundleNames() const;

 private:
  std::vector<Shared<EncounterHistoryDTO>> m_histories;
};

}  // namespace tunora
