#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "rhythm/chart/midi_data.h"

namespace tunora {

/// A chart that cannot be read or played.
struct ChartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The events of one lane, in the order of their lines: a start, its end, the next start...
struct MidiTrack {
  std::vector<MidiData> Datas;
};

/// A chart: timed events by lane, with their slides and simultaneous notes linked.
struct MidiFile {
  /// Reads a MIDI-like text, or a chart source, which is converted to one first. Throws ChartError.
  static MidiFile LoadFromText(std::string_view text);
  /// Throws ChartError unless the first four lanes hold pairs of events that come from the four spawn points.
  void CheckPlayable() const;

  std::vector<MidiTrack> Tracks;
  /// Ticks in a beat.
  int Division = 0;
  /// The length of a beat at the start, in microseconds and in seconds.
  int IntTempo = 0;
  float Tempo = 0;
  int Numerator = 0;
  int Denominator = 0;
  /// Seconds by which the notes follow the song.
  float TimeOffset = 0;
  /// Note lines that were skipped because they lacked words.
  int ShortLineCount = 0;
};

}  // namespace tunora
