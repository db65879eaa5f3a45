#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From wherever SettleAtHome starts, to a song list that is at rest.
void ReachSongList(Player& player);
/// From the song list, and past the guide to boosts, which opens on the first visit.
void OpenOrderPage(Player& player);
/// Once the order page has come, until it has slid in and the guide to boosts of a first visit, if it comes, has
/// closed.
void CloseOrderPageGuide(Player& player);

}  // namespace tunora::journey
