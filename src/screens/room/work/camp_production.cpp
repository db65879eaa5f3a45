#include "screens/room/work/camp_production.h"

#include "proxies/item/item_proxy.h"
#include "proxies/notification/local_notification_proxy.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/root/root_proxy.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_receipt_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/system/push_notification_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/common/camp_refusal.h"
#include "screens/room/work/camp_collect_item_menu.h"
#include "screens/room/work/camp_receive_all_popup.h"
#include "screens/room/work/camp_receive_info_popup.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

/// The delay of a notification that is withdrawn.
constexpr int WITHDRAWN = -1;

std::vector<Shared<EventRewardDTO>> EventRewardsOf(const CampEventReceipt& receipt) {
  if (!receipt.EventRewards()) return {};
  return {receipt.EventRewards()};
}

void AddRewardPack(PackPaths& packs, const Shared<RewardDTO>& reward) {
  if (reward && !reward->AssetName().empty() && std::ranges::find(packs, reward->AssetName()) == packs.end())
    packs.push_back(reward->AssetName());
}

/// The production's removal of a collect, as a task of its own that keeps what it was handed.
Task RemoveCollectFor(Ref<CampProduction> production, std::string code, int objectId, Action<> success,
                      Action<> failure) {
  if (production)
    co_await production->RemoveCollectObject(std::move(code), objectId, std::move(success), std::move(failure));
}

}  // namespace

DESCRIBE(CampProduction) {}

void CampProduction::OnCreate() {
  Super::OnCreate();
  AddViewEventHandler(CampEvent::UpdateCollectAllItemStatus, &CampProduction::RefreshCollectAllItemStatus);
  AddViewEventHandler(CampEvent::CollectAllItems, &CampProduction::RequestAllItemReceipt);
}

void CampProduction::HandRequests(CampObjectRequests& requests) {
  requests.notify = Bind(this, &CampProduction::ResistCampEvent);
  requests.dropTimers = Bind(this, &CampProduction::RemoveSetupObjectData);
  requests.levelUp = Bind(this, &CampProduction::RequestCampObjectLevelup);
  requests.cancelLevelUp = Bind(this, &CampProduction::RequestCampObjectLevelupCancel);
  requests.finishLevelUp = Bind(this, &CampProduction::RequestCampObjectLevelupComplete);
  requests.setCollect = Bind(this, &CampProduction::RequestSetCollectObject);
  requests.removeCollect = [self = Ref<CampProduction>(this)](std::string code, int objectId, Action<> success,
                                                              Action<> failure) {
    return RemoveCollectFor(self, std::move(code), objectId, std::move(success), std::move(failure));
  };
  requests.receiveCollect = Bind(this, &CampProduction::RequestReceiveCollectObject);
  requests.receiveTimeLimited = Bind(this, &CampProduction::RequestTimeLimitReceiveCollectObject);
}

void CampProduction::FundsFromLogin() {
  m_room.fundsChanged(m_room.login->User()->Gold(), m_room.login->User()->PulseGemNum());
}

void CampProduction::ResistCampEvent(const std::string& notificationCode, int delay) {
  GetProxy<LocalNotificationProxy>().RegisterCampEvent(notificationCode, delay);
}

void CampProduction::ResistLevelUpEvent(int delay) { GetProxy<LocalNotificationProxy>().RegisterLevelUpEvent(delay); }

void CampProduction::RequestCampObjectLevelup(const std::string& code,
                                              const Shared<PushNotificationMasterDTO>& notification, int objectId,
                                              Action<int> success, Action<> failure) {
  StartTask(StartLevelup(code, notification, objectId, std::move(success), std::move(failure)));
}

