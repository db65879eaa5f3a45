#pragma once

#include "records/event/event_master_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class EncounterProxy;
class EventCharacterDetailDTO;
class EventCharacterListDTO;
class EventCoopDTO;
class EventCoopLevelMasterDTO;
class EventCoopPointRewardMasterDTO;
class EventEncounterDTO;
class EventFriendCharacterRankingDTO;
class EventItemDTO;
class EventMasterDTO;
class EventPointDTO;
class EventRankingsDTO;
class EventRecoverDTO;
class EventReturnDTO;
class EventSeriesDTO;
class EventShopExchangeDTO;
class EventShopItemDTO;
class EventSpecialDTO;
class EventSubRankingDTO;
class EventUsePointDTO;
class RewardDTO;
class RewardsDTO;

/// The gateway to the events of the server, and the state that their screens share. All of it survives a reset.
/// Times are the server's time as of its last answer.
class EventProxy : public MasterUsableProxy {
 public:
  enum class EventSubPage {
    PointStory,
    PointRanking,
    PointReward,
    ItemStory,
    ItemExchange,
    SpecialReward,
    SpecialStory,
    SeriesStory,
    SeriesRanking,
    SeriesReward,
    CoopReward,
    ContributionRewad,
    ValentineReward,
    ValentineStory,
    FriendCharacterRanking
  };

  using Events = std::vector<Shared<EventMasterDTO>>;
  template <class T>
  using OnRecord = Action<Shared<T>>;
  template <class T>
  using OnList = Action<std::vector<Shared<T>>>;

  static constexpr int AdditionalMinutes = 10;

  /// The event that the screens show. An empty code leaves it as it is.
  void SetEventData(const std::string& code);
  const Shared<EventMasterDTO>& EventMasterData() const { return m_eventMasterData; }
  /// Makes a co-op event that is open, or showing its results, the one to show.
  bool CheckForceTransition();

  /// Those in their play period.
  const Events& CurrentEventMasters();
  Shared<EventMasterDTO> GetCurrentEventMaster();
  Events GetCurrentEventMastersByType(EventMasterDTO::Types type);
  Shared<EventMasterDTO> GetCurrentEventMasterByType(EventMasterDTO::Types type);
  /// The special and the valentine events among these.
  static Events GetSpecialEventMasters(Events events);
  static Shared<EventMasterDTO> GetSpecialEventMaster(const Events& events);
  /// Never a valentine event.
  Shared<EventMasterDTO> GetSpecialEventMaster(bool useAdditionalTime) const;
  Shared<EventDetailMasterDTO> GetEventDetailMaster(const std::string& code) const;

  /// Whether the shown event has opened its information pages on this device.
  bool IsDispEventInfo() const;
  void SaveDispStateInfo();

  /// At that shared total: a total beyond every range is at the last level; -1 when no level holds it otherwise.
  int GetEventCoopLevel(int64_t totalPoint) const;
  int GetEventCoopStage(int64_t totalPoint) const;
  /// Those that the shared total has reached since `previous`.
  std::vector<Shared<EventCoopPointRewardMasterDTO>> GetEventCoopPointRewardMasters(const std::string& code,
                                                                                    int64_t current,
                                                                                    int64_t previous) const;

  // What the co-op page showed last.
  void SetEventCoopPoint(int64_t all, int64_t own, int level, int stage);
  int64_t GetEventCoopAllPoint() const;
  int64_t GetEventCoopOwnPoint() const;
  int GetEventCoopLevel() const;
  int GetEventCoopStage() const;

  // The player's state in an event. One path serves them all, so the caller must choose by the event's type.
  void RequestEventPoint(const std::string& code, OnRecord<EventPointDTO> callback);
  void RequestEventItem(const std::string& code, OnRecord<EventItemDTO> callback);
  void RequestEventSpecial(const std::string& code, OnRecord<EventSpecialDTO> callback);
  void RequestEventReturn(const std::string& code, OnRecord<EventReturnDTO> callback);
  void RequestEventSeries(const std::string& code, OnRecord<EventSeriesDTO> callback);
  /// Also gives the encounter proxy its state, if it has none or when forced.
  void RequestEventEncounter(const std::string& code, Ref<EncounterProxy> encounterProxy, bool forceUpdate,
                             OnRecord<EventEncounterDTO> callback);
  void RequestEventCoop(const std::string& code, OnRecord<EventCoopDTO> callback);
  const Shared<EventSpecialDTO>& EventSpecialData() const { return m_eventSpecialData; }
  const Shared<EventSeriesDTO>& EventSeriesData() const { return m_eventSeriesData; }
  const Shared<EventEncounterDTO>& EventEncounterData() const { return m_eventEncounterData; }
  const Shared<EventCoopDTO>& EventCoopData() const { return m_eventCoopData; }

