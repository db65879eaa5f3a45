/*
 * Sends the event requests of EventProxy and turns the server's answers into records. A request
 * method builds its payload, hands RequestJson a handler and returns an Answer, which the handler
 * fills through its setter. Fetch, FetchRewards and FetchShop hold the handlers that several
 * requests share. The special, series, encounter and co-op records are also kept in members, so
 * the last one received stays readable through the accessors. Handlers that need the finder or a
 * member capture the proxy as a bare pointer, so it must still exist when they run.
 */
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "records/coop/event_coop_dto.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_item_dto.h"
#include "records/event/event_point_dto.h"
#include "records/event/event_rankings_dto.h"
#include "records/event/event_recover_dto.h"
#include "records/event/event_return_dto.h"
#include "records/event/event_shop_dto.h"
#include "records/event/event_special_dto.h"
#include "records/series/event_series_dto.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora {
namespace {

// The requests on this path send the same GET with the same payload. Only the VO type given to
// RequestJson decides how the answer is read.
constexpr char STATE_PATH[] = "/api/events";
constexpr char EVENT_KEY[] = "event_master_code";

ApiRequest Get(const std::string& code) { return ApiRequest::CreateGet().AddPayload(EVENT_KEY, code); }

ApiRequest Put(const std::string& code) { return ApiRequest::CreatePut().AddPayload(EVENT_KEY, code); }

// Makes one record per entry, in the list's order and with duplicates kept. The entry is handed
// over as it is, so the record's constructor must accept the list's element type together with the
// finder.
template <class Record, class Entries>
std::vector<Shared<Record>> RecordsOf(const Entries& entries, IMasterFinder& finder) {
  std::vector<Shared<Record>> records;
  for (const auto& entry : entries) records.push_back(MakeShared<Record>(entry, finder));
  return records;
}

}  // namespace

// Serves records whose constructor takes just the answer and the finder; one that needs the event
// code or the time cannot come through here. The template is defined in this source file, so it is
// instantiated for the requests here and cannot be used from other sources.
template <class Answered, class Record>
EventProxy::RecordAnswer<Record> EventProxy::Fetch(const std::string& url, const ApiRequest& request) {
  RecordAnswer<Record> answer;
  RequestJson<Answered>(url, request, [this, give = answer.Setter()](Shared<Answered> vo) {
    give(MakeShared<Record>(vo, MasterFinder()));
  });
  return answer;
}

// Separate from Fetch because a RewardsDTO is made without arguments and then filled by SetVO. It
// is given out only after that, so receivers get it filled.
EventProxy::RecordAnswer<RewardsDTO> EventProxy::FetchRewards(const std::string& url, const ApiRequest& request) {
  RecordAnswer<RewardsDTO> answer;
  RequestJson<RewardsVO>(url, request, [this, give = answer.Setter()](Shared<RewardsVO> vo) {
    const auto rewards = MakeShared<RewardsDTO>();
    rewards->SetVO(vo, MasterFinder());
    give(rewards);
  });
  return answer;
}

EventProxy::ListAnswer<EventShopItemDTO> EventProxy::FetchShop(const std::string& url, const ApiRequest& request) {
  ListAnswer<EventShopItemDTO> answer;
  RequestJson<EventShopVO>(url, request, [this, give = answer.Setter()](Shared<EventShopVO> vo) {
    auto items = RecordsOf<EventShopItemDTO>(vo->shop_items, MasterFinder());
    // Entries without a ShopItem are dropped, so the list can be shorter than the server's: five
    // entries with one unresolved give four, and positions no longer match.
    std::erase_if(items, [](const auto& item) { return !item->ShopItem(); });
    give(std::move(items));
  });
  return answer;
}

EventProxy::RecordAnswer<EventPointDTO> EventProxy::RequestEventPoint(const std::string& code) {
  RecordAnswer<EventPointDTO> answer;
  // The copy capture matters: code refers to the caller's string, and the handler needs its own
  // copy to run after this method has returned. ServerTime is read in the handler, so the record
  // gets the time at the answer and not at the request.
  RequestJson<EventPointVO>(STATE_PATH, Get(code), [=, this, give = answer.Setter()](Shared<EventPointVO> vo) {
    give(MakeShared<EventPointDTO>(vo, code, MasterFinder(), ServerTime()));
  });
  return answer;
}