Task CampProduction::StartLevelup(std::string code, Shared<PushNotificationMasterDTO> notification, int objectId,
                                  Action<int> success, Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto answer = co_await GetProxy<CampProxy>().RequestCampObjectLevelupStart(m_room.roomIndex(), objectId,
                                                                                   AfterLoading(this, loaded, failure));
  if (!answer) co_return;
  m_room.fundsChanged((*answer)->gold, m_room.gems());
  // The object produces nothing while it levels up.
  if (notification) ResistCampEvent(notification->Code(), WITHDRAWN);
  ResistLevelUpEvent((*answer)->remain_level_up_sec);
  loaded();
  const auto placed =
      MakeShared<CampSetupObjectDTO>(CampSetupObjectVO{.room_object_master_code = code,
                                                       .room_object_id = objectId,
                                                       .room_index = m_room.roomIndex(),
                                                       .level_up_status = 1,
                                                       .remain_level_up_sec = (*answer)->remain_level_up_sec},
                                     GetProxy<MasterProxy>());
  if (const auto found = m_room.camp->SetupObjectDictionary.find(code);
      found != m_room.camp->SetupObjectDictionary.end() && found->second) {
    found->second->LevelupStatus = 1;
  } else {
    m_room.camp->SetupObjectDictionary[code] = placed;
  }
  m_room.camp->LevelupSetupObjectDictionary[code] = placed;
  RemoveSetupObjectData("", objectId);
  success((*answer)->remain_level_up_sec);
}

/// After a level-up has ended: an object that produces items keeps its timers, others drop them.
void CampProduction::EndLevelup(const std::string& code, int popItemQuantity, int remainPopItemReceiveSec) {
  const auto setup = m_room.camp->SetupObjectDictionary.find(code);
  if (setup != m_room.camp->SetupObjectDictionary.end() && m_room.camp->GetCampPossessionObjectDTO(code)) {
    const Shared<RoomObjectMasterDTO>& master = setup->second ? setup->second->RoomObjectMaster : nullptr;
    if (master && !master->RoomPopItemLevelMasters().empty()) {
      setup->second->LevelupStatus = 0;
      setup->second->RemainLevelupSec = 0;
      if (popItemQuantity >= 0) {
        setup->second->ReceivePopItemQuantity = popItemQuantity;
        setup->second->RemainPopItemReceiveSec = remainPopItemReceiveSec;
      }
    } else {
      m_room.camp->SetupObjectDictionary.erase(setup);
    }
  }
  m_room.camp->LevelupSetupObjectDictionary.erase(code);
  RefreshCollectAllItemStatus();
}

template <class T>
Task CampProduction::Renotified(std::function<Answer<T>(Action<>)> request,
                                Shared<PushNotificationMasterDTO> notification, int maxTime,
                                std::function<void(const T&)> settle, Action<T> success, Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto answer = co_await request(AfterLoading(this, loaded, std::move(failure)));
  if (!answer) co_return;
  if (notification) ResistCampEvent(notification->Code(), maxTime);
  settle(*answer);
  loaded();
  if (success) success(*answer);
}

void CampProduction::RequestCampObjectLevelupCancel(const std::string& code,
                                                    const Shared<PushNotificationMasterDTO>& notification, int objectId,
                                                    int maxTime, Action<Shared<CampObjectLevelupDTO>> success,
                                                    Action<> failure) {
  StartTask(Renotified<Shared<CampObjectLevelupDTO>>(
      [this, objectId](Action<> refused) {
        return GetProxy<CampProxy>().RequestCampObjectLevelupCancel(objectId, std::move(refused));
      },
      notification, maxTime,
      [this, code](const Shared<CampObjectLevelupDTO>&) {
        ResistLevelUpEvent(WITHDRAWN);
        EndLevelup(code, -1, 0);
      },
      std::move(success), std::move(failure)));
}

void CampProduction::RequestCampObjectLevelupComplete(int objectId, bool forceFinish,
                                                      Action<Shared<CampObjectLevelupCompDTO>> success,
                                                      Action<> failure) {
  StartTask(CompleteLevelup(objectId, forceFinish, std::move(success), std::move(failure)));
}

