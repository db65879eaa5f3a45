#pragma once

#include "rhythm/play/play_types.h"

namespace tunora {

/// The note numbers of a chart.
namespace SwipeHex {
inline constexpr int NOTE_C = 60;  // a tap
inline constexpr int NOTE_D = 62;  // a flick up
inline constexpr int NOTE_E = 64;  // down
inline constexpr int NOTE_F = 65;  // left
inline constexpr int NOTE_G = 67;  // right
inline constexpr int NOTE_A = 69;  // the special note
inline constexpr int LAST_NOTE = 71;
// These are no notes: they mark the note on their tick as the start of a slide.
inline constexpr int SLIDE_LEFT = 72;
inline constexpr int SLIDE_RIGHT = 74;
}  // namespace SwipeHex

/// Leads to another event of the chart.
struct MidiLink {
  /// The id and lane of a slide's target that has not been found.
  static constexpr int UNRESOLVED = 999;

  int LinkMidiId = -1;
  int LinkMidiTrack = -1;
  SwipeDirection Direction = SwipeDirection::None;

  explicit operator bool() const { return LinkMidiId != -1; }
  bool operator==(const MidiLink&) const = default;
};

/// The start or the end of a note.
struct MidiData {
  enum class MidiCommand { UnKnown, NoteOn, NoteOff };

  /// Unique in its file.
  int Id = 0;
  /// In ticks and in seconds.
  int IntTime = 0;
  float Time = 0;
  int NoteNo = 0;
  /// The spawn point, from 1.
  int Channel = 0;
  /// The lane, from 0.
  int Track = 0;
  int Velocity = 0;
  MidiCommand Command = MidiCommand::UnKnown;
  bool IsSpecial = false;
  /// Another lane has an event on the same tick.
  bool IsMulti = false;
  MidiLink SlideTo;
  MidiLink SlideFrom;
  MidiLink MultiTo;
  MidiLink MultiFrom;

  bool IsNormalNote() const { return NoteNo >= SwipeHex::NOTE_C && NoteNo <= SwipeHex::LAST_NOTE; }
  bool IsSlideNote() const {
    return Command == MidiCommand::NoteOn && NoteNo >= SwipeHex::SLIDE_LEFT && NoteNo <= SwipeHex::SLIDE_RIGHT;
  }
  MidiLink LinkTo(SwipeDirection direction = SwipeDirection::None) const { return {Id, Track, direction}; }
};

}  // namespace tunora
