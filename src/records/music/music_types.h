/*
 * Holds the enums for songs and plays, some of whose numbers other code relies on through casts.
 */
#pragma once

namespace tunora {

enum class MusicDifficulties { Invalid, Easy, Normal, Hard, Expert, MaxDifficulties };
enum class MusicFeelTypes { Invalid, Red, Blue, Green, All, MaxFeelType };
enum class MusicSingerTypes { Solo = 1, Duet, Unit };
/// The list in which a song appears.
enum class MusicTermTypes { Default = 1, Special, Event, SeriesEvent, Musical, Parade = 51 };
// ResultDTO casts between these and its own Rank, so both must keep the same numbers.
enum class MusicRanks { None, C, B, A, S };
// ResultDTO::ResultKind is cast to this, so the values must match.
enum class MusicMissionTypes { Score = 1, Combo, Clear };
enum class MusicActionPlayerTypes { Player = 1, Enemy };
enum class HandTypes { Left = 1, Right };

inline constexpr MusicDifficulties PLAYABLE_DIFFICULTIES[] = {MusicDifficulties::Easy, MusicDifficulties::Normal,
                                                              MusicDifficulties::Hard, MusicDifficulties::Expert};

}  // namespace tunora
