#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From wherever SettleAtHome starts, to a song list that is at rest.
void ReachSongList(Player& player);
/// From the song list, and past the guide to boosts, which opens on the first visit.
void OpenOrderPage(Player& player);

}  // namespace tunora::journey
