#pragma once

#include "proxies/play/musical_proxy.h"
#include "rhythm/play/musical.h"
#include "scenes/in_game/in_game_scene_base.h"

namespace engine {
class Button;
}

namespace tunora {

class StoryProxy;

/// The scene of one play. It loads the play that MusicalProxy names, or the one that was cut off, tells the server of
/// its start and its end, opens its dialogs, and leaves for the result.
class MusicalSceneManager : public InGameSceneBase {
  COMPONENT(MusicalSceneManager, InGameSceneBase);

 public:
  enum class DialogType { Pause, PauseNoGame, NoGame, Tension0, Continue, Empty };

  /// None until it has been loaded.
  Ref<tunora::Musical> Musical() const { return m_musical; }
  /// The song is over, or the player has given up.
  bool IsGameEnded() const { return m_isGameEnded; }
  /// In the tutorial, where giving up does not fail a play unless it is done from the pause dialog.
  bool IsTutorialClear() const { return m_isClear; }
  /// Pauses without the dialog.
  void PauseSilently();

 protected:
  Task Prepare() override;
  void SceneIn() override;
  void SceneOut() override;
  Task PlayTutorialSequence() override;

 private:
  MusicalProxy& Proxy() { return GetProxy<MusicalProxy>(); }
  StoryProxy& Story();
  const Shared<LoginDTO>& LoginInfo();
  const Shared<GameSettingDTO>& GameSetting();
  bool IsStory();
  /// Only such a play is reported to the server, and can be resumed.
  bool IsResumeDataWritable();

  Task Main();
  Task LoadParam();
  Task RequestStartGame();
  void SetupMusical();
  void LeaveUnplayable();

  void SequenceChangedCallback(MusicalSequence sequence);
  void OnPauseButton();
  void CallDialog(DialogType type);
  Action<> ToDialog(DialogType type);
  void ContinueOrShowShop(bool canContinue);
  Task Continue();

  void EndGame(bool isClear);
  Task RequestEndGame(bool isClear);
  Task EndStoryPlay(bool isClear);
  Task LeaveFor(SceneName sceneName);
  /// After a resumed play whose end the server had counted before the game was cut off: to where its result leads.
  Task LeaveEndedBefore();

  // The plays of events.
  Shared<MusicalParam> CreateSeriesParam();
  std::optional<SeriesRules> SeriesRulesOfPlay();
  Task RefreshSeries();
  Task EndSeriesPlay(MusicalProxy::PlayEnd end);
  /// None unless the play counts for an encounter.
  Shared<EncounterDTO> RunningEncounter();
  void ScoreEncounter(EncounterDTO& encounter);

  Shared<MusicalParam> m_musicalParam;
  Ref<tunora::Musical> m_musical;
  Ref<Button> m_pauseButton;
  /// The cost of a continue in premium currency.
  int m_continueStoneNum = 0;
  DialogType m_pauseDialogType = DialogType::Pause;
  bool m_isResumed = false;
  bool m_isGameEnded = false;
  bool m_isClear = true;
  /// From the end of the play until the scene is left, or the series announces its next song.
  LoadingViewHold m_ending;
};

}  // namespace tunora
