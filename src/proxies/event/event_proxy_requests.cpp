#include "foundation/utils/utils.h"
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

constexpr char STATE_PATH[] = "/api/events";
constexpr char EVENT_KEY[] = "event_master_code";

ApiRequest Get(const std::string& code) { return ApiRequest::CreateGet().AddPayload(EVENT_KEY, code); }

ApiRequest Put(const std::string& code) { return ApiRequest::CreatePut().AddPayload(EVENT_KEY, code); }

template <class Record, class Entries>
std::vector<Shared<Record>> RecordsOf(const Entries& entries, IMasterFinder& finder) {
  std::vector<Shared<Record>> records;
  for (const auto& entry : entries) records.push_back(MakeShared<Record>(entry, finder));
  return records;
}

}  // namespace

template <class Answer, class Record>
void EventProxy::Fetch(const std::string& url, const ApiRequest& request, OnRecord<Record> callback) {
  RequestJson<Answer>(url, request,
                      [=, this](Shared<Answer> vo) { Utils::Call(callback, MakeShared<Record>(vo, MasterFinder())); });
}

void EventProxy::FetchRewards(const std::string& url, const ApiRequest& request, OnRecord<RewardsDTO> callback,
                              Action<> failed) {
  const auto onAnswer = [=, this](Shared<RewardsVO> vo) {
    const auto rewards = MakeShared<RewardsDTO>();
    rewards->SetVO(vo, MasterFinder());
    Utils::Call(callback, rewards);
  };
  RequestJson<RewardsVO>(url, request, onAnswer, std::move(failed));
}

void EventProxy::FetchShop(const std::string& url, const ApiRequest& request, OnList<EventShopItemDTO> callback) {
  RequestJson<EventShopVO>(url, request, [=, this](Shared<EventShopVO> vo) {
    auto items = RecordsOf<EventShopItemDTO>(vo->shop_items, MasterFinder());
    std::erase_if(items, [](const auto& item) { return !item->ShopItem(); });
    Utils::Call(callback, items);
  });
}

void EventProxy::RequestEventPoint(const std::string& code, OnRecord<EventPointDTO> callback) {
  RequestJson<EventPointVO>(STATE_PATH, Get(code), [=, this](Shared<EventPointVO> vo) {
    Utils::Call(callback, MakeShared<EventPointDTO>(vo, code, MasterFinder(), ServerTime()));
  });
}

void EventProxy::RequestEventItem(const std::string& code, OnRecord<EventItemDTO> callback) {
  RequestJson<EventItemVO>(STATE_PATH, Get(code), [=, this](Shared<EventItemVO> vo) {
    Utils::Call(callback, MakeShared<EventItemDTO>(vo, code, MasterFinder(), ServerTime()));
  });
}

void EventProxy::RequestEventSpecial(const std::string& code, OnRecord<EventSpecialDTO> callback) {
  RequestJson<EventSpecialVO>(STATE_PATH, Get(code), [=, this](Shared<EventSpecialVO> vo) {
    m_eventSpecialData = MakeShared<EventSpecialDTO>(vo, code, MasterFinder());
    Utils::Call(callback, m_eventSpecialData);
  });
}

void EventProxy::RequestEventReturn(const std::string& code, OnRecord<EventReturnDTO> callback) {
  Fetch<EventReturnVO>(STATE_PATH, Get(code), std::move(callback));
}

void EventProxy::RequestEventSeries(const std::string& code, OnRecord<EventSeriesDTO> callback) {
  RequestJson<EventSeriesVO>(STATE_PATH, Get(code), [=, this](Shared<EventSeriesVO> vo) {
    m_eventSeriesData = MakeShared<EventSeriesDTO>(vo, code, MasterFinder(), ServerTime());
    Utils::Call(callback, m_eventSeriesData);
  });
}