EventProxy::RecordAnswer<EventItemDTO> EventProxy::RequestEventItem(const std::string& code) {
  RecordAnswer<EventItemDTO> answer;
  RequestJson<EventItemVO>(STATE_PATH, Get(code), [=, this, give = answer.Setter()](Shared<EventItemVO> vo) {
    give(MakeShared<EventItemDTO>(vo, code, MasterFinder(), ServerTime()));
  });
  return answer;
}

EventProxy::RecordAnswer<EventSpecialDTO> EventProxy::RequestEventSpecial(const std::string& code) {
  RecordAnswer<EventSpecialDTO> answer;
  RequestJson<EventSpecialVO>(STATE_PATH, Get(code), [=, this, give = answer.Setter()](Shared<EventSpecialVO> vo) {
    // Stored before it is given, so whoever receives the answer finds the same record in
    // EventSpecialData. Until then the accessor still returns the record of an earlier request,
    // which may be of another event.
    m_eventSpecialData = MakeShared<EventSpecialDTO>(vo, code, MasterFinder());
    give(m_eventSpecialData);
  });
  return answer;
}

// An EventReturnDTO takes neither the event code nor the time, and no copy is kept here, so the
// caller must hold on to the answer.
EventProxy::RecordAnswer<EventReturnDTO> EventProxy::RequestEventReturn(const std::string& code) {
  return Fetch<EventReturnVO, EventReturnDTO>(STATE_PATH, Get(code));
}

EventProxy::RecordAnswer<EventSeriesDTO> EventProxy::RequestEventSeries(const std::string& code) {
  RecordAnswer<EventSeriesDTO> answer;
  RequestJson<EventSeriesVO>(STATE_PATH, Get(code), [=, this, give = answer.Setter()](Shared<EventSeriesVO> vo) {
    m_eventSeriesData = MakeShared<EventSeriesDTO>(vo, code, MasterFinder(), ServerTime());
    give(m_eventSeriesData);
  });
  return answer;
}

EventProxy::RecordAnswer<EventEncounterDTO> EventProxy::RequestEventEncounter(const std::string& code,
                                                                              Ref<EncounterProxy> encounterProxy,
                                                                              bool forceUpdate) {
  RecordAnswer<EventEncounterDTO> answer;
  RequestJson<EventEncounterVO>(STATE_PATH, Get(code), [=, this, give = answer.Setter()](Shared<EventEncounterVO> vo) {
    m_eventEncounterData = MakeShared<EventEncounterDTO>(vo, code, MasterFinder(), ServerTime());
    // Without force, state that the encounter proxy already has stays untouched, and only the
    // event record is replaced. With it, the state is overwritten in either case.
    if (forceUpdate || !encounterProxy->EncounterInfo()) {
      // The encounter state is built from the event's answer by position, so these four values
      // must stay in the order that EncounterVO expects. This happens before give, so receivers
      // find both proxies updated.
      encounterProxy->UpdateEncounterInfo(
          MakeShared<EncounterVO>(EncounterVO{vo->event_master_code, vo->total_encounter_count, vo->last_encountered_at,
                                              vo->current_event_encount_character}));
    }
    give(m_eventEncounterData);
  });
  return answer;
}

EventProxy::RecordAnswer<EventCoopDTO> EventProxy::RequestEventCoop(const std::string& code) {
  RecordAnswer<EventCoopDTO> answer;
  RequestJson<EventCoopVO>(STATE_PATH, Get(code), [=, this, give = answer.Setter()](Shared<EventCoopVO> vo) {
    m_eventCoopData = MakeShared<EventCoopDTO>(vo, code, MasterFinder());
    give(m_eventCoopData);
  });
  return answer;
}

