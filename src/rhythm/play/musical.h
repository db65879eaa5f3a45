#pragma once

#include "engine/core/signal.h"
#include "rhythm/play/musical_param.h"
#include "rhythm/state/musical_game_data.h"
#include "scenes/view/base_page.h"

namespace engine {
class Button;
class Camera;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace tunora {

class IconTouch;
class MusicalBackground;
class MusicalIntro;
class MusicalNotes;
class MusicalOrder;
class MusicalPauseManager;
class MusicalSoundPlayer;
class MusicalStage;
class NicePlay;
enum class TutorialStatuses;

/// The root of a play. It owns the play's state and clock, steps its parts with the song's time, and keeps the
/// sequence from the intro to the finish. Its parts reach it through SI: from their OnCreate on, but Param and
/// GameData only from their OnStart.
class Musical : public BasePage {
  COMPONENT(Musical, BasePage);

 public:
  static Ref<Musical> SI() { return s_instance; }
  static bool IsInstanced() { return static_cast<bool>(s_instance); }

  /// Without a writer the play leaves nothing to resume from. The callback must be bound.
  void Setup(Shared<MusicalParam> param, std::optional<SeriesRules> series, Action<MusicalSequence> onSeqChanged,
             IMasterWriter* writer, bool isFirstTutorial);
  void SetTutorial(bool isDuringTutorial, TutorialStatuses status);
  void SetTutorialText(bool isFirst);

  /// A play begins with one of these two.
  void PlayIntro();
  void Resume();
  void StartIntro() { m_onIntro.Emit(); }
  void EndIntro();

  /// The play's pause button, at the top right.
  const Ref<Button>& PauseButton() const { return m_pauseButton; }
  /// False when the sequence does not allow it.
  bool SetPause(bool isPause);
  bool IsPause() const { return m_sequence == MusicalSequence::PAUSED; }
  /// Goes on after the tension ran out.
  bool Continue();
  /// Counts down, and then calls the action, which must be bound.
  void Restart(Action<> action);
  /// Moves the notes and the skills, but not the song.
  void Skip(float skipSeconds);
  void FullComboFinished() { SetSequence(MusicalSequence::FULL_COMBO_FINISHED); }
  void FinishGame() { SetSequence(MusicalSequence::FINISHED); }
  MusicalSequence GetSequence() const { return m_sequence; }

  void ShowSpecialBlow();
  /// The series' special match announced, as NicePlay::RequestSPMatch.
  Answer<size_t> RequestSPMatch();
  void SetSystemBgmVolume();
  void SetEnabledIconTouch(bool isEnabled);
  void PlayIconTouchEffect(int track);
  /// The lanes' targets in the units of the field, whose origin is the middle of the screen.
  std::array<Vec3, TRACK_COUNT> GetTrackPos() const;

  // Each adds a callback, which must be bound.
  void SetStartIntroCallback(Action<> callback) { m_onIntro.Add(std::move(callback)); }
  void SetSpecialBlowCallback(Action<> callback) { m_onSpecialBlow.Add(std::move(callback)); }
  void SetSpecialPauseCallback(Action<> callback) { m_onSpecialPause.Add(std::move(callback)); }
  void SetSpecialRestartCallback(Action<> callback) { m_onSpecialRestart.Add(std::move(callback)); }
  void SetNicePlayCallback(Action<> callback) { m_onNicePlay.Add(std::move(callback)); }

  const Shared<MusicalParam>& Param() const { return m_param; }
  const Shared<MusicalGameData>& GameData() const { return m_gameData; }
  Ref<tunora::MusicalStage> MusicalStage() const { return m_stage; }
  Ref<MusicalNotes> Notes() const { return m_notes; }
  Ref<MusicalOrder> Order() const { return m_order; }
  Ref<MusicalBackground> BG() const { return m_bg; }
  Ref<MusicalIntro> Intro() const { return m_intro; }
  Ref<MusicalPauseManager> PauseManager() const { return m_pauseManager; }
  Ref<tunora::MusicalSoundPlayer> MusicalSoundPlayer() const { return m_soundPlayer; }
  Ref<Camera> MusicalMainCamera() const { return m_mainCamera; }
  bool IsDuringTutorial() const { return m_isDuringTutorial; }
  TutorialStatuses TutorialStatus() const { return m_tutorialStatus; }
  /// The guided first play of the tutorial, which shows no score, combo or tension.
  bool IsLesson() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  void SetUpCameras();
  void SetSequence(MusicalSequence sequence);
  bool IsRunning() const;
  void StartSongPaused();
  void ShowField();
  void GoOn();
  Task WatchForEnd();
  void ShowNicePlay();
  void OnLose();
  void SetModelsMoving(bool isMoving);
  Task ChangeModelSpeed(float speed);

  static inline Ref<Musical> s_instance;

  Ref<tunora::MusicalStage> m_stage;
  Ref<MusicalOrder> m_order;
  Ref<MusicalNotes> m_notes;
  Ref<MusicalBackground> m_bg;
  Ref<MusicalIntro> m_intro;
  Ref<NicePlay> m_nicePlay;
  Ref<IconTouch> m_iconTouch;
  Ref<SpriteRenderer> m_filterSprite;
  Ref<Text> m_title;
  Ref<Text> m_artistName;
  Ref<Image> m_musicalProgress;
  Ref<GameObject> m_notesBackCanvas;
  Ref<GameObject> m_notesFrontCanvas;
  Ref<MusicalPauseManager> m_pauseManagerPref;
  Ref<GameObject> m_pauseBlock;
  Ref<Button> m_pauseButton;
  Ref<GameObject> m_autoIconObj;

  Shared<MusicalParam> m_param;
  Shared<MusicalGameData> m_gameData;
  Ref<MusicalPauseManager> m_pauseManager;
  Ref<tunora::MusicalSoundPlayer> m_soundPlayer;
  Ref<Camera> m_mainCamera;
  MusicalSequence m_sequence = MusicalSequence::NONE;
  Action<MusicalSequence> m_sequenceChanged;
  Signal<> m_onIntro;
  Signal<> m_onSpecialBlow;
  Signal<> m_onSpecialPause;
  Signal<> m_onSpecialRestart;
  Signal<> m_onNicePlay;
  bool m_isPlaySong = false;
  bool m_isDuringTutorial = false;
  TutorialStatuses m_tutorialStatus{};
  /// The song's length in seconds.
  float m_totalTime = 0;
};

}  // namespace tunora