void EventProxy::RequestEventEncounter(const std::string& code, Ref<EncounterProxy> encounterProxy, bool forceUpdate,
                                       OnRecord<EventEncounterDTO> callback) {
  RequestJson<EventEncounterVO>(STATE_PATH, Get(code), [=, this](Shared<EventEncounterVO> vo) {
    m_eventEncounterData = MakeShared<EventEncounterDTO>(vo, code, MasterFinder(), ServerTime());
    if (forceUpdate || !encounterProxy->EncounterInfo()) {
      encounterProxy->UpdateEncounterInfo(
          MakeShared<EncounterVO>(EncounterVO{vo->event_master_code, vo->total_encounter_count, vo->last_encountered_at,
                                              vo->current_event_encount_character}));
    }
    Utils::Call(callback, m_eventEncounterData);
  });
}

void EventProxy::RequestEventCoop(const std::string& code, OnRecord<EventCoopDTO> callback) {
  RequestJson<EventCoopVO>(STATE_PATH, Get(code), [=, this](Shared<EventCoopVO> vo) {
    m_eventCoopData = MakeShared<EventCoopDTO>(vo, code, MasterFinder());
    Utils::Call(callback, m_eventCoopData);
  });
}

void EventProxy::RequestAddStory(const std::string& code, Action<> callback) {
  RequestJson("/api/events/add_playing_event_story", CreatePostRequest().AddPayload(EVENT_KEY, code),
              std::move(callback));
}

void EventProxy::RequestEventReturnExchange(const std::string& exchangeRewardCode, OnRecord<RewardDTO> callback) {
  const auto request = CreatePutRequest().AddPayload("event_exchange_reward_master_code", exchangeRewardCode);
  Fetch<RewardVO>("/api/event_exchange_rewards", request, std::move(callback));
}

void EventProxy::RequestEventReturnConditionRewardReceived(const std::string& code, OnRecord<RewardsDTO> callback) {
  FetchRewards("/api/events/condition_reward", Put(code), std::move(callback));
}

void EventProxy::RequestTwitterReward(const std::string& code, int condition, OnRecord<RewardsDTO> callback) {
  FetchRewards("/api/events/condition_reward", Put(code).AddPayload("require_condition", condition),
               std::move(callback));
}

void EventProxy::RequestEventCoopUpdatePoint(const std::string& code, Action<int64_t> onTotalPoint) {
  RequestJson<EventCoopVO>("/api/events/coop_total_point", Get(code),
                           [=](Shared<EventCoopVO> vo) { Utils::Call(onTotalPoint, vo->total_point); });
}

void EventProxy::RequestRecoverAP(const std::string& code, OnRecord<EventRecoverDTO> callback) {
  RequestJson<EventRecoverVO>("/api/events/recover_ap_per_day", Put(code), [=](Shared<EventRecoverVO> vo) {
    Utils::Call(callback, MakeShared<EventRecoverDTO>(vo));
  });
}

void EventProxy::RequestCoopEventFinish(const std::string& code, OnRecord<RewardsDTO> callback, Action<> failed) {
  FetchRewards("/api/events/finish_coop", Put(code), std::move(callback), std::move(failed));
}

void EventProxy::RequestEventRanking(const std::string& code, int startIndex, OnRecord<EventRankingsDTO> callback) {
  Fetch<EventRankingsVO>("/api/events/ranking", Get(code).AddPayload("start_index", startIndex), std::move(callback));
}

void EventProxy::RequestEventMyRanking(const std::string& code, OnRecord<EventRankingsDTO> callback) {
  Fetch<EventRankingsVO>("/api/events/my_ranking", Get(code), std::move(callback));
}

void EventProxy::RequestEventHiScoreRanking(const std::string& code, int startIndex,
                                            OnRecord<EventRankingsDTO> callback) {
  Fetch<EventRankingsVO>("/api/events/high_score_ranking", Get(code).AddPayload("start_index", startIndex),
                         std::move(callback));
}