// The setter itself is the handler, as the answer carries no value.
Answer<> EventProxy::RequestAddStory(const std::string& code) {
  Answer<> answer;
  RequestJson("/api/events/add_playing_event_story", CreatePostRequest().AddPayload(EVENT_KEY, code), answer.Setter());
  return answer;
}

EventProxy::RecordAnswer<RewardDTO> EventProxy::RequestEventReturnExchange(const std::string& exchangeRewardCode) {
  const auto request = CreatePutRequest().AddPayload("event_exchange_reward_master_code", exchangeRewardCode);
  return Fetch<RewardVO, RewardDTO>("/api/event_exchange_rewards", request);
}

EventProxy::RecordAnswer<RewardsDTO> EventProxy::RequestEventReturnConditionRewardReceived(const std::string& code) {
  return FetchRewards("/api/events/condition_reward", Put(code));
}

// Goes to the same path as RequestEventReturnConditionRewardReceived; in the request, the
// require_condition field is all that tells the two apart.
EventProxy::RecordAnswer<RewardsDTO> EventProxy::RequestTwitterReward(const std::string& code, int condition) {
  return FetchRewards("/api/events/condition_reward", Put(code).AddPayload("require_condition", condition));
}

// Takes only total_point out of the co-op answer. The record behind EventCoopData is not replaced,
// so its total stays as of the last RequestEventCoop.
Answer<int64_t> EventProxy::RequestEventCoopUpdatePoint(const std::string& code) {
  Answer<int64_t> answer;
  RequestJson<EventCoopVO>("/api/events/coop_total_point", Get(code),
                           [give = answer.Setter()](Shared<EventCoopVO> vo) { give(vo->total_point); });
  return answer;
}

EventProxy::RecordAnswer<EventRecoverDTO> EventProxy::RequestRecoverAP(const std::string& code) {
  RecordAnswer<EventRecoverDTO> answer;
  RequestJson<EventRecoverVO>(
      "/api/events/recover_ap_per_day", Put(code),
      [give = answer.Setter()](Shared<EventRecoverVO> vo) { give(MakeShared<EventRecoverDTO>(vo)); });
  return answer;
}

EventProxy::RecordAnswer<RewardsDTO> EventProxy::RequestCoopEventFinish(const std::string& code) {
  return FetchRewards("/api/events/finish_coop", Put(code));
}

EventProxy::RecordAnswer<EventRankingsDTO> EventProxy::RequestEventRanking(const std::string& code, int startIndex) {
  return Fetch<EventRankingsVO, EventRankingsDTO>("/api/events/ranking",
                                                  Get(code).AddPayload("start_index", startIndex));
}

EventProxy::RecordAnswer<EventRankingsDTO> EventProxy::RequestEventMyRanking(const std::string& code) {
  return Fetch<EventRankingsVO, EventRankingsDTO>("/api/events/my_ranking", Get(code));
}

EventProxy::RecordAnswer<EventRankingsDTO> EventProxy::RequestEventHiScoreRanking(const std::string& code,
                                                                                  int startIndex) {
  return Fetch<EventRankingsVO, EventRankingsDTO>("/api/events/high_score_ranking",
                                                  Get(code).AddPayload("start_index", startIndex));
}

EventProxy::RecordAnswer<EventRankingsDTO> EventProxy::RequestEventMyHiScoreRanking(const std::string& code) {
  return Fetch<EventRankingsVO, EventRankingsDTO>("/api/events/high_score_my_ranking", Get(code));
}

EventProxy::RecordAnswer<EventRankingsDTO> EventProxy::RequestCoopRanking(const std::string& code) {
  return Fetch<EventRankingsVO, EventRankingsDTO>("/api/events/coop_ranking", Get(code));
}

EventProxy::RecordAnswer<EventRankingsDTO> EventProxy::RequestCoopFriendRanking(const std::string& code) {
  return Fetch<EventRankingsVO, EventRankingsDTO>("/api/events/coop_friend_ranking", Get(code));
}

