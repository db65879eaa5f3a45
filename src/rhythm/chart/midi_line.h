#pragma once

#include "rhythm/chart/chart_text.h"

namespace tunora {

struct MidiWord {
  enum class KeyValueType {
    UnKnown,
    Header,
    StartTrack,
    EndTrack,
    Meta,
    Tempo,
    NoteOn,
    NoteOff,
    Note,
    Channel,
    Control,
    Velocity,
    Program,
    Number,
    TimeOffset,
    TimeSignature,
  };

  /// A keyword, a number, or "keyword=number".
  explicit MidiWord(std::string_view word);

  KeyValueType Type = KeyValueType::UnKnown;
  int Value = 0;
};

/// A line of a MIDI-like text, such as "960 On ch=2 n=60 v=1".
class MidiLine {
 public:
  explicit MidiLine(const std::string& origin);

  const ChartText::Words& Words() const { return m_text; }
  bool Has(MidiWord::KeyValueType type) const;
  /// Of the first word of that type; 0 when there is none.
  int ValueOf(MidiWord::KeyValueType type) const;
  /// Throws ChartError when the line is too short.
  int ValueAt(size_t index) const { return MidiWord(m_text[index]).Value; }

 private:
  ChartText::Words m_text;
  std::vector<MidiWord> m_words;
};

}  // namespace tunora