void EventProxy::RequestEventMyHiScoreRanking(const std::string& code, OnRecord<EventRankingsDTO> callback) {
  Fetch<EventRankingsVO>("/api/events/high_score_my_ranking", Get(code), std::move(callback));
}

void EventProxy::RequestCoopRanking(const std::string& code, OnRecord<EventRankingsDTO> callback) {
  Fetch<EventRankingsVO>("/api/events/coop_ranking", Get(code), std::move(callback));
}

void EventProxy::RequestCoopFriendRanking(const std::string& code, OnRecord<EventRankingsDTO> callback) {
  Fetch<EventRankingsVO>("/api/events/coop_friend_ranking", Get(code), std::move(callback));
}

void EventProxy::RequestEventFriendCharacterRanking(const std::string& code,
                                                    OnList<EventFriendCharacterRankingDTO> callback) {
  const auto onAnswer = [=, this](Shared<EventFriendCharacterRankingsVO> vo) {
    Utils::Call(callback, RecordsOf<EventFriendCharacterRankingDTO>(vo->friend_ranking_list, MasterFinder()));
  };
  RequestJson<EventFriendCharacterRankingsVO>("/api/events/friend_character_ranking_list", Get(code), onAnswer);
}

void EventProxy::RequestSubRanking(const std::string& displayCode, const std::string& code,
                                   OnList<EventSubRankingDTO> callback) {
  const auto request = CreateGetRequest().AddPayload("display_code", displayCode).AddPayload(EVENT_KEY, code);
  RequestJson<EventSubRankingsVO>("/api/events/character_ranking", request, [=, this](Shared<EventSubRankingsVO> vo) {
    Utils::Call(callback, RecordsOf<EventSubRankingDTO>(vo->ranking, MasterFinder()));
  });
}

void EventProxy::RequestEventCharacterList(const std::string& code, OnList<EventCharacterListDTO> callback) {
  const auto onAnswer = [=, this](Shared<EventCharactertListArrayVO> vo) {
    std::vector<Shared<EventCharacterListDTO>> characters;
    for (const auto& entry : vo->characters)
      characters.push_back(MakeShared<EventCharacterListDTO>(*entry, MasterFinder()));
    Utils::Call(callback, characters);
  };
  RequestJson<EventCharactertListArrayVO>("/api/events/character_list", Get(code), onAnswer);
}

void EventProxy::RequestEventCharacterDetail(const std::string& code, const std::string& characterMasterCode,
                                             OnRecord<EventCharacterDetailDTO> callback) {
  const auto request = Get(code).AddPayload("character_master_code", characterMasterCode);
  Fetch<EventCharacterDetailVO>("/api/events/character_detail", request, std::move(callback));
}

void EventProxy::RequestUsePoint(const std::string& code, const std::string& characterMasterCode, int usePoint,
                                 OnRecord<EventUsePointDTO> callback) {
  const auto request =
      Put(code).AddPayload("character_master_code", characterMasterCode).AddPayload("point", std::to_string(usePoint));
  Fetch<EventUsePointVO>("/api/events/use_point", request, std::move(callback));
}

void EventProxy::RequestEventShop(const std::string& code, OnList<EventShopItemDTO> callback) {
  FetchShop("/api/event_shops", Get(code), std::move(callback));
}

void EventProxy::RequestSpecificCategoryEventShop(const std::string& code, const std::string& category,
                                                  OnList<EventShopItemDTO> callback) {
  FetchShop("/api/event_shops/specific_list", Get(code).AddPayload("category", category), std::move(callback));
}

void EventProxy::RequestExchange(const std::string& shopMasterCode, int count,
                                 OnRecord<EventShopExchangeDTO> callback) {
  const auto request = CreatePutRequest()
                           .AddPayload("event_shop_master_code", shopMasterCode)
                           .AddPayload("count", std::to_string(count));
  Fetch<EventShopExchangeVO>("/api/event_shops", request, std::move(callback));
}

}  // namespace tunora
