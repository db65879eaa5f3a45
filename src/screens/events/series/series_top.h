#pragma once

#include "proxies/event/event_proxy.h"
#include "screens/events/common/event_base_page_manager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class EventSeriesDTO;
class SeriesDTO;

/// One of the two score panels of the series top: the points and rank of a ranking, and what the rank brings next.
class EventSeriesPlayerGroup : public UIBasePage {
  COMPONENT(EventSeriesPlayerGroup, UIBasePage);

 public:
  void DispTotalScore(const Shared<EventSeriesDTO>& dto);
  void DispHiScore(const Shared<EventSeriesDTO>& dto);
  /// "---" while unranked.

 private:
  void DispRank(const EventSeriesDTO& dto, int rank);

  /// With one place for the rank to reach.
  std::string m_HiScoreRewardMes;
  Ref<Text> m_Ranking;
  Ref<Text> m_Point;
  Ref<Text> m_RemainingPoint;
  Ref<Text> m_RewardName;
  Ref<Text> m_NoRewardName;
  Ref<GameObject> m_ItemIcon;
  Ref<GameObject> m_NextBullloon;
  Ref<GameObject> m_EventCount;
};

/// The top page of a series event: the period, the two rankings' panels (the score button flips them), and the ways
/// to the stories, rankings, rewards, the supporters and the series itself.
class EventSeriesPageManager : public EventBasePageManager {
  COMPONENT(EventSeriesPageManager, EventBasePageManager);

 public:
  void SetData(const Shared<EventSeriesDTO>& dto);

  void onStory();
  void onRanking();
  void onRewardList();
  void onSeriesGame();
  void onSelectSupporter();
  void onScoreDisp();

  void GotoSelectSupporter();
  void GotoMusicList();
  /// Loads the player's series, which the next scene reads from its proxy. Bind the callback.

 private:
  void SetButtons(EventStatus status, bool needEntry);
  void GoToSubPage(EventProxy::EventSubPage page);
  void GoToScene(SceneName scene);
  Task LoadSeriesAndCall(SceneName scene);

  /// Title and message of the dialog for a player with too few cards.
  std::vector<std::string> m_DialogMes;
  Ref<EventSeriesPlayerGroup> m_TotalScoreGroup;
  Ref<EventSeriesPlayerGroup> m_HiScoreDispGroup;
  Ref<Button> m_RankingButton;
  Ref<GameObject> m_RankingButtonCover;
  Ref<Button> m_SeriesOrderButton;
  Ref<Button> m_SeriesGameButton;
  Ref<GameObject> m_SeriesOrderClose;
  Ref<GameObject> m_SeriesGameClose;
  Shared<EventMasterDTO> m_EventMaster;
  Shared<EventSeriesDTO> m_EvnetSeriesDTO;
  bool m_DispScore = false;
  /// A scene change is on its way.
  bool m_isLeaving = false;
};

}  // namespace tunora
