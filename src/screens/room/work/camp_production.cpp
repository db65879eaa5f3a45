/*
 * Sends the room's work requests, such as levelling up, placing, removing and collecting objects,
 * and takes their answers into the room's shared state. Each request returns its answer together
 * with a started task; the task holds the loading view, waits, and on success updates the camp's
 * dictionaries, the funds and the notifications. A failed request leaves that state as it was.
 * HandRequests gives these calls to the objects. Collecting goes on through AfterCollect to
 * SetCollectItemMenu, which shows what came and starts production anew.
 */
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
#include "screens/room/work/camp_collect_item_menu.h"
#include "screens/room/work/camp_receive_all_popup.h"
#include "screens/room/work/camp_receive_info_popup.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

/// The delay of a notification that is withdrawn.
constexpr int WITHDRAWN = -1;

// The receipt holds at most one record, while the event reward step takes a list; no record gives
// an empty list.
std::vector<Shared<EventRewardDTO>> EventRewardsOf(const CampEventReceipt& receipt) {
  if (!receipt.EventRewards()) return {};
  return {receipt.EventRewards()};
}

// Leaves out missing rewards, rewards without a pack and packs already in the list, so callers can
// add whatever they hold.
void AddRewardPack(PackPaths& packs, const Shared<RewardDTO>& reward) {
  if (reward && !reward->AssetName().empty() && std::ranges::find(packs, reward->AssetName()) == packs.end())
    packs.push_back(reward->AssetName());
}

/// A request of the works handed to the objects, which fails at once once the works have gone.
template <auto Method>
auto Asked(Ref<CampProduction> production) {
  // The call inside decltype is not evaluated: it only names the return type, so it neither
  // touches the works nor moves the arguments. The value built by default is what the caller gets
  // when the works are gone.
  return [production](auto... arguments) {
    using Result = decltype((production.Get()->*Method)(std::move(arguments)...));
    return production ? (production.Get()->*Method)(std::move(arguments)...) : Result();
  };
}

}  // namespace

DESCRIBE(CampProduction) {}

void CampProduction::OnCreate() {
  Super::OnCreate();
  AddViewEventHandler(CampEvent::UpdateCollectAllItemStatus, &CampProduction::RefreshCollectAllItemStatus);
  AddViewEventHandler(CampEvent::CollectAllItems, &CampProduction::RequestAllItemReceipt);
}

// The first two calls return nothing and can simply be bound. The others must give their caller an
// answer even when the works are gone, which is why they go through Asked.
void CampProduction::HandRequests(CampObjectRequests& requests) {
  const Ref<CampProduction> self(this);
  requests.notify = Bind(this, &CampProduction::ResistCampEvent);
  requests.dropTimers = Bind(this, &CampProduction::RemoveSetupObjectData);
  requests.levelUp = Asked<&CampProduction::RequestCampObjectLevelup>(self);
  requests.cancelLevelUp = Asked<&CampProduction::RequestCampObjectLevelupCancel>(self);
  requests.finishLevelUp = Asked<&CampProduction::RequestCampObjectLevelupComplete>(self);
  requests.setCollect = Asked<&CampProduction::RequestSetCollectObject>(self);
  requests.removeCollect = Asked<&CampProduction::RequestRemoveCollectObject>(self);
  requests.receiveCollect = Asked<&CampProduction::RequestReceiveCollectObject>(self);
  requests.receiveTimeLimited = Asked<&CampProduction::RequestTimeLimitReceiveCollectObject>(self);
}

// Shows the gold and gems as the login's user record holds them now. The receive requests are
// given that same login.
void CampProduction::FundsFromLogin() {
  m_room.fundsChanged(m_room.login->User()->Gold(), m_room.login->User()->PulseGemNum());
}

// The delay is in seconds; WITHDRAWN takes the notification back.
void CampProduction::ResistCampEvent(const std::string& notificationCode, int delay) {
  GetProxy<LocalNotificationProxy>().RegisterCampEvent(notificationCode, delay);
}

// Level-ups have a notification of their own, apart from the one that each object's master names
// by code.
void CampProduction::ResistLevelUpEvent(int delay) { GetProxy<LocalNotificationProxy>().RegisterLevelUpEvent(delay); }

