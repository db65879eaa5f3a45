/*
 * Reads a chart in one pass and links it afterwards. LoadFromText brings either format to
 * MIDI-like lines, and MidiReader walks them with one cursor that Read and ReadTrack share. Tempo
 * changes gather in a list that later tracks use to turn ticks into seconds, so the division and
 * the tempo track must precede the notes. Once all lanes are there, LinkTracks joins simultaneous
 * events and slides by id and lane. CheckPlayable is a separate step that the caller has to take.
 */
#include "rhythm/chart/midi_file.h"

#include <fmt/format.h>

#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "rhythm/chart/bm2mid.h"
#include "rhythm/chart/midi_line.h"
#include "rhythm/chart/rhythm_icon_time.h"

namespace tunora {
namespace {

using WordType = MidiWord::KeyValueType;

constexpr float MICROSECONDS = 1000000;

struct TempoChangeEvent {
  int IntTime = 0;
  /// Microseconds in a beat from here on.
  int IntTempo = 0;
  // The second at which this tempo sets in.
  float BaseTime = 0;

  float TimeAt(int tick, int division) const {
    // At 500000 microseconds and 480 ticks a beat, tick 960 lies 2 beats, so 1 second, after a
    // change at tick 0. A division of 0 gives no finite time, which CheckPlayable rejects.
    const float beats = static_cast<float>(int64_t{tick} - IntTime) / static_cast<float>(division);
    return static_cast<float>(IntTempo) / MICROSECONDS * beats + BaseTime;
  }
};

// Gives the first match in line order, or null. The pointer holds only until the track's events
// are added to or erased.
MidiData* FindAtTick(MidiTrack& track, int tick) {
  const auto found = std::ranges::find(track.Datas, tick, &MidiData::IntTime);
  return found != track.Datas.end() ? &*found : nullptr;
}

/// Replaces the slide marks by open links on the notes that they mark.
void SetSlideTo(MidiTrack& track) {
  std::vector<MidiData> marks;
  std::ranges::copy_if(track.Datas, std::back_inserter(marks), &MidiData::IsSlideNote);
  // The marks go before the search, or a mark could find itself on its own tick. This also leaves
  // just the starts and ends of notes in the lane.
  std::erase_if(track.Datas, std::mem_fn(&MidiData::IsSlideNote));
  for (const MidiData& mark : marks) {
    MidiData* start = FindAtTick(track, mark.IntTime);
    if (!start) continue;
    // A slide whose target is never found keeps these values, so its link still tests as true.
    start->SlideTo = {MidiLink::UNRESOLVED, MidiLink::UNRESOLVED};
    if (mark.NoteNo == SwipeHex::SLIDE_LEFT) start->SlideTo.Direction = SwipeDirection::Left;
    if (mark.NoteNo == SwipeHex::SLIDE_RIGHT) start->SlideTo.Direction = SwipeDirection::Right;
  }
}

void MultiCheck(MidiTrack& track, MidiTrack& other) {
  for (MidiData& partner : other.Datas) {
    MidiData* event = FindAtTick(track, partner.IntTime);
    // An event that already has a partner looks for no other. With lanes 0, 1 and 2 on one tick, 0
    // links to 1, and 2, still unpaired when its turn comes, links to 0.
    if (!event || event->IsMulti) continue;
    event->IsMulti = partner.IsMulti = true;
    event->MultiTo = partner.LinkTo();
    partner.MultiFrom = event->LinkTo();
  }
}

/// A slide leads to the neighbour's first event after its start.
void LinkSlides(MidiTrack& track, MidiTrack& left, MidiTrack& right) {
  for (MidiData& start : track.Datas) {
    const SwipeDirection direction = start.SlideTo.Direction;
    if (direction == SwipeDirection::None) continue;
    const bool isRight = direction == SwipeDirection::Right;
    std::vector<MidiData>& events = (isRight ? right : left).Datas;
    // Strictly later, so a neighbour's event on the same tick as the start is no target.
    const auto target = std::ranges::find_if(events, [&](const MidiData& e) { return e.IntTime > start.IntTime; });
    if (target == events.end()) return;
    start.SlideTo = target->LinkTo(direction);
    // The way back points in the opposite direction: a slide to the right is entered from the
    // left.
    target->SlideFrom = start.LinkTo(isRight ? SwipeDirection::Left : SwipeDirection::Right);
  }
}

void LinkTracks(std::vector<MidiTrack>& tracks) {
  // The neighbour lookup below needs at least two lanes. No lanes at all pass through here, and
  // fail in CheckPlayable.
  if (tracks.size() == 1) throw ChartError("The chart has only one lane.");
  for (MidiTrack& track : tracks) {
    for (MidiTrack& other : tracks) {
      if (&track != &other) MultiCheck(track, other);
    }
  }
  // An outer lane's one neighbour is on both its sides.
  for (size_t i = 0; i < tracks.size(); ++i) {
    LinkSlides(tracks[i], tracks[i == 0 ? 1 : i - 1], tracks[i + 1 == tracks.size() ? i - 1 : i + 1]);
  }
}

class MidiReader {
 public:
  explicit MidiReader(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

  MidiFile Read() {
    while (m_cursor < m_lines.size()) {
      const std::string& text = m_lines[m_cursor++];
      if (text.empty() || text.starts_with('#')) continue;
      const MidiLine line(text);
      if (line.Has(WordType::Header)) {
        // "MFile 1 5 480" gives a division of 480.
        m_file.Division = line.ValueAt(3);
      } else if (line.Has(WordType::StartTrack)) {
        ReadTrack();
      }
    }
    LinkTracks(m_file.Tracks);
    return std::move(m_file);
  }

 private:
  void ReadTrack() {
    MidiTrack track;
    bool isTempoTrack = false;
    // Each track counts its ticks from the start again, while the list of tempo changes stays.
    m_segment = 0;
    while (m_cursor < m_lines.size()) {
      const std::string& text = m_lines[m_cursor++];
      if (text == BM2MID::ERROR_SHORTAGE) {
        ++m_file.ShortLineCount;
        continue;
      }
      const MidiLine line(text);
      if (line.Has(WordType::EndTrack)) {
        // Waits for the end of the track, as a mark may stand before its note.
        SetSlideTo(track);
        break;
      }
      isTempoTrack |= line.Has(WordType::Meta) && line.Words().Count() == 3 && line.Words()[2] == "Header";
      ReadEvent(line, track);
      AnalyzeTimeSignature(line, text);
      if (line.Has(WordType::Meta) && line.Has(WordType::TimeOffset)) m_file.TimeOffset = line.Words().Float(3);
      AnalyzeTempo(line);
    }
    // Leaving out the tempo track keeps lane numbers counting from 0, since ReadEvent takes the
    // number of finished lanes as the current one.
    if (!isTempoTrack) m_file.Tracks.push_back(std::move(track));
  }

  /// Every line takes an id, whether or not it is an event.
  void ReadEvent(const MidiLine& line, MidiTrack& track) {
    const int id = m_nextId++;
    // Ticks must not go down within a track, because the segment never steps back. An event
    // exactly on a change still uses the tempo before it, which gives the same time.
    const int tick = line.ValueAt(0);
    while (m_segment + 1 < m_tempoChanges.size() && m_tempoChanges[m_segment + 1].IntTime < tick) ++m_segment;

    const bool isOn = line.Has(WordType::NoteOn);
    if (!isOn && !line.Has(WordType::NoteOff)) return;
    MidiData event{.Id = id,
                   .IntTime = tick,
                   .Time = m_tempoChanges.empty() ? 0 : m_tempoChanges[m_segment].TimeAt(tick, m_file.Division),
                   .NoteNo = line.ValueOf(WordType::Note),
                   .Channel = line.ValueOf(WordType::Channel),
                   .Track = static_cast<int>(m_file.Tracks.size()),
                   .Velocity = line.ValueOf(WordType::Velocity),
                   .Command = isOn ? MidiData::MidiCommand::NoteOn : MidiData::MidiCommand::NoteOff};
    event.IsSpecial = event.NoteNo == SwipeHex::NOTE_A;
    // Drops the Off of a slide mark and the notes of unknown type, which would otherwise upset the
    // alternation of starts and ends.
    if (event.IsNormalNote() || event.IsSlideNote()) track.Datas.push_back(event);
  }

  void AnalyzeTimeSignature(const MidiLine& line, const std::string& text) {
    if (!line.Has(WordType::TimeSignature)) return;
    const std::vector<std::string> parts = Split(line.Words()[2], '/');
    const std::optional<int> numerator = ParseInt(parts.front());
    const std::optional<int> denominator = ParseInt(parts.back());
    if (parts.size() != 2 || !numerator || !denominator) throw ChartError("TimeSig Error " + text);
    m_file.Numerator = *numerator;
    m_file.Denominator = *denominator;
  }

  void AnalyzeTempo(const MidiLine& line) {
    if (!line.Has(WordType::Tempo)) return;
    const int tick = line.ValueAt(0);
    const int tempo = line.ValueAt(2);
    if (tick == 0) {
      m_file.IntTempo = tempo;
      m_file.Tempo = static_cast<float>(tempo) / MICROSECONDS;
      m_tempoChanges.push_back({0, tempo, 0});
    } else if (!m_tempoChanges.empty()) {
      // The new segment begins where the former tempo has got to. If 500000 holds from tick 0 and
      // 250000 from 960, the base is 1 second and tick 1440 falls at 1.25. Changes therefore have
      // to come in ascending order.
      m_tempoChanges.push_back({tick, tempo, m_tempoChanges.back().TimeAt(tick, m_file.Division)});
    }
  }

  std::vector<std::string> m_lines;
  size_t m_cursor = 0;
  int m_nextId = 1;
  std::vector<TempoChangeEvent> m_tempoChanges;
  /// The tempo change in force in the track that is being read. It only moves forward.
  size_t m_segment = 0;
  MidiFile m_file;
};

}  // namespace

MidiFile MidiFile::LoadFromText(std::string_view text) {
  std::vector<std::string> lines = ChartText::Lines(text);
  // The first word alone decides the format.
  if (ChartText::Words(lines.front())[0] != "MFile") lines = ChartText::Lines(BM2MID::ConvertTextBM2MID(lines));
  return MidiReader(std::move(lines)).Read();
}

void MidiFile::CheckPlayable() const {
  if (Tracks.size() < TRACK_COUNT) throw ChartError(fmt::format("The chart has {} lanes.", Tracks.size()));
  for (int lane = 0; lane < TRACK_COUNT; ++lane) {
    const std::vector<MidiData>& events = Tracks[lane].Datas;
    // Starts and ends alternate, so an odd count means one without its partner.
    if (events.size() % 2 != 0) throw ChartError(fmt::format("A note of lane {} has no end.", lane + 1));
    for (const MidiData& event : events) {
      // An event without "ch=" has channel 0 and fails here.
      if (event.Channel < 1 || event.Channel > PathPointParams::NUM_SPAWNPOINTS) {
        throw ChartError(fmt::format("A note of lane {} has channel {}.", lane + 1, event.Channel));
      }
      if (!std::isfinite(event.Time)) throw ChartError(fmt::format("A note of lane {} has no time.", lane + 1));
    }
  }
}

}  // namespace tunora
