/*
 * Gives each word of a line a type and a number, so that the reader can ask for a kind of word
 * instead of a position. If a kind occurs twice, the first one counts.
 */
#include "rhythm/chart/midi_line.h"

#include "engine/format/parse.h"

namespace tunora {
namespace {

using enum MidiWord::KeyValueType;

constexpr std::pair<std::string_view, MidiWord::KeyValueType> KEYWORDS[] = {
    {"MFile", Header},
    {"MTrk", StartTrack},
    {"TrkEnd", EndTrack},
    {"Meta", Meta},
    {"Tempo", Tempo},
    {"On", NoteOn},
    {"Off", NoteOff},
    {"n", Note},
    {"ch", Channel},
    {"c", Control},
    {"v", Velocity},
    {"p", Program},
    {"TimeOffset", TimeOffset},
    {"TimeSig", TimeSignature},
};

}  // namespace

MidiWord::MidiWord(std::string_view word) {
  const size_t equals = word.find('=');
  const std::string_view key = word.substr(0, equals);
  for (const auto& [keyword, type] : KEYWORDS) {
    // Keys match as a whole, so "c" and "ch" stay apart.
    if (key == keyword) Type = type;
  }
  if (const std::optional<int> number = ParseInt(key)) {
    Type = Number;
    Value = *number;
  }
  // "n=60" becomes a Note of value 60, and a bare "960" a Number of 960.
  if (equals != std::string_view::npos) Value = ParseInt(word.substr(equals + 1)).value_or(Value);
}

// Members are initialised in the order of their declaration, so m_text has to be declared before
// m_words.
MidiLine::MidiLine(const std::string& origin) : m_text(origin), m_words(m_text.All().begin(), m_text.All().end()) {}

bool MidiLine::Has(MidiWord::KeyValueType type) const {
  return std::ranges::find(m_words, type, &MidiWord::Type) != m_words.end();
}

int MidiLine::ValueOf(MidiWord::KeyValueType type) const {
  const auto word = std::ranges::find(m_words, type, &MidiWord::Type);
  return word != m_words.end() ? word->Value : 0;
}

}  // namespace tunora
