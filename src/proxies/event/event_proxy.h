#pragma once

#include "foundation/async/answer.h"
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
  using RecordAnswer = Answer<Shared<T>>;
  template <class T>
  using ListAnswer = Answer<std::vector<Shared<T>>>;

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
  RecordAnswer<EventPointDTO> RequestEventPoint(const std::string& code);
  RecordAnswer<EventItemDTO> RequestEventItem(const std::string& code);
  RecordAnswer<EventSpecialDTO> RequestEventSpecial(const std::string& code);
  RecordAnswer<EventReturnDTO> RequestEventReturn(const std::string& code);
  RecordAnswer<EventSeriesDTO> RequestEventSeries(const std::string& code);
  /// Also gives the encounter proxy its state, if it has none or when forced.
  RecordAnswer<EventEncounterDTO> RequestEventEncounter(const std::string& code, Ref<EncounterProxy> encounterProxy,
                                                        bool forceUpdate);
  RecordAnswer<EventCoopDTO> RequestEventCoop(const std::string& code);
  const Shared<EventSpecialDTO>& EventSpecialData() const { return m_eventSpecialData; }
  const Shared<EventSeriesDTO>& EventSeriesData() const { return m_eventSeriesData; }
  const Shared<EventEncounterDTO>& EventEncounterData() const { return m_eventEncounterData; }
  const Shared<EventCoopDTO>& EventCoopData() const { return m_eventCoopData; }

  Answer<> RequestAddStory(const std::string& code);
  RecordAnswer<RewardDTO> RequestEventReturnExchange(const std::string& exchangeRewardCode);
  RecordAnswer<RewardsDTO> RequestEventReturnConditionRewardReceived(const std::string& code);
  RecordAnswer<RewardsDTO> RequestTwitterReward(const std::string& code, int condition);

  /// The shared total of the co-op event.
  Answer<int64_t> RequestEventCoopUpdatePoint(const std::string& code);
  RecordAnswer<EventRecoverDTO> RequestRecoverAP(const std::string& code);
  RecordAnswer<RewardsDTO> RequestCoopEventFinish(const std::string& code);

  RecordAnswer<EventRankingsDTO> RequestEventRanking(const std::string& code, int startIndex);
  RecordAnswer<EventRankingsDTO> RequestEventMyRanking(const std::string& code);
  RecordAnswer<EventRankingsDTO> RequestEventHiScoreRanking(const std::string& code, int startIndex);
  RecordAnswer<EventRankingsDTO> RequestEventMyHiScoreRanking(const std::string& code);
  RecordAnswer<EventRankingsDTO> RequestCoopRanking(const std::string& code);
  RecordAnswer<EventRankingsDTO> RequestCoopFriendRanking(const std::string& code);
  ListAnswer<EventFriendCharacterRankingDTO> RequestEventFriendCharacterRanking(const std::string& code);
  ListAnswer<EventSubRankingDTO> RequestSubRanking(const std::string& displayCode, const std::string& code);

  ListAnswer<EventCharacterListDTO> RequestEventCharacterList(const std::string& code);
  RecordAnswer<EventCharacterDetailDTO> RequestEventCharacterDetail(const std::string& code,
                                                                    const std::string& characterMasterCode);
  RecordAnswer<EventUsePointDTO> RequestUsePoint(const std::string& code, const std::string& characterMasterCode,
                                                 int usePoint);

  ListAnswer<EventShopItemDTO> RequestEventShop(const std::string& code);
  ListAnswer<EventShopItemDTO> RequestSpecificCategoryEventShop(const std::string& code, const std::string& category);
  RecordAnswer<EventShopExchangeDTO> RequestExchange(const std::string& shopMasterCode, int count);

  // What one event screen leaves for the next.
  EventSubPage SelectEventPage = EventSubPage::PointReward;
  bool SeriesRankingSwitchFlag = false;
  Shared<EventCharacterListDTO> SelectCharacter;
  Shared<EventCharacterDetailDTO> SelectCharacterDetail;
  std::string LevelBgFileName;

 private:
  /// Answers with a record that is made of the answer and the finder.
  template <class Answered, class Record>
  RecordAnswer<Record> Fetch(const std::string& url, const ApiRequest& request);
  RecordAnswer<RewardsDTO> FetchRewards(const std::string& url, const ApiRequest& request);
  ListAnswer<EventShopItemDTO> FetchShop(const std::string& url, const ApiRequest& request);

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
