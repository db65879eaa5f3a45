/*
 * Turns one lane's timed events into notes and takes out those that are over. The event list is
 * used up pair by pair: a short pair gives one note, a long pair a start note and later an end
 * note. m_midiDataIndex stays on the start of the pair in hand, and m_lineStartNote is set while
 * that pair waits for its end. DropFinishedNotes keeps list, index and waiting note in step.
 */
#include "rhythm/notes/track_data.h"

#include "rhythm/notes/musical_notes.h"
#include "server/vo/play_vo.h"

namespace tunora {
namespace {

using Part = MusicalNote::Part;

constexpr size_t PAIR = 2;

}  // namespace

TrackData::TrackData(MusicalNotes& engine, int division, std::vector<MidiData> events, NotePaths paths)
    : m_engine(engine), m_midiFileDivision(division), m_midiDataList(std::move(events)), m_notePaths(paths) {}

void TrackData::CheckGenerate(float playTime, float timeToTapPoint) {
  // Several events can fall due in one frame. While a long note waits for its end, only that end
  // is tested, so no later pair overtakes it.
  while (IsDue(m_lineStartNote ? m_midiDataIndex + 1 : m_midiDataIndex, playTime, timeToTapPoint)) {
    if (m_lineStartNote) {
      GenerateEndNote();
    } else {
      GenerateStartNote();
    }
  }
}

bool TrackData::IsDue(size_t index, float playTime, float timeToTapPoint) const {
  return index < m_midiDataList.size() && playTime >= m_midiDataList[index].Time - timeToTapPoint;
}

void TrackData::GenerateStartNote() {
  const MidiData& start = m_midiDataList[m_midiDataIndex];
  // The pair's second event is read here, so the list must hold whole pairs. Widening first keeps
  // the subtraction from overflowing.
  const int64_t length = int64_t{m_midiDataList[m_midiDataIndex + 1].IntTime} - start.IntTime;
  const bool isShort = RhythmIconTime::IsSixteenNote(m_midiFileDivision, length);
  const Ref<MusicalNote> note = AddNote();
  note->SetNote(SettingsOf(m_midiDataIndex, isShort ? Part::SinglePoint : Part::LineStart),
                start.IsSpecial ? m_engine.SpawnSpecial() : nullptr);
  if (isShort) {
    m_midiDataIndex += PAIR;
  } else {
    m_lineStartNote = note;
  }
}

void TrackData::GenerateEndNote() {
  std::exchange(m_lineStartNote, nullptr)->SetEndNote(AddNote(), SettingsOf(m_midiDataIndex + 1, Part::LineEnd));
  m_midiDataIndex += PAIR;
}

Ref<MusicalNote> TrackData::AddNote() {
  const Ref<MusicalNote> note = m_engine.SpawnNote();
  note->SetInNotes(true);
  m_notes.push_back(note);
  return note;
}

MusicalNote::Settings TrackData::SettingsOf(size_t index, Part part) const {
  const MidiData& event = m_midiDataList[index];
  // Swipe and sprite are worked out from the pair's start, even for an end note, so the index may
  // move on only after this call. The path follows the event's own channel, which counts from 1:
  // channel 1 takes path 0.
  const MidiData& start = m_midiDataList[m_midiDataIndex];
  return {.midiData = event,
          .midiDataIndex = static_cast<int>(index),
          .part = part,
          .swipeDirection = part == Part::LineStart ? SwipeDirection::None
                                                    : Judgement::GetSwipeDirection(start, part == Part::LineEnd),
          .path = m_notePaths.at(event.Channel - 1),
          .sprite = m_engine.GetNoteSprite(start, part)};
}

void TrackData::MoveNotes(float playTime, float timeToTapPoint) {
  for (const Ref<MusicalNote>& note : m_notes) {
    if (note->IsInitialized()) note->UpdateWithPlayTime(playTime, timeToTapPoint);
  }
  DropFinishedNotes();
}

void TrackData::UpdateLines() {
  for (const Ref<MusicalNote>& note : m_notes) note->UpdateLines();
}

void TrackData::DropFinishedNotes() {
  // A long note that is over before its end has appeared gets none.
  if (m_lineStartNote && !m_lineStartNote->IsInitialized()) {
    m_lineStartNote = nullptr;
    // Passing over the whole pair keeps its end from being taken for the next start.
    m_midiDataIndex += PAIR;
  }
  for (const Ref<MusicalNote>& note : m_notes) note->SetInNotes(note->IsInitialized());
  std::erase_if(m_notes, [](const Ref<MusicalNote>& note) { return !note->InNotes(); });
}

bool TrackData::HasEnded(float playTime) const {
  return m_midiDataIndex >= m_midiDataList.size() && (m_midiDataList.empty() || m_midiDataList.back().Time < playTime);
}

void TrackData::Skip(float skipSeconds) {
  for (const Ref<MusicalNote>& note : m_notes) note->Finish();
  // This comes before the reset, because dropping a waiting long note moves the index on by a
  // pair.
  DropFinishedNotes();
  m_midiDataIndex = 0;
  if (skipSeconds <= 0) return;
  // With starts at 2, 5 and 9 s, a skip to 5 stops at index 4, the note at 9.
  while (m_midiDataIndex < m_midiDataList.size() && m_midiDataList[m_midiDataIndex].Time <= skipSeconds) {
    m_midiDataIndex += PAIR;
  }
}

void TrackData::UpdateTappedNotes(std::span<const TapLogVO> rows) {
  std::map<int, MusicalEvaluation> grades;
  for (const TapLogVO& row : rows) grades[row.id] = static_cast<MusicalEvaluation>(row.eval);
  std::vector<Ref<MusicalNote>> judged;
  for (const Ref<MusicalNote>& note : m_notes) {
    if (grades.contains(note->MidiDataIndex())) judged.push_back(note);
  }
  for (const Ref<MusicalNote>& note : judged) {
    // Only the last judged note can still be held, since a later judged note means that the hold
    // is over. Rows are matched by MidiDataIndex, whereas FindNote compares the event's Id.
    const bool isHeld = note == judged.back() && note->GetPart() == Part::LineStart &&
                        grades[note->MidiDataIndex()] != MusicalEvaluation::MISS;
    if (isHeld) {
      note->ResumeLongTap();
    } else {
      note->Finish();
    }
  }
  DropFinishedNotes();
}

bool TrackData::ApplyFirstNote(const Action<MusicalNote&>& input) {
  if (m_notes.empty()) return false;
  input(*m_notes.front());
  DropFinishedNotes();
  return true;
}

Ref<MusicalNote> TrackData::FindNote(int midiId) const {
  for (const Ref<MusicalNote>& note : m_notes) {
    if (note->IsInitialized() && note->Event().Id == midiId) return note;
  }
  return nullptr;
}

}  // namespace tunora
