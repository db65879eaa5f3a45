#pragma once

#include <optional>

#include "engine/core/shared.h"

namespace tunora {

class EventCharacterGradeMasterDTO;
class EventCharacterListWithExchangeRewardDTO;
class EventChibiCharaCostumeMasterDTO;

// How the valentine room reads the event's grade and costume rows. The rows come in table order, each list of one
// event.

/// Whether a character of that rank may be chosen for the room: the row of the highest reach rank at or below the rank
/// decides, from the second row on; below the second row, or with one row only, no one may.
bool IsRoomChoosable(const std::vector<Shared<EventCharacterGradeMasterDTO>>& grades, int rank);

/// The chocolate that the rank makes: that of the row whose reach rank range holds it, the first row's below it;
/// none without rows.
std::optional<int> ChocolateGradeFor(const std::vector<Shared<EventCharacterGradeMasterDTO>>& grades, int rank);

/// The costume that the character wears in the room: its own row's, else one built from the last row for everyone
/// before it (or the first row). Empty without rows.
std::string RoomCostumeCode(const std::vector<Shared<EventChibiCharaCostumeMasterDTO>>& costumes,
                            const std::string& characterCode);

/// By rank, then rank experience, both highest first, then by the characters' own order.
void SortForRoomSelect(std::vector<Shared<EventCharacterListWithExchangeRewardDTO>>& characters);

}  // namespace tunora