  void RequestAddStory(const std::string& code, Action<> callback);
  void RequestEventReturnExchange(const std::string& exchangeRewardCode, OnRecord<RewardDTO> callback);
  void RequestEventReturnConditionRewardReceived(const std::string& code, OnRecord<RewardsDTO> callback);
  void RequestTwitterReward(const std::string& code, int condition, OnRecord<RewardsDTO> callback);

  void RequestEventCoopUpdatePoint(const std::string& code, Action<int64_t> onTotalPoint);
  void RequestRecoverAP(const std::string& code, OnRecord<EventRecoverDTO> callback);
  void RequestCoopEventFinish(const std::string& code, OnRecord<RewardsDTO> callback, Action<> failed);

  void RequestEventRanking(const std::string& code, int startIndex, OnRecord<EventRankingsDTO> callback);
  void RequestEventMyRanking(const std::string& code, OnRecord<EventRankingsDTO> callback);
  void RequestEventHiScoreRanking(const std::string& code, int startIndex, OnRecord<EventRankingsDTO> callback);
  void RequestEventMyHiScoreRanking(const std::string& code, OnRecord<EventRankingsDTO> callback);
  void RequestCoopRanking(const std::string& code, OnRecord<EventRankingsDTO> callback);
  void RequestCoopFriendRanking(const std::string& code, OnRecord<EventRankingsDTO> callback);
  void RequestEventFriendCharacterRanking(const std::string& code, OnList<EventFriendCharacterRankingDTO> callback);
  void RequestSubRanking(const std::string& displayCode, const std::string& code, OnList<EventSubRankingDTO> callback);

  void RequestEventCharacterList(const std::string& code, OnList<EventCharacterListDTO> callback);
  void RequestEventCharacterDetail(const std::string& code, const std::string& characterMasterCode,
                                   OnRecord<EventCharacterDetailDTO> callback);
  void RequestUsePoint(const std::string& code, const std::string& characterMasterCode, int usePoint,
                       OnRecord<EventUsePointDTO> callback);

  void RequestEventShop(const std::string& code, OnList<EventShopItemDTO> callback);
  void RequestSpecificCategoryEventShop(const std::string& code, const std::string& category,
                                        OnList<EventShopItemDTO> callback);
  void RequestExchange(const std::string& shopMasterCode, int count, OnRecord<EventShopExchangeDTO> callback);

  // What one event screen leaves for the next.
  EventSubPage SelectEventPage = EventSubPage::PointReward;
  bool SeriesRankingSwitchFlag = false;
  Shared<EventCharacterListDTO> SelectCharacter;
  Shared<EventCharacterDetailDTO> SelectCharacterDetail;
  std::string LevelBgFileName;

 private:
  /// Passes on a record that is made of the answer and the finder.
  template <class Answer, class Record>
  void Fetch(const std::string& url, const ApiRequest& request, OnRecord<Record> callback);
  void FetchRewards(const std::string& url, const ApiRequest& request, OnRecord<RewardsDTO> callback,
                    Action<> failed = {});
  void FetchShop(const std::string& url, const ApiRequest& request, OnList<EventShopItemDTO> callback);

  std::string GetDispStateEventKey() const;
  /// Of the shown event, or of all when none is shown.
  std::vector<Shared<EventCoopLevelMasterDTO>> CoopLevelsAt(int64_t totalPoint) const;

  Shared<EventMasterDTO> m_eventMasterData;
  Shared<EventSpecialDTO> m_eventSpecialData;
  Shared<EventSeriesDTO> m_eventSeriesData;
  Shared<EventEncounterDTO> m_eventEncounterData;
  Shared<EventCoopDTO> m_eventCoopData;
  int64_t m_GotEventMastersServerTime = 0;
  Events m_CurrentEventMasters;
};

}  // namespace tunora
