#pragma once

#include "proxies/event/event_proxy.h"
#include "records/event/event_progress.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
}

namespace tunora {

class CharacterMasterDTO;
class EventCharacterListDTO;
class EventFriendCharacterRanking;
class EventSpecialHeader;
class EventSpecialRankingManager;
class EventSpecialRewardManager;
class EventSpecialStoryManager;
class StoryChapterDTO;

/// The special event's sub pages over its backdrop: the header with medals, points and rank, and below it the
/// stories, the ranking, the rewards or the friends' character ranking.
class EventSpecialSubPageManager : public UIBasePage {
  COMPONENT(EventSpecialSubPageManager, UIBasePage);

 public:
  Task SetupHeader(EventStatus evSt, int medal, int totalPoint, int rank, std::string headerTexName);
  Task SetupBg(std::string bgTexName);
  /// The text of the screen header's title for the sub page; empty for one that the event has not.
  static std::string GetHeaderTitle(EventProxy::EventSubPage selectSubPage);

  void ShowMainStory(Shared<StoryChapterDTO> chapter, Action<> callback);
  void ShowAnotherStory(Shared<StoryChapterDTO> chapter, Shared<CharacterMasterDTO> character, Action<> callback);
  void ShowRanking(Action<> callback);
  void ShowMainReward(std::string eventMasterCode, int totalPoint, Action<> callback);
  void ShowSubReward(std::string eventMasterCode, int havePoint, Shared<EventCharacterListDTO> character,
                     Action<> callback);
  void ShowFriendCharacterRanking(Action<> callback);
  const Ref<EventSpecialHeader>& Header() const { return m_Header; }

 protected:
  void OnStart() override;
  /// Makes the header of the page's kind under `parent`.
  /// The header's template.
  virtual std::string HeaderPath() const;

 private:
  Task RankingTask(Action<> callback);
  void UpdateMyRank(int nowRank);

  Ref<EventSpecialStoryManager> m_EventStory;
  Ref<EventSpecialRankingManager> m_RankingManager;
  Ref<EventSpecialRewardManager> m_RewardManager;
  Ref<EventFriendCharacterRanking> m_friendCharacterRankingPrefab;
  Ref<RawImage> m_Bg;
  Ref<GameObject> m_HeaderParent;
  Ref<EventSpecialHeader> m_Header;
};

}  // namespace tunora
