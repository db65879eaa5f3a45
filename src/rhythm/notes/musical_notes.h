#pragma once

#include "rhythm/notes/track_data.h"
#include "scenes/view/base_page.h"

namespace tunora {

struct TapLogVO;
class EvaluationPresenter;
class Musical;
class MusicalParam;
class TapEffectView;

/// The note engine. It owns the four lanes and the pools of notes and lines, steps them with the song, routes the
/// fingers to them and passes their grades on. Its object is the field, in whose units all positions are given.
class MusicalNotes : public BasePage, public IUpdate {
  COMPONENT(MusicalNotes, BasePage);

 public:
  void Initialize(Ref<Musical> musical);
  void StartUpdate();
  void UpdateMe(float playTime) override;
  /// Notes that would be half-way along their path by then are skipped too.
  void Skip(float skipSeconds) { Skip(skipSeconds, m_timeToTapPoint * 0.5f); }
  void Resume(float skipSeconds, std::span<const TapLogVO> rows);
  bool IsAllTrackEnded() const { return m_isAllTrackEnded; }

  // Input is timed by the last frame. A release goes to every lane, since a finger may have left the one it holds.
  void OnMouseDown(int track, int pointerId);
  void OnMouseUp(int pointerId);
  void OnPauseMouseDown(int track, int pointerId);
  void OnPauseMouseUp(int pointerId);
  /// True when a note took the flick.
  bool OnSwipe(int track, SwipeDirection direction, bool isStoic);
  /// The sound of a touch that hits nothing.
  void Failure();

  // For the lanes and the notes.
  const MusicalParam& Param() const;
  Ref<MusicalNote> SpawnNote();
  Ref<MusicalNoteLine> SpawnLine();
  /// None when the deck has no special skill.
  Ref<GameObject> SpawnSpecial();
  Ref<MusicalNote> FindNote(const MidiLink& link) const;
  Shared<Sprite> GetNoteSprite(const MidiData& start, MusicalNote::Part part) const;
  /// Grades the note, and tells whether that used it up.
  bool OnTapped(const MusicalNote& note, float playTime, MusicalTapRange range, bool isStoic = false);
  void EvaluateAndPlayEffect(const MusicalNote& note, float playTime, MusicalEvaluation evaluation);
  /// A long note was let go before its end had appeared.
  void EvaluateEarlyRelease(const MusicalNote& start, float playTime);

 protected:
  void OnFixedUpdate() override;

 private:
  /// One for each note colour of the settings.
  using Sprites = std::vector<Shared<Sprite>>;

  void CreateTracks();
  Ref<MusicalNote> CreateNote();
  Ref<MusicalNoteLine> CreateLine();
  Ref<GameObject> CreateSpecial();
  const Sprites& SpritesOf(const MidiData& start, MusicalNote::Part part) const;
  void UpdateWithPlayTime(float playTime);
  void Skip(float skipSeconds, float offset);
  void Evaluate(float playTime, MusicalEvaluation evaluation, int track, int index, bool isSpecial);
  void PlayEffect(const MusicalNote& note, MusicalEvaluation evaluation);

  Ref<MusicalNote> m_notePrefab;
  Ref<MusicalNoteLine> m_linePrefab;
  Ref<GameObject> m_specialPrefab;
  Sprites m_normal;
  Sprites m_long;
  Sprites m_swipeUp;
  Sprites m_swipeDown;
  Sprites m_swipeLeft;
  Sprites m_swipeRight;
  Ref<EvaluationPresenter> m_evaluationPresenter;
  Ref<TapEffectView> m_tapEffectView;
  std::vector<Vec3> m_spawnPositions;
  std::vector<Vec3> m_targetPositions;
  /// How many notes the pool starts with.
  int m_amount = 0;

  Ref<Musical> m_musical;
  std::vector<TrackData> m_trackData;
  std::vector<Ref<MusicalNote>> m_notePool;
  std::vector<Ref<MusicalNoteLine>> m_linePool;
  std::vector<Ref<GameObject>> m_specialPool;
  float m_timeToTapPoint = RhythmIconTime::TimeToTapPointMax;
  /// By how much the chart's time follows the song's: the chart's own offset and the player's.
  float m_musicOffset = 0;
  /// The chart's time in this frame.
  float m_playTime = 0;
  bool m_enableUpdate = false;
  bool m_isAllTrackEnded = false;
  bool m_isPause = false;
};

}  // namespace tunora
