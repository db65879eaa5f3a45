#pragma once

#include "local_server/local_server.h"
#include "tests/journeys/rig/player.h"

namespace tunora::journey {

/// The series of the journeys, and what one draw of it costs.
inline constexpr char SERIES_EVENT[] = "series";
inline constexpr int SERIES_DRAW_AP = 10;

/// Runs the series now, with its special match.
void SetUpSeries(local::LocalServer& server, int drawAp = SERIES_DRAW_AP);
/// Gives each of the four series decks a leader: the player's first four cards.
void GiveSeriesDecks(local::LocalServer& server);
/// As the event's top and the supporter scene do: asks for the series, then calls its song list scene.
void OpenSeriesSongs(Player& player);
/// From the list of a drawn run into the play of its first song.
void StartSeries(Player& player);

}  // namespace tunora::journey
