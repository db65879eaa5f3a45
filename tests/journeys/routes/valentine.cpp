/*
 * Opens the event's top with the given points, then its gift list, and settles once icon #6 is
 * there.
 */
#include "tests/journeys/routes/valentine.h"

#include "tests/journeys/routes/events.h"

namespace tunora::journey {

void OpenValentineList(Player& player, int points) {
  OpenEventTopWithPoints(player, VALENTINE_EVENT, points);
  player.Tap("Gift");
  player.WaitForScene("EventValentineCharacterList");
  player.WaitFor(std::string(VALENTINE_ICON) + "#6");
  player.Settle();
}

}  // namespace tunora::journey