// The caller gets the answer itself and the task that takes it in, so it can wait for the server
// or for the room's state to be up to date. The other requests here are built the same way.
CampAnswer<Shared<CampObjectLevelupDTO>> CampProduction::RequestCampObjectLevelup(
    std::string code, Shared<PushNotificationMasterDTO> notification, int objectId) {
  const auto answer = GetProxy<CampProxy>().RequestCampObjectLevelupStart(m_room.roomIndex(), objectId);
  return {answer, StartTask(TakeLevelupStart(answer, std::move(code), std::move(notification), objectId))};
}

// The first wait ends when the answer is there or the player has been told of a failure. In the
// second case the loading view goes before the answer is awaited again, so it does not cover what
// the player is told. The other tasks that take an answer begin with the same steps.
Task CampProduction::TakeLevelupStart(Answer<Shared<CampObjectLevelupDTO>> answer, std::string code,
                                      Shared<PushNotificationMasterDTO> notification, int objectId) {
  LoadingViewHold loading = HoldLoadingView();
  co_await AnsweredOrTold(answer);
  if (answer.IsTold()) loading.Release();
  const auto started = co_await answer;
  if (!started) co_return;
  // The answer brings the gold left after paying; the gems are passed on as they stand.
  m_room.fundsChanged((*started)->gold, m_room.gems());
  // The object produces nothing while it levels up.
  if (notification) ResistCampEvent(notification->Code(), WITHDRAWN);
  // The notice comes when the level-up ends: 3600 seconds left means one in an hour.
  ResistLevelUpEvent((*started)->remain_level_up_sec);
  loading.Release();
  // The answer carries no full record of the object, so one is built from the request's own
  // values. Status 1 is the mark that SetCollectItemMenu looks for when it passes over objects
  // being levelled up.
  const auto placed =
      MakeShared<CampSetupObjectDTO>(CampSetupObjectVO{.room_object_master_code = code,
                                                       .room_object_id = objectId,
                                                       .room_index = m_room.roomIndex(),
                                                       .level_up_status = 1,
                                                       .remain_level_up_sec = (*started)->remain_level_up_sec},
                                     GetProxy<MasterProxy>());
  // A record already in the dictionary is kept and only marked, so its other values survive; a
  // missing or null one is replaced by the new record. The dictionary of level-ups gets the new
  // record either way.
  if (const auto found = m_room.camp->SetupObjectDictionary.find(code);
      found != m_room.camp->SetupObjectDictionary.end() && found->second) {
    found->second->LevelupStatus = 1;
  } else {
    m_room.camp->SetupObjectDictionary[code] = placed;
  }
  m_room.camp->LevelupSetupObjectDictionary[code] = placed;
  // Ends the object's receive timer and has the receive-all state counted again, now that the
  // object is being levelled up.
  RemoveSetupObjectData("", objectId);
}

