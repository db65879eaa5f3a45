/*
 * Runs the chart's lanes against the song: an update turns the song's time into the chart's, and
 * the lanes then generate, move and draw their notes. Touches go to a lane's first note, which
 * calls back into OnTapped; the grade passes through Evaluate to the game data, the sound and the
 * display, and then to the tap effects. Initialize must come first, since it sets up the offsets,
 * lanes and pools that the rest relies on.
 */
#include "rhythm/notes/musical_notes.h"

#include "foundation/localization/localization_manager.h"
#include "rhythm/effects/tap_effect_view.h"
#include "rhythm/hud/evaluation_presenter.h"
#include "rhythm/notes/musical_note_line.h"
#include "rhythm/play/musical.h"
#include "rhythm/play/musical_sound_player.h"
#include "scenes/dialog/dialog_builder.h"
#include "server/vo/play_vo.h"

namespace tunora {
namespace {

using Part = MusicalNote::Part;

// The ids of TapEffectView's effects. Those of the flicks are their places in the list.
constexpr SwipeDirection FLICK_EFFECTS[] = {SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left,
                                            SwipeDirection::Right};
constexpr int TAP_EFFECT = 4;
constexpr int HOLD_EFFECT = 5;

int HitEffectOf(SwipeDirection direction) {
  // Left is third in the list and gives 2; a direction that is not listed, None included, gives
  // the plain tap effect.
  const auto* flick = std::ranges::find(FLICK_EFFECTS, direction);
  return flick != std::end(FLICK_EFFECTS) ? static_cast<int>(flick - FLICK_EFFECTS) : TAP_EFFECT;
}

// Opens a dialog for every event whose exact time is already taken, so three events at one time
// give two dialogs. The chart itself is left as it is.
void ReportDuplicateTimes(int track, const std::vector<MidiData>& events) {
  std::set<float> times;
  for (const MidiData& event : events) {
    if (times.insert(event.Time).second) continue;
    DialogBuilder::OpenOkDialog("runtime_error",
                                LocalizationManager::GetText("track_data/error", event.Time, track + 1));
  }
}

}  // namespace

DESCRIBE(MusicalNotes) {
  REQUIRED_FIELDS(m_notePrefab, m_linePrefab, m_specialPrefab, m_evaluationPresenter, m_tapEffectView);
  FIELDS(m_normal, m_long, m_swipeUp, m_swipeDown, m_swipeLeft, m_swipeRight);
  FIELDS(m_spawnPositions, m_targetPositions, m_amount);
}

void MusicalNotes::Initialize(Ref<Musical> musical) {
  m_musical = std::move(musical);
  const GameSettingDTO& setting = Param().GameSetting();
  m_musicOffset = Param().MidiFile().TimeOffset + setting.TapTimingSeconds();
  m_timeToTapPoint = RhythmIconTime::GetTimeToTapPoint(setting.MusicSpeedRate());
  CreateTracks();
  for (int i = 0; i < m_amount; ++i) CreateNote();
  // The pools grow on demand, so these counts just spare cloning during play.
  for (int i = 0; i < m_amount / 2; ++i) CreateLine();
  CreateSpecial();
}

void MusicalNotes::CreateTracks() {
  const MidiFile& chart = Param().MidiFile();
  for (int track = 0; track < TRACK_COUNT; ++track) {
    NotePaths paths;
    // A lane has a path from each spawn position to its own target; too few configured positions
    // make at() throw.
    for (size_t i = 0; i < paths.size(); ++i) paths[i] = NotePath(m_spawnPositions.at(i), m_targetPositions.at(track));
    ReportDuplicateTimes(track, chart.Tracks[track].Datas);
    m_trackData.emplace_back(*this, chart.Division, chart.Tracks[track].Datas, paths);
  }
}

const MusicalParam& MusicalNotes::Param() const { return *m_musical->Param(); }

void MusicalNotes::StartUpdate() {
  m_enableUpdate = true;
  SetActive(true);
}

void MusicalNotes::UpdateMe(float playTime) {
  if (m_enableUpdate) UpdateWithPlayTime(playTime);
}

void MusicalNotes::UpdateWithPlayTime(float playTime) {
  // With an offset of 0.3, song time 10 is chart time 9.7.
  m_playTime = playTime - m_musicOffset;
  for (TrackData& track : m_trackData) {
    track.CheckGenerate(m_playTime, m_timeToTapPoint);
    track.MoveNotes(m_playTime, m_timeToTapPoint);
  }
  // A line may reach into any other lane, so all of them move first.
  for (TrackData& track : m_trackData) track.UpdateLines();
  m_isAllTrackEnded =
      std::ranges::all_of(m_trackData, [&](const TrackData& track) { return track.HasEnded(m_playTime); });
}

void MusicalNotes::OnFixedUpdate() {
  // Acts just when the player's pause state changes, so the loops are stopped or restarted once.
  // Notes that are not held ignore the restart.
  if (!m_musical || m_isPause == m_musical->MusicalSoundPlayer()->IsPaused()) return;
  m_isPause = !m_isPause;
  for (const Ref<MusicalNote>& note : m_notePool) {
    if (m_isPause) {
      note->StopLoopSe();
    } else {
      note->ReplayLoopSe();
    }
  }
}

void MusicalNotes::Skip(float skipSeconds, float offset) {
  for (int track = 0; track < TRACK_COUNT; ++track) {
    // Hold effects otherwise stop with the end's grade or an early release, so a jump in time has
    // to stop them itself.
    m_tapEffectView->LongEffectStop(track);
    m_trackData[track].Skip(skipSeconds + offset);
  }
}

void MusicalNotes::Resume(float skipSeconds, std::span<const TapLogVO> rows) {
  for (int track = 0; track < TRACK_COUNT; ++track) {
    std::vector<TapLogVO> own;
    std::ranges::copy_if(rows, std::back_inserter(own), [&](const TapLogVO& row) { return row.track == track; });
    TrackData& lane = m_trackData[track];
    // Skips to 0.15 s before the lane's last logged tap: a log ending at 12 gives 11.85, an empty
    // one -0.15. The last row is taken as the latest, so the rows must come in time order. Notes
    // are generated up to the resume time before the log is applied to them.
    lane.Skip((own.empty() ? 0 : own.back().TimeSeconds()) - RhythmIconTimeDelta::OUT_OF_RANGE);
    lane.CheckGenerate(skipSeconds, m_timeToTapPoint);
    lane.UpdateTappedNotes(own);
  }
}

void MusicalNotes::OnMouseDown(int track, int pointerId) {
  const auto press = [&](MusicalNote& note) { note.InputDown(m_playTime, pointerId); };
  if (!m_trackData.at(track).ApplyFirstNote(press)) Failure();
}

void MusicalNotes::OnMouseUp(int pointerId) {
  for (TrackData& track : m_trackData) {
    track.ApplyFirstNote([&](MusicalNote& note) { note.InputUp(m_playTime, pointerId); });
  }
}

void MusicalNotes::OnPauseMouseDown(int track, int pointerId) {
  m_trackData.at(track).ApplyFirstNote([&](MusicalNote& note) { note.PauseInputDown(pointerId); });
}

void MusicalNotes::OnPauseMouseUp(int pointerId) {
  for (TrackData& track : m_trackData) track.ApplyFirstNote([&](MusicalNote& note) { note.PauseInputUp(pointerId); });
}

bool MusicalNotes::OnSwipe(int track, SwipeDirection direction, bool isStoic) {
  bool isTaken = false;
  m_trackData.at(track).ApplyFirstNote([&](MusicalNote& note) {
    // The long end is tried just when the note itself refuses, so one flick cannot count twice.
    isTaken = note.InputSwipe(m_playTime, direction, isStoic) || note.InputLongEndSwipe(m_playTime, direction);
  });
  return isTaken;
}

void MusicalNotes::Failure() { PlaySe(Param().GetEvaluationSeId(MusicalEvaluation::None)); }

Ref<MusicalNote> MusicalNotes::SpawnNote() {
  // Tests InNotes rather than activity, since a finished note is inactive but may still be in its
  // lane. Until InNotes is set on the result, the next call can return the same note.
  const auto free = std::ranges::find_if(m_notePool, [](const auto& note) { return !note->InNotes(); });
  return free != m_notePool.end() ? *free : CreateNote();
}

Ref<MusicalNoteLine> MusicalNotes::SpawnLine() {
  // A line is taken by being shown, so Show must follow before another one is asked for.
  const auto free = std::ranges::find_if(m_linePool, [](const auto& line) { return !line->IsActive(); });
  return free != m_linePool.end() ? *free : CreateLine();
}

Ref<GameObject> MusicalNotes::SpawnSpecial() {
  if (!m_musical->GameData()->HasValidSpecialSkill()) return nullptr;
  const auto free = std::ranges::find_if(m_specialPool, [](const auto& special) { return !special->IsActiveSelf(); });
  return free != m_specialPool.end() ? *free : CreateSpecial();
}

Ref<MusicalNote> MusicalNotes::CreateNote() {
  const Ref<MusicalNote> note = m_notePool.emplace_back(Clone(m_notePrefab, GetObject()));
  note->SetParentMusicalNotes(this);
  return note;
}

Ref<MusicalNoteLine> MusicalNotes::CreateLine() {
  const Ref<MusicalNoteLine> line = m_linePool.emplace_back(Clone(m_linePrefab, GetObject()));
  line->Hide();
  return line;
}

Ref<GameObject> MusicalNotes::CreateSpecial() {
  const Ref<GameObject> special = m_specialPool.emplace_back(Clone(m_specialPrefab, GetObject()));
  special->SetActive(false);
  return special;
}

Ref<MusicalNote> MusicalNotes::FindNote(const MidiLink& link) const {
  if (link.LinkMidiTrack < 0 || link.LinkMidiTrack >= TRACK_COUNT) return nullptr;
  return m_trackData[link.LinkMidiTrack].FindNote(link.LinkMidiId);
}

Shared<Sprite> MusicalNotes::GetNoteSprite(const MidiData& start, Part part) const {
  const Sprites& sprites = SpritesOf(start, part);
  const auto color = static_cast<size_t>(Param().GameSetting().RythmIconColor());
  // A colour beyond the list falls back to the first sprite; an empty list makes at() throw.
  return sprites.at(color < sprites.size() ? color : 0);
}

const MusicalNotes::Sprites& MusicalNotes::SpritesOf(const MidiData& start, Part part) const {
  if (part == Part::LineStart) return m_long;
  const SwipeDirection onward = start.SlideTo.Direction;
  // An onward slide wins over the way the note was reached, so a note in the middle of a slide
  // points to where it goes next.
  switch (onward != SwipeDirection::None ? onward : Judgement::GetSwipeDirection(start, false)) {
    case SwipeDirection::Up: return m_swipeUp;
    case SwipeDirection::Down: return m_swipeDown;
    case SwipeDirection::Left: return m_swipeLeft;
    case SwipeDirection::Right: return m_swipeRight;
    default: return part == Part::SinglePoint ? m_normal : m_long;
  }
}

bool MusicalNotes::OnTapped(const MusicalNote& note, float playTime, MusicalTapRange range, bool isStoic) {
  // None stands for a press that came too early: it is reported, but the result is false and the
  // note stays playable. An empty grade is not even reported. A tap at 9.93 on a note at 10 has a
  // delta of -0.07 and is GREAT.
  std::optional<MusicalEvaluation> grade = MusicalEvaluation::None;
  if (range == MusicalTapRange::Out) grade = MusicalEvaluation::MISS;
  if (range == MusicalTapRange::In) grade = Judgement::Grade(note.GestureOf(isStoic), playTime - note.Event().Time);
  if (!grade) return false;
  EvaluateAndPlayEffect(note, playTime, *grade);
  return grade != MusicalEvaluation::None;
}

void MusicalNotes::EvaluateAndPlayEffect(const MusicalNote& note, float playTime, MusicalEvaluation evaluation) {
  const int track = note.Event().Track;
  if (Param().IsAutoPlay()) {
    if (!note.IsSwipe()) m_musical->PlayIconTouchEffect(track);
    // Auto play overrides the grade, while Evaluate plays the SSS sound for it.
    evaluation = MusicalEvaluation::GREAT;
  }
  Evaluate(playTime, evaluation, track, note.MidiDataIndex(), note.IsSpecial());
  PlayEffect(note, evaluation);
}

void MusicalNotes::EvaluateEarlyRelease(const MusicalNote& start, float playTime) {
  // Goes round PlayEffect, which would take a BAD on a LineStart as the beginning of a hold. The
  // start's index is passed, as there is no end note yet.
  Evaluate(playTime, MusicalEvaluation::BAD, start.Event().Track, start.MidiDataIndex(), false);
  m_tapEffectView->LongEffectStop(start.Event().Track);
}

void MusicalNotes::Evaluate(float playTime, MusicalEvaluation evaluation, int track, int index, bool isSpecial) {
  MusicalGameData& data = *m_musical->GameData();
  // Changed before use, so the game data and the display agree; PlayEffect works from the caller's
  // grade instead.
  evaluation = data.ChangeEvaluation(evaluation, track);
  PlaySe(Param().GetEvaluationSeId(Param().IsAutoPlay() ? MusicalEvaluation::SSS : evaluation));
  data.UpdateWithEvaluation(static_cast<int64_t>(playTime * 1000), evaluation, track, index, isSpecial);
  m_evaluationPresenter->Show(evaluation, track);
  if (isSpecial && IsHit(evaluation)) m_musical->ShowSpecialBlow();
}

void MusicalNotes::PlayEffect(const MusicalNote& note, MusicalEvaluation evaluation) {
  const int track = note.Event().Track;
  if (note.GetPart() == Part::LineStart) {
    // A BAD start is held like a hit one, so it needs the hold effect too.
    if (IsHit(evaluation) || evaluation == MusicalEvaluation::BAD) StartTask(m_tapEffectView->Play(HOLD_EFFECT, track));
    return;
  }
  // Whatever the grade, a MISS included, the end stops the hold effect.
  if (note.GetPart() == Part::LineEnd) m_tapEffectView->LongEffectStop(track);
  if (IsHit(evaluation)) StartTask(m_tapEffectView->Play(HitEffectOf(note.Direction()), track));
}

}  // namespace tunora