Task CampProduction::CompleteLevelup(int objectId, bool forceFinish, Action<Shared<CampObjectLevelupCompDTO>> success,
                                     Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto answer = co_await GetProxy<CampProxy>().RequestCampObjectLevelupComplete(
      objectId, forceFinish, AfterLoading(this, loaded, failure));
  if (!answer) co_return;
  const Shared<CampObjectLevelupCompDTO>& completed = *answer;
  m_room.login->User()->UpdatePulseGem(MakeShared<PulseGemUpdatedVO>(
      PulseGemUpdatedVO{completed->FreePulseGem, completed->PaidPulseGem, completed->MonthlyBilling}));
  m_room.fundsChanged(m_room.gold(), completed->FreePulseGem + completed->PaidPulseGem);
  ResistLevelUpEvent(WITHDRAWN);
  loaded();
  std::string code;
  for (const auto& [owned, possession] : m_room.camp->PossessionObjectDictionary) {
    if (possession && possession->RoomObjectID() == objectId) {
      code = owned;
      break;
    }
  }
  EndLevelup(code, completed->PopItemQuantity, completed->RemainPopItemReceiveSec);
  if (success) success(completed);
}

void CampProduction::RequestSetCollectObject(const std::string& code,
                                             const Shared<PushNotificationMasterDTO>& notification, int objectId,
                                             int maxTime, Action<Shared<CampSetupObjectDTO>> success,
                                             Action<> failure) {
  StartTask(Renotified<Shared<CampSetupObjectDTO>>(
      [this, objectId, code](Action<> refused) {
        return GetProxy<CampProxy>().RequestSetCampCollectObject(m_room.roomIndex(), objectId, code,
                                                                 std::move(refused));
      },
      code.empty() ? nullptr : notification, maxTime,
      [this, code](const Shared<CampSetupObjectDTO>& placed) { m_room.camp->SetupObjectDictionary[code] = placed; },
      std::move(success), std::move(failure)));
}

void CampProduction::RequestRemoveCollectObject(const std::string& code, int objectId, Action<> success,
                                                Action<> failure) {
  StartTask(RemoveCollectObject(code, objectId, std::move(success), std::move(failure)));
}

Task CampProduction::RemoveCollectObject(std::string code, int objectId, Action<> success, Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  if (!co_await GetProxy<CampProxy>().RequestRemoveCampCollectObject(objectId, AfterLoading(this, loaded, failure)))
    co_return;
  const auto master = m_room.objectMasters().find(code);
  if (!code.empty() && master != m_room.objectMasters().end() && master->second->PushNotificationMaster())
    ResistCampEvent(master->second->PushNotificationMaster()->Code(), WITHDRAWN);
  RemoveSetupObjectData(code, objectId);
  loaded();
  if (success) success();
}

void CampProduction::RemoveSetupObjectData(const std::string& code, int objectId) {
  if (m_room.dropReceiveTimer) m_room.dropReceiveTimer(objectId);
  m_room.camp->SetupObjectDictionary.erase(code);
  RefreshCollectAllItemStatus();
}

Action<> CampProduction::EventRewardStep(std::vector<Shared<EventRewardDTO>> eventRewards) {
  return Bind(this, [this, eventRewards] { StartTask(ShowEventRewards(eventRewards)); });
}

Task CampProduction::ShowEventRewards(std::vector<Shared<EventRewardDTO>> eventRewards) {
  PackPaths packs;
  for (const Shared<EventRewardDTO>& reward : eventRewards) {
    for (const auto& master : reward->EventPointRewardMasters()) {
      AddRewardPack(packs, master->Reward());
      AddRewardPack(packs, master->ExReward());
    }
  }
  for (const Shared<EventRewardDTO>& reward : eventRewards)
    for (const auto& repeat : reward->RepeatRewards()) AddRewardPack(packs, repeat);
  if (packs.empty()) co_return;
  {
    const LoadingViewHold loading = HoldLoadingView();
    co_await RequestPreload(std::move(packs));
  }
  if (m_room.eventRewards) m_room.eventRewards(eventRewards);
}

void CampProduction::RequestReceiveCollectObject(const std::string& code, int objectId, int maxTime,
                                                 Action<Shared<CampObjectReceiveDTO>> success, Action<> failure) {
  StartTask(ReceiveCollectObject(code, objectId, maxTime, std::move(success), std::move(failure)));
}

