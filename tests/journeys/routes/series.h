#pragma once

#include "local_server/local_server.h"
#include "tests/journeys/rig/player.h"

namespace tunora::journey {

/// The sample's series, and what one draw of it costs.
inline constexpr char SERIES_EVENT[] = "event_series_01";
inline constexpr int SERIES_DRAW_AP = 20;

/// Gives each of the four series decks a leader: the player's first four cards.
void GiveSeriesDecks(local::LocalServer& server);
/// From Home by the series' banner, its top and its game button to the song list; a player who has not entered yet
/// goes through the supporters, whose recommended decks the first Next saves.
void OpenSeriesSongs(Player& player);
/// Settles at home, gives the series' decks their leaders and opens the song list.
void OpenSeriesSongsWithDecks(Player& player);
/// From the song list of a run not yet drawn through the lottery, its reveal skipped, to the list of the drawn songs.
void DrawSeriesSongs(Player& player);
/// From the list of a drawn run into the play of its first song.
void StartSeries(Player& player);

}  // namespace tunora::journey
