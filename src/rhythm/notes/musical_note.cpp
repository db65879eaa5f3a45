/*
 * Runs a pooled note from SetNote to Finish: it moves along its path, is hit by a press, a flick
 * or auto play, and reports to MusicalNotes for its grade. A long note is two objects, and the
 * start drives the end, passing input, auto play and timeouts on through m_endNote. m_isClicked
 * marks a note as hit, m_isKeeped pins it at the target and allows the hold sound, and
 * m_isKeepedMiss makes a start released early wait for SetEndNote to finish it.
 */
#include "rhythm/notes/musical_note.h"

#include "engine/core/transform.h"
#include "rhythm/notes/musical_note_line.h"
#include "rhythm/notes/musical_notes.h"
#include "rhythm/play/musical_param.h"

namespace tunora {
namespace {

// The reference is cleared because a hidden line is free for SpawnLine to give to another note.
void HideLine(Ref<MusicalNoteLine>& line) {
  if (line) std::exchange(line, nullptr)->Hide();
}

}  // namespace

DESCRIBE(MusicalNote) {
  REQUIRED_FIELDS(m_noteImage);
  FIELDS(m_lineWidth, m_multiLineWidth, m_longLineMaterial, m_multiLineMaterial, m_slideLineMaterial);
}

void MusicalNote::SetNote(Settings settings, const Ref<GameObject>& special) {
  m_settings = std::move(settings);
  m_isClicked = m_isKeeped = m_isKeepedMiss = false;
  m_tapID.reset();
  m_pathPointIndex = 0;
  GetTransform().SetLocalScale(0);
  GetTransform().SetLocalPosition(m_settings.path[0]);
  SetActive(true);

  m_special = special;
  m_isSpecial = static_cast<bool>(special);
  if (special) {
    special->SetParent(GetObject());
    special->SetActive(true);
  }
  if (Event().MultiFrom) m_multiLine = ShowLine(m_multiLineMaterial);
  if (GetPart() == Part::LineStart) m_longLine = ShowLine(m_longLineMaterial);
  if (Event().SlideFrom) m_slideLine = ShowLine(m_slideLineMaterial);
  m_noteImage->SetSprite(m_settings.sprite);
  // A reused note may still be grey from KeepNote or switched off by ReleaseEarly.
  m_noteImage->SetColor(Color::WHITE);
  m_noteImage->SetEnabled(true);
  m_isInitialized = true;
}

void MusicalNote::SetEndNote(const Ref<MusicalNote>& endNote, Settings settings) {
  // The start was let go before this end appeared and has had its BAD, so the end is not started.
  if (m_isKeepedMiss) {
    Finish();
    return;
  }
  m_endNote = endNote;
  endNote->SetNote(std::move(settings), nullptr);
}

Ref<MusicalNoteLine> MusicalNote::ShowLine(const Material& material) {
  const Ref<MusicalNoteLine> line = m_notes->SpawnLine();
  line->Show(GetObject(), material);
  return line;
}

void MusicalNote::Finish() {
  if (m_endNote) std::exchange(m_endNote, nullptr)->Finish();
  m_isInitialized = m_isClicked = m_isKeeped = false;
  HideLine(m_longLine);
  HideLine(m_slideLine);
  HideLine(m_multiLine);
  DropSpecial();
  StopLoopSe();
  SetActive(false);
}

// An onward slide counts just after the hit, so a press is graded as a tap, and the note then gets
// the wider flick timeout.
bool MusicalNote::IsSwipe() const {
  return Direction() != SwipeDirection::None || Event().SlideFrom || (m_isClicked && Event().SlideTo);
}

Judgement::Gesture MusicalNote::GestureOf(bool isStoic) const {
  if (!IsSwipe()) return Judgement::Gesture::Tap;
  return isStoic ? Judgement::Gesture::StoicFlick : Judgement::Gesture::Flick;
}

void MusicalNote::UpdateWithPlayTime(float playTime, float timeToTapPoint) {
  UpdateTransform(playTime, timeToTapPoint);
  if (GetPart() == Part::LineEnd) return;
  if (m_notes->Param().IsAutoPlay() && PlayAutomatically(playTime)) return;
  CheckTimeout(playTime);
}

void MusicalNote::UpdateTransform(float playTime, float timeToTapPoint) {
  // The rate is 0 at the spawn point and 1 at the note's time: for a note at 10 with 2 seconds of
  // travel, 9 gives 0.5. Below 0 the note keeps the zero scale set by SetNote.
  const float rate = (playTime - (Event().Time - timeToTapPoint)) / timeToTapPoint;
  if (rate < 0) return;
  const float step =
      m_isKeeped ? NotePath::TARGET_STEP : std::min<float>(NotePath::TARGET_STEP * rate, NotePath::LAST_STEP);
  m_pathPointIndex = static_cast<int>(step);
  // The further along a note is, the nearer: it covers those that follow it.
  GetTransform().SetLocalPosition(m_settings.path.At(step) - Vec3(0, 0, step));
  GetTransform().SetLocalScale(Clamp01(rate));
}

/// True when that finished the note.
bool MusicalNote::PlayAutomatically(float playTime) {
  if (m_isClicked) {
    if (!m_endNote || !m_endNote->PlayAutomatically(playTime)) return false;
    Finish();
    return true;
  }
  if (playTime < Event().Time) return false;
  m_isClicked = true;
  m_notes->OnTapped(*this, playTime, MusicalTapRange::In);
  if (GetPart() == Part::LineStart) {
    KeepNote(true);
    return false;
  }
  if (IsSwipe()) PlaySe(m_notes->Param().FlickSe());
  Finish();
  return true;
}

/// True when that finished the note. A held note misses only through its end.
bool MusicalNote::CheckTimeout(float playTime) {
  if (!Judgement::IsOutOfRange(GestureOf(), Event().Time, playTime)) return false;
  // An end that times out has reported its own MISS, so the start just finishes. Otherwise a hit
  // start goes on waiting and an unhit one reports the MISS itself. For a plain start at 10 and
  // end at 12, the unhit start is missed after 10.15, the held note after 12.15.
  if (!m_endNote || !m_endNote->CheckTimeout(playTime)) {
    if (m_isClicked) return false;
    m_notes->OnTapped(*this, playTime, MusicalTapRange::Out);
  }
  Finish();
  return true;
}

void MusicalNote::InputDown(float playTime, int pointerId) {
  if (!m_isInitialized || GetPart() == Part::LineEnd || m_isClicked) {
    // A note held with no finger, after a pause or ResumeLongTap, is taken over by the next finger
    // to press its lane.
    if (m_isClicked && !m_tapID) m_tapID = pointerId;
    m_notes->Failure();
    return;
  }
  const bool isInRange = Judgement::IsInRange(GestureOf(), Event().Time, playTime);
  // A press cannot hit a note that wants a flick, but in range it may be the beginning of one, so
  // it stays silent.
  if (Direction() != SwipeDirection::None || (Event().SlideFrom && GetPart() != Part::LineStart)) {
    if (!isInRange) m_notes->Failure();
    return;
  }
  // Graded before m_isClicked is set, which would turn a note with an onward slide into a flick. A
  // press that is too early yields false and leaves the note playable.
  if (!m_notes->OnTapped(*this, playTime, isInRange ? MusicalTapRange::In : MusicalTapRange::Short)) return;
  m_tapID = pointerId;
  m_isClicked = true;
  if (GetPart() == Part::LineStart) {
    KeepNote(true);
  } else {
    Finish();
  }
}

/// A long note that a slide leads to takes no notice of its finger's release.
bool MusicalNote::IsHeldBy(int pointerId) const {
  return m_isClicked && m_tapID == pointerId && GetPart() != Part::LineEnd && !Event().SlideFrom;
}

void MusicalNote::InputUp(float playTime, int pointerId) {
  if (!IsHeldBy(pointerId)) return;
  if (!m_endNote) {
    if (!m_isKeepedMiss) ReleaseEarly(playTime);
    return;
  }
  const bool needsFlick = m_endNote->Direction() != SwipeDirection::None;
  // A release is BAD when the end wants a flick or gets no grade. The short circuit keeps a flick
  // end from being graded twice.
  if (needsFlick || !m_notes->OnTapped(*m_endNote, playTime, MusicalTapRange::In)) {
    m_notes->EvaluateAndPlayEffect(*m_endNote, playTime, MusicalEvaluation::BAD);
  }
  Finish();
}

void MusicalNote::ReleaseEarly(float playTime) {
  m_notes->EvaluateEarlyRelease(*this, playTime);
  // m_isClicked stays set, so CheckTimeout does not miss the note again. With m_isKeeped cleared,
  // ReplayLoopSe does not bring the sound back after a pause.
  m_isKeepedMiss = true;
  m_isKeeped = false;
  HideLine(m_longLine);
  HideLine(m_slideLine);
  m_noteImage->SetEnabled(false);
  StopLoopSe();
}

bool MusicalNote::InputSwipe(float playTime, SwipeDirection direction, bool isStoic) {
  if (!m_isInitialized || GetPart() == Part::LineEnd || !Judgement::Matches(Direction(), direction)) return false;
  if (!Judgement::IsInRange(GestureOf(isStoic), Event().Time, playTime)) return false;
  // A flick 0.22 s early is in range but gets no grade, so the note is left for another try.
  if (!m_notes->OnTapped(*this, playTime, MusicalTapRange::In, isStoic)) return false;
  FinishFlick();
  return true;
}

bool MusicalNote::InputLongEndSwipe(float playTime, SwipeDirection direction) {
  if (!m_isClicked || !m_endNote || !Judgement::Matches(m_endNote->Direction(), direction)) return false;
  if (!m_notes->OnTapped(*m_endNote, playTime, MusicalTapRange::In)) return false;
  FinishFlick();
  return true;
}

void MusicalNote::FinishFlick() {
  PlaySe(m_notes->Param().FlickSe());
  Finish();
}

void MusicalNote::PauseInputDown(int pointerId) {
  if (m_isClicked && GetPart() == Part::LineStart && !Event().SlideFrom) m_tapID = pointerId;
}

void MusicalNote::PauseInputUp(int pointerId) {
  // Forgets the finger without treating it as a release, so no grade is given and InputDown can
  // assign a new one.
  if (IsHeldBy(pointerId)) m_tapID.reset();
}

void MusicalNote::ResumeLongTap() {
  m_isClicked = true;
  KeepNote(false);
}

void MusicalNote::KeepNote(bool withSound) {
  m_isKeeped = true;
  m_noteImage->SetColor(Color::GRAY);
  DropSpecial();
  if (withSound) ReplayLoopSe();
}

void MusicalNote::DropSpecial() {
  if (m_special) std::exchange(m_special, nullptr)->SetActive(false);
}

void MusicalNote::StopLoopSe() {
  if (m_holdSePlayback) std::exchange(m_holdSePlayback, std::nullopt)->Stop();
}

void MusicalNote::ReplayLoopSe() {
  // Stopping first keeps one note from playing two loops. The call also reaches idle notes when a
  // pause ends, hence the m_isKeeped test.
  StopLoopSe();
  if (m_isKeeped) m_holdSePlayback = PlaySe(m_notes->Param().LongNoteSe());
}

void MusicalNote::UpdateLines() {
  if (m_longLine) UpdateLongLine();
  if (m_slideLine) UpdateSlideLine();
  if (m_multiLine) UpdateMultiLine();
}

/// From the end note, or from the spawn point while that is still to come, along the path down to this note.
void MusicalNote::UpdateLongLine() {
  const Vec3 origin = Position();
  const NotePath& path = (m_endNote ? m_endNote->m_settings : m_settings).path;
  const int lastStep = m_isClicked ? NotePath::TARGET_STEP : m_pathPointIndex;
  std::vector<Vec3> points;
  if (m_endNote) points.push_back(m_endNote->Position() - origin);
  // The end's index is rounded down, so the next whole step is the first beyond it: an end at step
  // 3.4 is followed by point 4.
  for (int step = m_endNote ? m_endNote->m_pathPointIndex + 1 : 0; step <= lastStep; ++step) {
    points.push_back(path[step] - origin);
  }
  points.emplace_back(0);
  m_longLine->SetShape(std::move(points), m_endNote ? m_endNote->Width(m_lineWidth) : 0, Width(m_lineWidth));
}

void MusicalNote::UpdateSlideLine() {
  Ref<MusicalNote> source = m_notes->FindNote(Event().SlideFrom);
  if (!source) {
    m_slideLine->SetShape({}, 0, 0);
    return;
  }
  if (source->m_endNote) source = source->m_endNote;
  m_slideLine->SetShape({Vec3(0), source->Position() - Position()}, Width(m_lineWidth), source->Width(m_lineWidth));
}

void MusicalNote::UpdateMultiLine() {
  const Ref<MusicalNote> partner = m_notes->FindNote(Event().MultiFrom);
  // Once either note is hit or the partner cannot be found, the bar is given up for good.
  if (m_isClicked || !partner || partner->m_isClicked) {
    HideLine(m_multiLine);
    return;
  }
  const float width = Width(m_multiLineWidth);
  m_multiLine->SetShape({Vec3(0), Vec3(partner->Position().x - Position().x, 0, 0)}, width, width);
}

Vec3 MusicalNote::Position() const { return GetTransform().LocalPosition(); }

float MusicalNote::Width(float width) const { return width * GetTransform().WorldScale().x; }

}  // namespace tunora