Task CampProduction::ReceiveCollectObject(std::string code, int objectId, int maxTime,
                                          Action<Shared<CampObjectReceiveDTO>> success, Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto received = co_await GetProxy<CampProxy>().RequestReceiveCampCollectObject(
      objectId, m_room.login, AfterLoading(this, loaded, failure));
  if (!received) co_return;
  const Shared<CampObjectReceiveDTO>& answer = *received;
  const auto master = m_room.objectMasters().find(code);
  if (!code.empty() && master != m_room.objectMasters().end() && master->second->PushNotificationMaster())
    ResistCampEvent(master->second->PushNotificationMaster()->Code(), maxTime);
  CampObjectReceiveDataDTO data = answer->ReceiveData();
  data.room_object_master_code = code;
  co_await AfterCollect(loaded, [&] {
    SetCollectItemMenu({objectId}, {data}, EventRewardsOf(*answer), answer->EventTotalPoint(),
                       answer->EventUsablePoint(), false);
    if (success) success(answer);
  });
}

Task CampProduction::AfterCollect(Action<> loaded, std::function<void()> then) {
  const auto gifts =
      co_await RootProxy()->GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::CHARACTER_RANK_UP_ITEM);
  // It fails only once the player has been told that the game goes back to the title; `loaded` is let go with this
  // task, which takes the view back.
  if (!gifts) co_return;
  m_room.giftItems((*gifts)->Items());
  FundsFromLogin();
  loaded();
  then();
}

void CampProduction::RequestTimeLimitReceiveCollectObject(const std::string& /*code*/, int objectId,
                                                          Action<Shared<CampObjectReceiveDTO>> success,
                                                          Action<> failure) {
  StartTask(TimeLimitReceiveCollectObject(objectId, std::move(success), std::move(failure)));
}

Task CampProduction::TimeLimitReceiveCollectObject(int objectId, Action<Shared<CampObjectReceiveDTO>> success,
                                                   Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto received = co_await GetProxy<CampProxy>().RequestReceiveCampCollectObject(
      objectId, m_room.login, AfterLoading(this, loaded, failure));
  if (!received) co_return;
  FundsFromLogin();
  loaded();
  if (success) success(*received);
}

void CampProduction::RefreshCollectAllItemStatus() {
  if (m_room.recountReceiveAll) m_room.recountReceiveAll();
}

void CampProduction::RequestAllItemReceipt() { StartTask(ReceiveAllItems()); }

Task CampProduction::ReceiveAllItems() {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto received = co_await GetProxy<CampProxy>().RequestReceiveCampAllCollectObject(m_room.login, loaded);
  if (!received) co_return;
  const Shared<CampObjectReceiveAllDTO>& answer = *received;
  std::vector<int> ids;
  for (const CampObjectReceiveDataDTO& data : answer->AllReceiveDatas()) {
    ids.push_back(data.room_object_id);
    const auto master = m_room.objectMasters().find(data.room_object_master_code);
    const auto owned = m_room.camp->PossessionObjectDictionary.find(data.room_object_master_code);
    if (master == m_room.objectMasters().end() || !master->second->PushNotificationMaster() ||
        owned == m_room.camp->PossessionObjectDictionary.end())
      continue;
    // The next notice comes when the object is full again.
    const std::string pop =
        fmt::format("PIOLM_{}_{}", master->second->work_category(), owned->second->RoomObjectLevel());
    for (const auto& row : master->second->RoomPopItemLevelMasters())
      if (row->Code() == pop)
        ResistCampEvent(master->second->PushNotificationMaster()->Code(), row->KeepNum() * row->PopIntervalSec());
  }
  co_await AfterCollect(loaded, [&] {
    SetCollectItemMenu(ids, answer->AllReceiveDatas(), EventRewardsOf(*answer), answer->EventTotalPoint(),
                       answer->EventUsablePoint(), true);
  });
}

