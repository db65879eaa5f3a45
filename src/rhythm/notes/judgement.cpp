/*
 * Decides whether a gesture comes in time for a note, what grade its timing earns and which flick
 * a note asks for. Nothing is stored here: callers test the play time with IsInRange or
 * IsOutOfRange, and Grade then picks the tap or flick windows from the gesture and the signed
 * delta.
 */
#include "rhythm/notes/judgement.h"

namespace tunora::Judgement {
namespace {

namespace Window = RhythmIconTimeDelta;

constexpr int DIRECTION_COUNT = 8;

MusicalEvaluation GradeTap(float distance) {
  if (distance < Window::SSS) return MusicalEvaluation::SSS;
  if (distance < Window::GREAT) return MusicalEvaluation::GREAT;
  return distance < Window::NICE ? MusicalEvaluation::NICE : MusicalEvaluation::BAD;
}

// Early and late are not symmetric. A delta of -0.17 is GREAT while 0.17 is NICE, and at -0.2 or
// earlier there is no grade, so the note stays open for a later flick.
std::optional<MusicalEvaluation> GradeFlick(float delta) {
  if (std::abs(delta) < Window::SWIPE_SSS) return MusicalEvaluation::SSS;
  if (delta <= -Window::SWIPE_EARLY_GREAT) return std::nullopt;
  if (delta < Window::SWIPE_GREAT) return MusicalEvaluation::GREAT;
  return delta < Window::SWIPE_NICE ? MusicalEvaluation::NICE : MusicalEvaluation::BAD;
}

}  // namespace

bool IsInRange(Gesture gesture, float noteTime, float playTime) {
  float window = Window::IN_RANGE;
  if (gesture == Gesture::Flick) window = Window::SWIPE_IN_RANGE;
  if (gesture == Gesture::StoicFlick) window = Window::SWIPE_STOIC_IN_RANGE;
  return noteTime - window < playTime;
}

bool IsOutOfRange(Gesture gesture, float noteTime, float playTime) {
  return noteTime + (gesture == Gesture::Tap ? Window::OUT_OF_RANGE : Window::SWIPE_OUT_OF_RANGE) < playTime;
}

std::optional<MusicalEvaluation> Grade(Gesture gesture, float delta) {
  const float distance = std::abs(delta);
  if (gesture == Gesture::Tap) return GradeTap(distance);
  if (gesture == Gesture::StoicFlick) {
    if (distance < Window::SWIPE_STOIC_SSS) return MusicalEvaluation::GREAT;
    if (distance < Window::SWIPE_STOIC_GREAT) return MusicalEvaluation::NICE;
  }
  return GradeFlick(delta);
}

bool Matches(SwipeDirection required, SwipeDirection flicked) {
  if (required == SwipeDirection::None || flicked == SwipeDirection::None) return false;
  // The directions are compared as a ring of eight, so the values 0 and 7 differ by 7 and still
  // count as neighbours.
  const int steps = std::abs(static_cast<int>(required) - static_cast<int>(flicked));
  return steps <= 1 || steps == DIRECTION_COUNT - 1;
}

SwipeDirection GetSwipeDirection(const MidiData& start, bool isEnd) {
  if (start.SlideFrom && !isEnd) {
    // The link points back to where the slide came from.
    return start.SlideFrom.Direction == SwipeDirection::Right ? SwipeDirection::Left : SwipeDirection::Right;
  }
  // Slide links take precedence; the note number decides just for an event without one.
  if (start.SlideFrom || start.SlideTo) return start.SlideTo.Direction;
  switch (start.NoteNo) {
    case SwipeHex::NOTE_D: return SwipeDirection::Up;
    case SwipeHex::NOTE_E: return SwipeDirection::Down;
    case SwipeHex::NOTE_F: return SwipeDirection::Left;
    case SwipeHex::NOTE_G: return SwipeDirection::Right;
    default: return SwipeDirection::None;
  }
}

}  // namespace tunora::Judgement
