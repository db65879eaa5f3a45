#pragma once

#include <optional>

#include "rhythm/chart/midi_data.h"

namespace tunora {

/// The timing windows, in seconds from a note's time. A bound itself is outside its window.
namespace RhythmIconTimeDelta {
inline constexpr float SSS = 0.05f;
inline constexpr float GREAT = 0.1f;
inline constexpr float NICE = 0.125f;
inline constexpr float IN_RANGE = 0.15f;
inline constexpr float OUT_OF_RANGE = 0.15f;
inline constexpr float SWIPE_EARLY_GREAT = 0.2f;
inline constexpr float SWIPE_SSS = 0.1f;
inline constexpr float SWIPE_GREAT = 0.15f;
inline constexpr float SWIPE_NICE = 0.2f;
inline constexpr float SWIPE_IN_RANGE = 0.25f;
inline constexpr float SWIPE_OUT_OF_RANGE = 0.25f;
inline constexpr float SWIPE_STOIC_SSS = 0.025f;
inline constexpr float SWIPE_STOIC_GREAT = 0.05f;
inline constexpr float SWIPE_STOIC_IN_RANGE = 0.15f;
}  // namespace RhythmIconTimeDelta

/// When a note was touched: before it can be hit, as an attempt to hit it, or never.
enum class MusicalTapRange { Short, In, Out };

namespace Judgement {

/// A stoic flick is made by a finger that just keeps moving after the flick before it.
enum class Gesture { Tap, Flick, StoicFlick };

bool IsInRange(Gesture gesture, float noteTime, float playTime);
bool IsOutOfRange(Gesture gesture, float noteTime, float playTime);
/// `delta` is negative when early. A flick that is far too early is not taken, and has no grade.
std::optional<MusicalEvaluation> Grade(Gesture gesture, float delta);
/// A flick may be 45 degrees off.
bool Matches(SwipeDirection required, SwipeDirection flicked);

/// The flick that a short note, or the end of a long one, asks for. Both go by the event that starts the note.
SwipeDirection GetSwipeDirection(const MidiData& start, bool isEnd);

}  // namespace Judgement
}  // namespace tunora