void CampProduction::SetCollectItemMenu(const std::vector<int>& objectIds, std::vector<CampObjectReceiveDataDTO> datas,
                                        const std::vector<Shared<EventRewardDTO>>& eventRewards, int eventTotalPoint,
                                        int eventUsablePoint, bool isReceiveAll) {
  std::vector<CampObjectReceiveItemDTO> items;
  for (const CampObjectReceiveDataDTO& data : datas)
    for (const CampObjectReceiveItemDTO& item : data.pop_items) items.push_back(item);
  const auto receiveAll = [this] { return m_room.receiveAll ? m_room.receiveAll() : nullptr; };
  const auto collectItems = [this] { return m_room.collectItems ? m_room.collectItems() : nullptr; };
  if (isReceiveAll && !items.empty() && receiveAll()) {
    // One row for each item, in the order it first came.
    std::vector<std::pair<Shared<ItemMasterDTO>, int>> totals;
    bool presentBox = false;
    for (const CampObjectReceiveItemDTO& item : items) {
      if (!item.ItemMaster) continue;
      presentBox = presentBox || item.is_present_box;
      const auto same = std::ranges::find_if(totals, [&](const auto& total) { return total.first == item.ItemMaster; });
      if (same == totals.end()) {
        totals.emplace_back(item.ItemMaster, item.quantity);
      } else {
        same->second += item.quantity;
      }
    }
    PackPaths packs;
    for (const auto& [master, quantity] : totals) packs.push_back(master->AssetBundleName());
    const std::array points{eventTotalPoint, eventUsablePoint};
    Preload(packs, Bind(this, [this, receiveAll, totals, presentBox, points, eventRewards] {
              const Ref<CampReceiveAllPopup> popup = receiveAll();
              if (!popup) return;
              popup->SetIsPresentBox(presentBox);
              popup->Setup(m_room.icons(), totals, points, EventRewardStep(eventRewards));
              m_room.popups.Open(CampPopup::ReceiveAll);
            }));
  } else if (!isReceiveAll && !items.empty() && collectItems() && m_room.switchState) {
    // The items' icons come from their packs.
    PackPaths packs;
    for (const CampObjectReceiveItemDTO& item : items)
      if (item.ItemMaster && std::ranges::find(packs, item.ItemMaster->AssetBundleName()) == packs.end())
        packs.push_back(item.ItemMaster->AssetBundleName());
    Preload(packs, Bind(this, [this, collectItems, items, eventRewards, eventTotalPoint, eventUsablePoint] {
              const Ref<CampCollectItemMenu> list = collectItems();
              if (!list) return;
              list->Setup(items, EventRewardStep(eventRewards));
              int pattern = -1;
              const Ref<CampReceiveInfoPopup> info = m_room.receiveInfo ? m_room.receiveInfo() : nullptr;
              if (eventTotalPoint >= 1 && info) {
                info->Setup(eventTotalPoint, eventUsablePoint);
                pattern = 0;
              }
              m_room.switchState(CampMenuType::CAMP_MENU_COLLECT_ITEM_MENU, pattern);
            }));
  }
  for (size_t i = 0; i < objectIds.size() && i < datas.size(); ++i) {
    const CampObjectReceiveDataDTO& data = datas[i];
    Shared<CampSetupObjectDTO> setup;
    if (const auto found = m_room.camp->SetupObjectDictionary.find(data.room_object_master_code);
        found != m_room.camp->SetupObjectDictionary.end())
      setup = found->second;
    if (setup && setup->LevelupStatus == 1) continue;
    if (setup) setup->ReceivePopItemQuantity = 0;
    if (const Ref<CampObjectPresentBox> box = m_room.presentBoxOf ? m_room.presentBoxOf(objectIds[i]) : nullptr) {
      if (setup)
        setup->RemainPopItemReceiveSec =
            static_cast<int>(box->BaseRemainPopItemReceiveSec * static_cast<float>(box->BaseReceivePopItemQuantity));
      box->Setup(data.remain_pop_item_receive_sec, 0);
      box->SetIsCollecting(false);
    }
    if (setup) m_room.camp->SetupObjectDictionary[data.room_object_master_code] = setup;
  }
  RefreshCollectAllItemStatus();
}

}  // namespace tunora
