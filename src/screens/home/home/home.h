#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class HomeDTO;
class HomeInfoManager;
class HomeInfomationDTO;
class HomeManager;
class HomeProxy;
class OnetimeLoginBonusDTO;
class PriorityMasterDTO;

/// The scene that the player returns to between all activities. It hands over to unseen movies, shows the pop-ups of
/// the day, and leads from its page's buttons to every feature.
class Home : public UISceneBase {
  COMPONENT(Home, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/home/home_manager.prefab";

 private:
  void OnStart() override;
  Task Prepare() override;
  void SceneIn() override;
  void SceneOut() override;
  Task PlayFirstTimeSequence() override;

  const Shared<HomeDTO>& Record() const;
  /// Once the home settings have come: the characters as the player sets them, and the movies of parade songs.
  void ApplyHomeSetting();
  /// Returns whether any of them is still to be watched.
  bool HandOverMovies();
  Task CheckPopUp();
  Task LoadAssetBundles();
  Task CheckEncounterEvent();
  Task CreatePage();
  Task DumpEventLog();
  std::vector<Shared<HomeInfomationDTO>> UnopenedInformations() const;

  void OnNotice();
  void OnBackKeyPressed();
  Task QuitAfterFade();
  /// Ends when the news has closed.
  Task OpenAnnouncements();

  // home_popups.cpp
  Task ShowPopups();
  Task CheckResume();
  /// A stored play whose end was kept before the game was cut off is over: its end goes again, and the player comes
  /// to where a finished play leads.
  Task FinishKeptEnd();
  /// Brings the series' record up to date from the server.
  Task AskForSeries(std::string eventMasterCode);
  /// After a series song whose end the server has counted: to the run's rest, if it rests, or nowhere.
  Task LeadOnInSeries(std::string eventMasterCode);
  /// Asks until the player has either resumed or twice declined.
  /// Sets whether the player takes the play up again.
  Task ShowResumeConfirmationDialog(std::shared_ptr<bool> resumes);
  Task ShowPriorityMasterControlledPopups();
  std::vector<Shared<PriorityMasterDTO>> GetPriorityMasters();
  Task ShowAnnouncements();
  Task ShowEventInfo();
  Task ShowRewardInfo();

  /// The announcements open by themselves once in a run.
  static inline bool m_IsCreatedAnnouncements = false;

  bool m_isFirstTimeTipsWaiting = false;
  bool m_isPlayingAppealAnimation = true;
  Ref<HomeManager> m_HomeManager;
  /// None when there is no panel left to show.
  Ref<HomeInfoManager> m_EventInfoManager;
  Ref<HomeProxy> m_HomeProxy;
  std::vector<Shared<OnetimeLoginBonusDTO>> m_OnetimeLoginBonuses;
};

}  // namespace tunora