/// After a level-up has ended: an object that produces items keeps its timers, others drop them.
void CampProduction::EndLevelup(const std::string& code, int popItemQuantity, int remainPopItemReceiveSec) {
  // The object must be set up and also owned for its record to change. If either is missing, only
  // the level-up entry below is removed and the state counted again.
  const auto setup = m_room.camp->SetupObjectDictionary.find(code);
  if (setup != m_room.camp->SetupObjectDictionary.end() && m_room.camp->GetCampPossessionObjectDTO(code)) {
    const Shared<RoomObjectMasterDTO>& master = setup->second ? setup->second->RoomObjectMaster : nullptr;
    // Rows of item levels are what marks an object as a producer. Others have no use for a record
    // of timers, so theirs is erased.
    if (master && !master->RoomPopItemLevelMasters().empty()) {
      setup->second->LevelupStatus = 0;
      setup->second->RemainLevelupSec = 0;
      // A negative quantity means that the server sent none, as after a cancel, and the stored
      // quantity and timer stay. On completion the values of the answer replace them.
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

// maxTime becomes the delay of the object's own notification, which is set again once the level-up
// is cancelled.
CampAnswer<Shared<CampObjectLevelupDTO>> CampProduction::RequestCampObjectLevelupCancel(
    std::string code, Shared<PushNotificationMasterDTO> notification, int objectId, int maxTime) {
  const auto answer = GetProxy<CampProxy>().RequestCampObjectLevelupCancel(objectId);
  return {answer, StartTask(TakeLevelupCancel(answer, std::move(code), std::move(notification), maxTime))};
}

Task CampProduction::TakeLevelupCancel(Answer<Shared<CampObjectLevelupDTO>> answer, std::string code,
                                       Shared<PushNotificationMasterDTO> notification, int maxTime) {
  LoadingViewHold loading = HoldLoadingView();
  co_await AnsweredOrTold(answer);
  if (answer.IsTold()) loading.Release();
  if (!co_await answer) co_return;
  // Reverses what TakeLevelupStart did: the object's notification is set again and the one for the
  // level-up withdrawn. The funds are not touched here.
  if (notification) ResistCampEvent(notification->Code(), maxTime);
  ResistLevelUpEvent(WITHDRAWN);
  EndLevelup(code, -1, 0);
}

// Completion is asked for by object id alone; the code that the dictionaries need is looked up
// when the answer is in.
CampAnswer<Shared<CampObjectLevelupCompDTO>> CampProduction::RequestCampObjectLevelupComplete(int objectId,
                                                                                              bool forceFinish) {
  const auto answer = GetProxy<CampProxy>().RequestCampObjectLevelupComplete(objectId, forceFinish);
  return {answer, StartTask(TakeLevelupComplete(answer, objectId))};
}

Task CampProduction::TakeLevelupComplete(Answer<Shared<CampObjectLevelupCompDTO>> answer, int objectId) {
  LoadingViewHold loading = HoldLoadingView();
  co_await AnsweredOrTold(answer);
  if (answer.IsTold()) loading.Release();
  const auto finished = co_await answer;
  if (!finished) co_return;
  const Shared<CampObjectLevelupCompDTO>& completed = *finished;
  // The login's user record gets the new gem numbers before the display does, so a later
  // FundsFromLogin shows the same sum.
  m_room.login->User()->UpdatePulseGem(MakeShared<PulseGemUpdatedVO>(
      PulseGemUpdatedVO{completed->FreePulseGem, completed->PaidPulseGem, completed->MonthlyBilling}));
  // The display takes one sum of free and paid gems: 300 and 120 show as 420. The gold does not
  // change.
  m_room.fundsChanged(m_room.gold(), completed->FreePulseGem + completed->PaidPulseGem);
  ResistLevelUpEvent(WITHDRAWN);
  loading.Release();
  std::string code;
  // The dictionaries are keyed by code, but the answer was asked for by id, so the owned objects
  // are searched for it. Entries without a record are passed over, and the search stops at the
  // first match.
  for (const auto& [owned, possession] : m_room.camp->PossessionObjectDictionary) {
    if (possession && possession->RoomObjectID() == objectId) {
      code = owned;
      break;
    }
  }
  EndLevelup(code, completed->PopItemQuantity, completed->RemainPopItemReceiveSec);
}

// The request takes a copy of the code before it is moved into the task, so the order of these
// lines matters. Without a code the notification is dropped, and the task sets none.
CampAnswer<Shared<CampSetupObjectDTO>> CampProduction::RequestSetCollectObject(
    std::string code, Shared<PushNotificationMasterDTO> notification, int objectId, int maxTime) {
  const auto answer = GetProxy<CampProxy>().RequestSetCampCollectObject(m_room.roomIndex(), objectId, code);
  if (code.empty()) notification = nullptr;
  return {answer, StartTask(TakeSetCollect(answer, std::move(code), std::move(notification), maxTime))};
}

Task CampProduction::TakeSetCollect(Answer<Shared<CampSetupObjectDTO>> answer, std::string code,
                                    Shared<PushNotificationMasterDTO> notification, int maxTime) {
  LoadingViewHold loading = HoldLoadingView();
  co_await AnsweredOrTold(answer);
  if (answer.IsTold()) loading.Release();
  const auto placed = co_await answer;
  if (!placed) co_return;
  if (notification) ResistCampEvent(notification->Code(), maxTime);
  // The server's record replaces whatever was stored under this code, including its timers.
  m_room.camp->SetupObjectDictionary[code] = *placed;
}

CampAnswer<> CampProduction::RequestRemoveCollectObject(std::string code, int objectId) {
  const auto answer = GetProxy<CampProxy>().RequestRemoveCampCollectObject(objectId);
  return {answer, StartTask(TakeRemoveCollect(answer, std::move(code), objectId))};
}

// The notification is withdrawn only when the code leads to a master that names one; the object's
// data goes in any case. After a failed request both stay as they are.
Task CampProduction::TakeRemoveCollect(Answer<> answer, std::string code, int objectId) {
  LoadingViewHold loading = HoldLoadingView();
  co_await AnsweredOrTold(answer);
  if (answer.IsTold()) loading.Release();
  if (!co_await answer) co_return;
  const auto master = m_room.objectMasters().find(code);
  if (!code.empty() && master != m_room.objectMasters().end() && master->second->PushNotificationMaster())
    ResistCampEvent(master->second->PushNotificationMaster()->Code(), WITHDRAWN);
  RemoveSetupObjectData(code, objectId);
}

// Removes the object's timer and its record, then counts again. The count has to come last, or it
// would still include the object.
void CampProduction::RemoveSetupObjectData(const std::string& code, int objectId) {
  if (m_room.dropReceiveTimer) m_room.dropReceiveTimer(objectId);
  m_room.camp->SetupObjectDictionary.erase(code);
  RefreshCollectAllItemStatus();
}

// Gives back a step without running it: the popup or panel that receives it decides when the event
// rewards follow. The step keeps its own copy of the list, so it may run long after the receipt is
// gone.
Action<> CampProduction::EventRewardStep(std::vector<Shared<EventRewardDTO>> eventRewards) {
  return Bind(this, [this, eventRewards] { StartTask(ShowEventRewards(eventRewards)); });
}

// Loads the pictures of the event rewards and then hands the rewards on to be shown. Point
// rewards, with their extra ones, are gathered first and repeated rewards after them, each pack
// once.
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
  // With no picture to load, nothing is shown.
  if (packs.empty()) co_return;
  {
    // The inner block lets go of the loading view as soon as the packs are in, before the rewards
    // open.
    const LoadingViewHold loading = HoldLoadingView();
    co_await RequestPreload(std::move(packs));
  }
  if (m_room.eventRewards) m_room.eventRewards(eventRewards);
}

// The login goes along with the request, and AfterCollect later reads the funds from its user.
// maxTime is the delay until the object's next notification.
CampAnswer<Shared<CampObjectReceiveDTO>> CampProduction::RequestReceiveCollectObject(std::string code, int objectId,
                                                                                     int maxTime) {
  const auto answer = GetProxy<CampProxy>().RequestReceiveCampCollectObject(objectId, m_room.login);
  return {answer, StartTask(TakeReceiveCollect(answer, std::move(code), objectId, maxTime))};
}

Task CampProduction::TakeReceiveCollect(Answer<Shared<CampObjectReceiveDTO>> answer, std::string code, int objectId,
                                        int maxTime) {
  LoadingViewHold loading = HoldLoadingView();
  co_await AnsweredOrTold(answer);
  if (answer.IsTold()) loading.Release();
  const auto received = co_await answer;
  if (!received) co_return;
  const Shared<CampObjectReceiveDTO>& receipt = *received;
  const auto master = m_room.objectMasters().find(code);
  // Collecting starts the wait again, so the notification is set anew with the full time.
  if (!code.empty() && master != m_room.objectMasters().end() && master->second->PushNotificationMaster())
    ResistCampEvent(master->second->PushNotificationMaster()->Code(), maxTime);
  CampObjectReceiveDataDTO data = receipt->ReceiveData();
  // SetCollectItemMenu finds the object's record by this code, so the copy is given the code that
  // the request was made for.
  data.room_object_master_code = code;
  // The loading view is handed over and stays up through the item request that follows. The step
  // refers to locals of this task; that holds because the task waits here until the step has run.
  co_await AfterCollect(std::move(loading).AsCallback(), [&] {
    SetCollectItemMenu({objectId}, {data}, EventRewardsOf(*receipt), receipt->EventTotalPoint(),
                       receipt->EventUsablePoint(), false);
  });
}

// What follows every collect that is shown: fetch the gift items anew, pass them to the room, show
// the funds, lift the loading view and only then run the step. In this order the panel or popup
// does not come up beneath the loading view.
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

// The same request as for a normal collect, but the task that takes it in only brings the funds up
// to date: no list opens, no notification is set, and the object's record is left alone.
CampAnswer<Shared<CampObjectReceiveDTO>> CampProduction::RequestTimeLimitReceiveCollectObject(int objectId) {
  const auto answer = GetProxy<CampProxy>().RequestReceiveCampCollectObject(objectId, m_room.login);
  return {answer, StartTask(TakeTimeLimitReceive(answer))};
}

Task CampProduction::TakeTimeLimitReceive(Answer<Shared<CampObjectReceiveDTO>> answer) {
  LoadingViewHold loading = HoldLoadingView();
  co_await AnsweredOrTold(answer);
  if (answer.IsTold()) loading.Release();
  if (!co_await answer) co_return;
  FundsFromLogin();
}

void CampProduction::RefreshCollectAllItemStatus() {
  // The room may have set no recount, and then this does nothing.
  if (m_room.recountReceiveAll) m_room.recountReceiveAll();
}

// A view event cannot wait for a task, so the work is started here and runs on by itself.
void CampProduction::RequestAllItemReceipt() { StartTask(ReceiveAllItems()); }

// Collects from all objects with one request, sets the next notification for each object that has
// one, and shows the sum. The loading view is held before the request goes out.
Task CampProduction::ReceiveAllItems() {
  LoadingViewHold loading = HoldLoadingView();
  const auto answer = GetProxy<CampProxy>().RequestReceiveCampAllCollectObject(m_room.login);
  co_await AnsweredOrTold(answer);
  if (answer.IsTold()) loading.Release();
  const auto received = co_await answer;
  if (!received) co_return;
  const Shared<CampObjectReceiveAllDTO>& receipt = *received;
  std::vector<int> ids;
  for (const CampObjectReceiveDataDTO& data : receipt->AllReceiveDatas()) {
    // Added before the checks below can skip an object: SetCollectItemMenu pairs ids and data by
    // position, so both lists must keep the same length and order.
    ids.push_back(data.room_object_id);
    const auto master = m_room.objectMasters().find(data.room_object_master_code);
    const auto owned = m_room.camp->PossessionObjectDictionary.find(data.room_object_master_code);
    // No master, no notification or no owned record means that there is nothing to set for this
    // object. It still counts as collected.
    if (master == m_room.objectMasters().end() || !master->second->PushNotificationMaster() ||
        owned == m_room.camp->PossessionObjectDictionary.end())
      continue;
    // The next notice comes when the object is full again.
    const std::string pop =
        fmt::format("PIOLM_{}_{}", master->second->work_category(), owned->second->RoomObjectLevel());
    // The row for the object's level is found by its code: category 3 at level 5 gives PIOLM_3_5.
    // An object that keeps 10 items and makes one every 600 seconds is full after 6000.
    for (const auto& row : master->second->RoomPopItemLevelMasters())
      if (row->Code() == pop)
        ResistCampEvent(master->second->PushNotificationMaster()->Code(), row->KeepNum() * row->PopIntervalSec());
  }
  co_await AfterCollect(std::move(loading).AsCallback(), [&] {
    SetCollectItemMenu(ids, receipt->AllReceiveDatas(), EventRewardsOf(*receipt), receipt->EventTotalPoint(),
                       receipt->EventUsablePoint(), true);
  });
}

// Works in two parts. First it shows the items, summed in the receive-all popup or one by one in
// the sliding panel, once their packs are loaded. Then, without waiting for that, it resets the
// records and present boxes of the objects collected from. The second part runs even when there is
// nothing to show.
void CampProduction::SetCollectItemMenu(const std::vector<int>& objectIds, std::vector<CampObjectReceiveDataDTO> datas,
                                        const std::vector<Shared<EventRewardDTO>>& eventRewards, int eventTotalPoint,
                                        int eventUsablePoint, bool isReceiveAll) {
  // The items of all objects become one list; which object made them no longer matters for showing
  // them.
  std::vector<CampObjectReceiveItemDTO> items;
  for (const CampObjectReceiveDataDTO& data : datas)
    for (const CampObjectReceiveItemDTO& item : data.pop_items) items.push_back(item);
  // Asked for when needed instead of held: the packs take time to load, and the popup or panel may
  // be gone by then. Both are therefore looked up again after loading.
  const auto receiveAll = [this] { return m_room.receiveAll ? m_room.receiveAll() : nullptr; };
  const auto collectItems = [this] { return m_room.collectItems ? m_room.collectItems() : nullptr; };
  if (isReceiveAll && !items.empty() && receiveAll()) {
    // One row for each item, in the order it first came.
    std::vector<std::pair<Shared<ItemMasterDTO>, int>> totals;
    bool presentBox = false;
    for (const CampObjectReceiveItemDTO& item : items) {
      if (!item.ItemMaster) continue;
      // One present box among the items is enough to set the flag for the whole popup.
      presentBox = presentBox || item.is_present_box;
      // Quantities of the same item add up: 2 of X, 1 of Y and 3 of X become 5 of X and 1 of Y.
      // Present boxes and other items of one master share a row.
      const auto same = std::ranges::find_if(totals, [&](const auto& total) { return total.first == item.ItemMaster; });
      if (same == totals.end()) {
        totals.emplace_back(item.ItemMaster, item.quantity);
      } else {
        same->second += item.quantity;
      }
    }
    PackPaths packs;
    for (const auto& [master, quantity] : totals) packs.push_back(master->AssetBundleName());
    // The order is fixed: the event's total points first, the usable ones second.
    const std::array points{eventTotalPoint, eventUsablePoint};
    Preload(packs, Bind(this, [this, receiveAll, totals, presentBox, points, eventRewards] {
              const Ref<CampReceiveAllPopup> popup = receiveAll();
              if (!popup) return;
              popup->SetIsPresentBox(presentBox);
              // The event rewards are handed over as a step and do not start here. The popup is
              // filled before it opens.
              popup->Setup(m_room.icons(), totals, points, EventRewardStep(eventRewards));
              m_room.popups.Open(CampPopup::ReceiveAll);
            }));
  } else if (!isReceiveAll && !items.empty() && collectItems() && m_room.switchState) {
    // The items' icons come from their packs.
    PackPaths packs;
    // Several objects may give the same item, so each pack is asked for once. Items without a
    // master have no icon and no row.
    for (const CampObjectReceiveItemDTO& item : items)
      if (item.ItemMaster && std::ranges::find(packs, item.ItemMaster->AssetBundleName()) == packs.end())
        packs.push_back(item.ItemMaster->AssetBundleName());
    Preload(packs, Bind(this, [this, collectItems, items, eventRewards, eventTotalPoint, eventUsablePoint] {
              const Ref<CampCollectItemMenu> list = collectItems();
              if (!list) return;
              // The panel keeps this step and runs it when it closes, so the event rewards come
              // after the list.
              list->Setup(items, EventRewardStep(eventRewards));
              // The pattern stays at -1 unless at least one event point came in and the info popup
              // exists; then the popup is filled and the pattern is 0.
              int pattern = -1;
              const Ref<CampReceiveInfoPopup> info = m_room.receiveInfo ? m_room.receiveInfo() : nullptr;
              if (eventTotalPoint >= 1 && info) {
                info->Setup(eventTotalPoint, eventUsablePoint);
                pattern = 0;
              }
              // Comes last, when both the rows and the info popup have been filled.
              m_room.switchState(CampMenuType::CAMP_MENU_COLLECT_ITEM_MENU, pattern);
            }));
  }
  // Ids and data belong together by position; the shorter list ends the loop.
  for (size_t i = 0; i < objectIds.size() && i < datas.size(); ++i) {
    const CampObjectReceiveDataDTO& data = datas[i];
    Shared<CampSetupObjectDTO> setup;
    if (const auto found = m_room.camp->SetupObjectDictionary.find(data.room_object_master_code);
        found != m_room.camp->SetupObjectDictionary.end())
      setup = found->second;
    // An object being levelled up produces nothing, so its record and its box are left as they
    // are.
    if (setup && setup->LevelupStatus == 1) continue;
    // Everything waiting has just been collected, so the object starts again from none.
    if (setup) setup->ReceivePopItemQuantity = 0;
    if (const Ref<CampObjectPresentBox> box = m_room.presentBoxOf ? m_room.presentBoxOf(objectIds[i]) : nullptr) {
      // The time until the object is full again is the time for one item times the number it
      // holds: 600 seconds and 10 items give 6000. The fraction is cut off. The base values are
      // read before the box is set up again below.
      if (setup)
        setup->RemainPopItemReceiveSec =
            static_cast<int>(box->BaseRemainPopItemReceiveSec * static_cast<float>(box->BaseReceivePopItemQuantity));
      // The box starts with the server's time to the next item and none waiting. Its collecting
      // mark is cleared, since the answer is in.
      box->Setup(data.remain_pop_item_receive_sec, 0);
      box->SetIsCollecting(false);
    }
    if (setup) m_room.camp->SetupObjectDictionary[data.room_object_master_code] = setup;
  }
  // Counted last, when the quantities above are already back at 0.
  RefreshCollectAllItemStatus();
}

}  // namespace tunora
