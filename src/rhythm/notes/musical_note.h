#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "rhythm/notes/judgement.h"
#include "rhythm/notes/note_path.h"
#include "scenes/view/base_view.h"

namespace tunora {

class MusicalNoteLine;
class MusicalNotes;

/// One note in view. It comes from the note engine's pool, travels along its path, takes the fingers' input and asks
/// the engine for its grade. The end of a long note is a note too, but is played through its start.
/// Times are seconds of the chart.
class MusicalNote : public BaseView {
  COMPONENT(MusicalNote, BaseView);

 public:
  enum class Part { SinglePoint, LineStart, LineEnd };

  struct Settings {
    MidiData midiData;
    /// Of the event in its lane: the note's id in the tap log.
    int midiDataIndex = -1;
    Part part = Part::SinglePoint;
    SwipeDirection swipeDirection = SwipeDirection::None;
    NotePath path;
    Shared<Sprite> sprite;
  };

  void SetParentMusicalNotes(Ref<MusicalNotes> notes) { m_notes = std::move(notes); }
  /// With a decoration it is the special note.
  void SetNote(Settings settings, const Ref<GameObject>& special);
  void SetEndNote(const Ref<MusicalNote>& endNote, Settings settings);
  /// Takes it, and its end, out of play. Its lane drops it later.
  void Finish();

  /// Moves it, plays it in auto play, and misses it when it is too late.
  void UpdateWithPlayTime(float playTime, float timeToTapPoint);
  void UpdateLines();

  void InputDown(float playTime, int pointerId);
  void InputUp(float playTime, int pointerId);
  // Both tell whether the flick was taken.
  bool InputSwipe(float playTime, SwipeDirection direction, bool isStoic);
  bool InputLongEndSwipe(float playTime, SwipeDirection direction);
  // During a pause a long note stays held, and only changes fingers.
  void PauseInputDown(int pointerId);
  void PauseInputUp(int pointerId);
  /// Holds it with no finger, until one touches its lane.
  void ResumeLongTap();
  void StopLoopSe();
  void ReplayLoopSe();

  bool IsInitialized() const { return m_isInitialized; }
  bool InNotes() const { return m_inNotes; }
  void SetInNotes(bool value) { m_inNotes = value; }
  const MidiData& Event() const { return m_settings.midiData; }
  int MidiDataIndex() const { return m_settings.midiDataIndex; }
  Part GetPart() const { return m_settings.part; }
  SwipeDirection Direction() const { return m_settings.swipeDirection; }
  bool IsSpecial() const { return m_isSpecial; }
  bool IsSwipe() const;
  Judgement::Gesture GestureOf(bool isStoic = false) const;

 protected:
  void OnCreate() override { SetActive(false); }
  void OnDestroy() override { StopLoopSe(); }

 private:
  Ref<MusicalNoteLine> ShowLine(const Material& material);
  void UpdateTransform(float playTime, float timeToTapPoint);
  bool PlayAutomatically(float playTime);
  bool CheckTimeout(float playTime);
  bool IsHeldBy(int pointerId) const;
  void ReleaseEarly(float playTime);
  void KeepNote(bool withSound);
  void FinishFlick();
  void DropSpecial();
  void UpdateLongLine();
  void UpdateSlideLine();
  void UpdateMultiLine();
  Vec3 Position() const;
  float Width(float width) const;

  Ref<SpriteRenderer> m_noteImage;
  float m_lineWidth = 115;
  float m_multiLineWidth = 13;
  Material m_longLineMaterial;
  Material m_multiLineMaterial;
  Material m_slideLineMaterial;

  Ref<MusicalNotes> m_notes;
  Settings m_settings;
  Ref<MusicalNote> m_endNote;
  Ref<MusicalNoteLine> m_longLine;
  Ref<MusicalNoteLine> m_slideLine;
  Ref<MusicalNoteLine> m_multiLine;
  Ref<GameObject> m_special;
  bool m_isSpecial = false;
  bool m_isInitialized = false;
  bool m_inNotes = false;
  /// It has been hit; a long note is then held.
  bool m_isClicked = false;
  bool m_isKeeped = false;
  /// A long note that was let go before its end came into view. It waits for that, unseen.
  bool m_isKeepedMiss = false;
  /// The finger that holds it.
  std::optional<int> m_tapID;
  int m_pathPointIndex = 0;
  std::optional<Playback> m_holdSePlayback;
};

}  // namespace tunora
