#pragma once

#include <span>

#include "engine/core/object.h"
#include "rhythm/notes/musical_note.h"

namespace tunora {

struct TapLogVO;

/// One lane: its chart events, how far they have been turned into notes, and the notes that are in play.
class TrackData {
 public:
  /// The events come in pairs of a start and an end.
  TrackData(MusicalNotes& engine, int division, std::vector<MidiData> events, NotePaths paths);

  /// Brings in every note whose time to appear has come.
  void CheckGenerate(float playTime, float timeToTapPoint);
  void MoveNotes(float playTime, float timeToTapPoint);
  void UpdateLines();
  bool HasEnded(float playTime) const;

  /// Clears the lane, which goes on with the first note that starts after that time.
  void Skip(float skipSeconds);
  /// Takes out the notes that this lane's rows of a tap log have judged. A long note that was being held stays held.
  void UpdateTappedNotes(std::span<const TapLogVO> rows);

  /// Only the first note takes input. False when the lane is empty.
  bool ApplyFirstNote(const Action<MusicalNote&>& input);
  Ref<MusicalNote> FindNote(int midiId) const;

 private:
  bool IsDue(size_t index, float playTime, float timeToTapPoint) const;
  void GenerateStartNote();
  void GenerateEndNote();
  Ref<MusicalNote> AddNote();
  MusicalNote::Settings SettingsOf(size_t index, MusicalNote::Part part) const;
  void DropFinishedNotes();

  MusicalNotes& m_engine;
  int m_midiFileDivision;
  std::vector<MidiData> m_midiDataList;
  NotePaths m_notePaths;
  /// The start of the next pair.
  size_t m_midiDataIndex = 0;
  /// The note of that start, when it is long and its end has yet to appear.
  Ref<MusicalNote> m_lineStartNote;
  std::vector<Ref<MusicalNote>> m_notes;
};

}  // namespace tunora