EventProxy::ListAnswer<EventFriendCharacterRankingDTO> EventProxy::RequestEventFriendCharacterRanking(
    const std::string& code) {
  ListAnswer<EventFriendCharacterRankingDTO> answer;
  RequestJson<EventFriendCharacterRankingsVO>(
      "/api/events/friend_character_ranking_list", Get(code),
      [this, give = answer.Setter()](Shared<EventFriendCharacterRankingsVO> vo) {
        give(RecordsOf<EventFriendCharacterRankingDTO>(vo->friend_ranking_list, MasterFinder()));
      });
  return answer;
}

// Two codes travel under different keys: displayCode as display_code, and code as the event. Both
// are strings, so swapped arguments would still compile.
EventProxy::ListAnswer<EventSubRankingDTO> EventProxy::RequestSubRanking(const std::string& displayCode,
                                                                         const std::string& code) {
  ListAnswer<EventSubRankingDTO> answer;
  const auto request = CreateGetRequest().AddPayload("display_code", displayCode).AddPayload(EVENT_KEY, code);
  RequestJson<EventSubRankingsVO>("/api/events/character_ranking", request,
                                  [this, give = answer.Setter()](Shared<EventSubRankingsVO> vo) {
                                    give(RecordsOf<EventSubRankingDTO>(vo->ranking, MasterFinder()));
                                  });
  return answer;
}

EventProxy::ListAnswer<EventCharacterListDTO> EventProxy::RequestEventCharacterList(const std::string& code) {
  ListAnswer<EventCharacterListDTO> answer;
  RequestJson<EventCharactertListArrayVO>(
      "/api/events/character_list", Get(code), [this, give = answer.Setter()](Shared<EventCharactertListArrayVO> vo) {
        std::vector<Shared<EventCharacterListDTO>> characters;
        // This constructor takes the VO itself, so each entry is dereferenced. RecordsOf passes
        // entries on as they are and does not fit.
        for (const auto& entry : vo->characters)
          characters.push_back(MakeShared<EventCharacterListDTO>(*entry, MasterFinder()));
        give(std::move(characters));
      });
  return answer;
}

EventProxy::RecordAnswer<EventCharacterDetailDTO> EventProxy::RequestEventCharacterDetail(
    const std::string& code, const std::string& characterMasterCode) {
  const auto request = Get(code).AddPayload("character_master_code", characterMasterCode);
  return Fetch<EventCharacterDetailVO, EventCharacterDetailDTO>("/api/events/character_detail", request);
}

EventProxy::RecordAnswer<EventUsePointDTO> EventProxy::RequestUsePoint(const std::string& code,
                                                                       const std::string& characterMasterCode,
                                                                       int usePoint) {
  // The points are turned into text before they are sent, unlike start_index. Nothing kept in the
  // proxy changes, so SelectCharacterDetail still holds what a screen put there.
  const auto request =
      Put(code).AddPayload("character_master_code", characterMasterCode).AddPayload("point", std::to_string(usePoint));
  return Fetch<EventUsePointVO, EventUsePointDTO>("/api/events/use_point", request);
}

EventProxy::ListAnswer<EventShopItemDTO> EventProxy::RequestEventShop(const std::string& code) {
  return FetchShop("/api/event_shops", Get(code));
}

EventProxy::ListAnswer<EventShopItemDTO> EventProxy::RequestSpecificCategoryEventShop(const std::string& code,
                                                                                      const std::string& category) {
  return FetchShop("/api/event_shops/specific_list", Get(code).AddPayload("category", category));
}

// Uses the path of RequestEventShop with PUT in place of GET, so the verb separates exchanging
// from listing. The shop entry's own code is sent, not the event's.
EventProxy::RecordAnswer<EventShopExchangeDTO> EventProxy::RequestExchange(const std::string& shopMasterCode,
                                                                           int count) {
  const auto request = CreatePutRequest()
                           .AddPayload("event_shop_master_code", shopMasterCode)
                           .AddPayload("count", std::to_string(count));
  return Fetch<EventShopExchangeVO, EventShopExchangeDTO>("/api/event_shops", request);
}

}  // namespace tunora
