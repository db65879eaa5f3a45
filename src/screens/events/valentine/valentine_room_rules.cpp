/*
 * Works out, from the lists it is given, who can be chosen for the room, which chocolate and
 * costume apply, and in what order characters are listed. No state is kept between calls. Both
 * grade lookups expect the grades in rising order of ReachRank.
 */
#include "screens/events/valentine/valentine_room_rules.h"

#include <algorithm>

#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"

namespace tunora {

// The first grade never allows the choice, whatever its IsAction says. With reaches 1, 5 and 10,
// rank 3 gives false, rank 7 asks the second grade and rank 10 the third.
bool IsRoomChoosable(const std::vector<Shared<EventCharacterGradeMasterDTO>>& grades, int rank) {
  if (grades.empty() || rank < grades.front()->ReachRank()) return false;
  for (size_t i = 1; i < grades.size(); ++i) {
    const bool isLast = i + 1 == grades.size();
    if (grades[i]->ReachRank() <= rank && (isLast || grades[i + 1]->ReachRank() > rank)) return grades[i]->IsAction();
  }
  return false;
}

// A rank below the first reach still gets the first grade; only an empty list gives no value.
std::optional<int> ChocolateGradeFor(const std::vector<Shared<EventCharacterGradeMasterDTO>>& grades, int rank) {
  for (size_t i = 0; i < grades.size(); ++i) {
    const int reach = grades[i]->ReachRank();
    if (i == 0 && rank < reach) return grades[i]->Grade();
    const bool isLast = i + 1 == grades.size();
    if (reach <= rank && (isLast || rank < grades[i + 1]->ReachRank())) return grades[i]->Grade();
  }
  return std::nullopt;
}

std::string RoomCostumeCode(const std::vector<Shared<EventChibiCharaCostumeMasterDTO>>& costumes,
                            const std::string& characterCode) {
  size_t forAll = 0;
  for (size_t i = 0; i < costumes.size(); ++i) {
    if (costumes[i]->IsMatchCharaCode(characterCode)) return costumes[i]->CostumeMasterCode();
    // A costume of the character's own wins wherever it stands. Otherwise the last row for all is
    // used, or the first row if there is none.
    if (costumes[i]->CostumeSetType() == EventChibiCharaCostumeMasterDTO::SetType::All) forAll = i;
  }
  return costumes.empty() ? "" : costumes[forAll]->GetCostumeMasterCode(characterCode);
}

void SortForRoomSelect(std::vector<Shared<EventCharacterListWithExchangeRewardDTO>>& characters) {
  const auto order = [](const auto& character) {
    const auto& master = character->CharacterMaster();
    return master ? master->OrderIndex() : 0;
  };
  // Stable sorts run from the weakest key to the strongest: rank decides, then experience, both
  // highest first, then the lowest order index.
  std::ranges::stable_sort(characters, {}, order);
  std::ranges::stable_sort(characters, std::greater{}, &EventCharacterListDTO::RankExp);
  std::ranges::stable_sort(characters, std::greater{}, &EventCharacterListDTO::Rank);
}

}  // namespace tunora
