#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// The sample's valentine event.
inline constexpr char VALENTINE_EVENT[] = "event_valentine_01";
/// A valentine list's icons, each "CharacterIcon#n" below it.
inline constexpr char VALENTINE_ICON[] = "ValentineCharacterList/Icons/Content/CharacterIcon";

/// From home, with that much chocolate held, to the valentine event's list of characters, its icons in place.
void OpenValentineList(Player& player, int points);

}  // namespace tunora::journey
