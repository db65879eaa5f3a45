/*
 * Grades past encounters and collects the card bundles needed to show them. The grade comes from
 * the record's status first, and from its points only when the encounter was completed.
 */
#include "records/encounter/encounter_history_dto.h"

#include "records/character/character_master_dto.h"
#include "server/vo/encounter_vo.h"

namespace tunora {

EncounterHistoryDTO::EncounterHistoryDTO(Shared<EncounterHistoryVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_characterMaster(finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code)),
      m_encounterLevelMaster(EventEncounterLevelMasterDTO::OfLevel(Level(), finder)) {}

EncounterHistoryDTO::ResultStatus EncounterHistoryDTO::HistoryResultStatus() const {
  using State = EncounterCharacterDTO::EncounterCharacterStatus;
  if (Status() == State::RETIRED) return ResultStatus::RETIRED;
  // A status of PRACTICING lands here too, so a record still marked so counts as timed up.
  if (Status() != State::COMPLETED) return ResultStatus::TIMED_UP;

  const bool isNormal = Rarity() == EncounterCharacterDTO::EncounterCharacterRarity::NORMAL;
  const auto thresholds =
      isNormal ? m_encounterLevelMaster->NormalPointRanks() : m_encounterLevelMaster->SpecialPointRanks();
  // Finds the first threshold above the points; meeting one exactly passes it. With 100, 200, 300,
  // 400 and 250 points that is index 2, and CLEARED_LOWER_C + 2 is CLEARED_B. When none is missed
  // the offset is 4, CLEARED_S.
  const auto missed = std::ranges::find_if(thresholds, [this](int threshold) { return Point() < threshold; });
  return static_cast<ResultStatus>(static_cast<int>(ResultStatus::CLEARED_LOWER_C) + (missed - thresholds.begin()));
}

EncounterHistoryListDTO::EncounterHistoryListDTO(const Shared<EncounterHistoriesVO>& vo, IMasterFinder& finder) {
  for (const auto& history : vo->histories) m_histories.push_back(MakeShared<EncounterHistoryDTO>(history, finder));
}

std::vector<std::string> EncounterHistoryListDTO::GetCharacterCardAssetBundleNames() const {
  std::vector<std::string> names;
  for (const auto& history : m_histories) {
    const std::string name = history->CharacterMaster()->CharacterCardAssetBundleName();
    // Keeps the first appearance, so a character met twice is listed once and the order follows
    // the histories.
    if (std::ranges::count(names, name) == 0) names.push_back(name);
  }
  return names;
}

}  // namespace tunora
