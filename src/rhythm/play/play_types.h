#pragma once

namespace tunora {

/// The grade of a judgement. Counts and rates are listed in this order, without None.
enum class MusicalEvaluation { None, SSS, GREAT, NICE, BAD, MISS };
inline constexpr int EVALUATION_COUNT = 5;

constexpr int IndexOf(MusicalEvaluation evaluation) { return static_cast<int>(evaluation) - 1; }
/// Whether the grade adds to the combo.
constexpr bool IsHit(MusicalEvaluation evaluation) {
  return evaluation >= MusicalEvaluation::SSS && evaluation <= MusicalEvaluation::NICE;
}

/// The lanes. They are passed around as ints, which index the lanes' arrays.
enum class MusicalNoteTrack { Left, MidLeft, MidRight, Right, MAX };
inline constexpr int TRACK_COUNT = static_cast<int>(MusicalNoteTrack::MAX);

/// Neighbours in this list are 45 degrees apart, and so are the last and the first.
enum class SwipeDirection { None, Down, RightDown, Right, RightUp, Up, LeftUp, Left, LeftDown };

enum class MusicalSequence { NONE, GAME_GOING, FULL_COMBO_FINISHED, NICE_PLAY, FINISHED, PAUSED, SUSPENDED };

enum class CourtType { Player = 1, Enemy, Gallery, Vs };

/// A part of the play that follows the song clock.
class IUpdate {
 public:
  virtual ~IUpdate() = default;
  /// The song's position in seconds.
  virtual void UpdateMe(float playTime) = 0;
};

/// A view of the score, the combo or the tension.
class IChangeValue {
 public:
  virtual ~IChangeValue() = default;
  virtual void OnValueChanged(int value) = 0;
};

}  // namespace tunora
