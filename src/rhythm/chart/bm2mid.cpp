/*
 * Converts in two passes over the same lines. The first collects the header values from the whole
 * source, wherever they stand, and writes them as a leading tempo track; the second turns each
 * "TRACK" into a track of its own and each note line into On and Off events. The tempo track has
 * to come first, because MidiReader works out an event's seconds while reading it.
 */
#include "rhythm/chart/bm2mid.h"

#include <fmt/format.h>

#include "engine/format/parse.h"
#include "rhythm/chart/chart_text.h"
#include "rhythm/chart/midi_data.h"
#include "rhythm/chart/rhythm_icon_time.h"

namespace tunora::BM2MID {
namespace {

using ChartText::Words;

constexpr size_t NOTE_WORDS = 4;
constexpr int NO_NOTE = -1;

struct NoteType {
  std::string_view word;
  int note;
  int slideMark = NO_NOTE;
};
constexpr NoteType NOTE_TYPES[] = {
    {"Normal", SwipeHex::NOTE_C},
    {"UpFlick", SwipeHex::NOTE_D},
    {"DownFlick", SwipeHex::NOTE_E},
    {"LeftFlick", SwipeHex::NOTE_F},
    {"RightFlick", SwipeHex::NOTE_G},
    {"Special", SwipeHex::NOTE_A},
    {"LeftSlide", SwipeHex::NOTE_C, SwipeHex::SLIDE_LEFT},
    {"RightSlide", SwipeHex::NOTE_C, SwipeHex::SLIDE_RIGHT},
};

struct Header {
  // Starts at 1 for the tempo track, which has no "TRACK" line.
  int trackCount = 1;
  float bpm = 0;
  float offset = 0;
  int numerator = 4;
  int denominator = 4;
  std::vector<std::pair<int, float>> tempoChanges;
};

/// Ticks are 32 bits wide, and wrap round.
int Ticks(int64_t units) { return static_cast<int>(units * (DIVISION / RhythmIconTime::TicksPerBeat)); }

/// No number at all for a BPM of 0, which the reader takes as a tempo of 0.
std::string MicrosecondsPerBeat(float bpm) {
  // 120 BPM gives 500000.
  return fmt::format("{:.0f}", std::nearbyint(static_cast<double>(60 / bpm * 1000 * 1000)));
}

Header ReadHeader(const std::vector<Words>& lines) {
  Header header;
  for (const Words& words : lines) {
    const std::string& key = words[0];
    if (key == "TRACK") ++header.trackCount;
    if (key == "BPM") header.bpm = words.Float(1);
    if (key == "OFFSET") header.offset = words.Float(1);
    if (key == "BPMTO") header.tempoChanges.emplace_back(words.Int(1), words.Float(2));
    if (key == "NUMERATOR") header.numerator = words.Int(1);
    if (key == "DENOMINATOR") header.denominator = words.Int(1);
    if (key == "LENGTH") words.Int(1);  // It must be there, but means nothing.
  }
  return header;
}

std::string TempoTrack(const Header& header) {
  // The "Meta Header" line is how the reader recognises the tempo track and keeps it from becoming
  // a lane.
  std::string text = fmt::format("MFile 1 {} {}\nMTrk\n0 Meta Header\n", header.trackCount, DIVISION);
  text += fmt::format("0 TimeSig {}/{} 24 8\n", header.numerator, header.denominator);
  text += fmt::format("0 Meta TimeOffset {:.7g}\n", header.offset);
  // The tempo at tick 0 goes before the changes, as the reader ignores a change that has no tempo
  // before it.
  text += fmt::format("0 Tempo {}\n", MicrosecondsPerBeat(header.bpm));
  for (const auto& [unit, bpm] : header.tempoChanges) {
    text += fmt::format("{} Tempo {}\n", Ticks(unit), MicrosecondsPerBeat(bpm));
  }
  return text + "TrkEnd\n";
}

std::string NoteEvents(const Words& words) {
  if (words.Count() < NOTE_WORDS) return std::string(ERROR_SHORTAGE) + "\n";
  // "24 6 2 RightSlide" starts at 24 * 40 = 960 and ends at 30 * 40 = 1200. It gives On for notes
  // 60 and 74 at 960, and Off for both at 1200, all with ch=2.
  const int on = Ticks(words.Int(0));
  // Adds in 64 bits, since start plus length may not fit an int.
  const int off = Ticks(int64_t{words.Int(0)} + words.Int(1));
  const int given = words.Int(2);
  const int spawnPoint = given >= 1 && given <= PathPointParams::NUM_SPAWNPOINTS ? given : 1;
  const auto* known = std::ranges::find(NOTE_TYPES, words[3], &NoteType::word);
  // An unknown type still gives its two events, but with note -1, which the reader drops.
  const NoteType type = known != std::end(NOTE_TYPES) ? *known : NoteType{"", NO_NOTE};

  const bool isSlide = type.slideMark != NO_NOTE;
  const std::string pair = isSlide && words.Count() > NOTE_WORDS ? " Pair=" + words[NOTE_WORDS] : "";
  const auto event = [&](int tick, std::string_view command, int note) {
    return fmt::format("{} {} ch={} n={} v=1{}\n", tick, command, spawnPoint, note, pair);
  };
  const std::string marks = isSlide ? event(on, "On", type.slideMark) + event(off, "Off", type.slideMark) : "";
  return event(on, "On", type.note) + marks + event(off, "Off", type.note);
}

}  // namespace

std::string ConvertTextBM2MID(const std::vector<std::string>& lines) {
  const std::vector<Words> source(lines.begin(), lines.end());
  std::string text = TempoTrack(ReadHeader(source));
  bool isInTrack = false;
  for (const Words& words : source) {
    if (words[0] == "TRACK") {
      // Each "TRACK" closes the one before it; the first has none to close. Note lines above the
      // first "TRACK" land between tracks, where the reader passes over them.
      if (std::exchange(isInTrack, true)) text += "TrkEnd\n";
      text += "MTrk\n0 Meta Track " + words[1] + "\n";
    } else if (ParseInt(words[0])) {
      text += NoteEvents(words);
    }
  }
  return text + "TrkEnd";
}

}  // namespace tunora::BM2MID
