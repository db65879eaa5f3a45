// Collecting what the room's objects have made, and showing it.

#include "proxies/item/item_proxy.h"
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
#include "records/system/push_notification_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "screens/room/camp_canvas_manager.h"
#include "screens/room/camp_collect_item_menu.h"
#include "screens/room/camp_event.h"
#include "screens/room/camp_main_menu.h"
#include "screens/room/camp_manager.h"
#include "screens/room/camp_object.h"
#include "screens/room/camp_object_data.h"
#include "screens/room/camp_object_manager.h"
#include "screens/room/camp_object_present_box.h"
#include "screens/room/camp_receive_all_popup.h"
#include "screens/room/camp_receive_info_popup.h"
#include "screens/room/pop_up_manager.h"

namespace tunora {
namespace {

// Turns the receipt's single, optional reward into a list, so the steps after it loop over nothing
// instead of testing for null.
std::vector<Shared<EventRewardDTO>> EventRewardsOf(const CampEventReceipt& receipt) {
  if (!receipt.EventRewards()) return {};
  return {receipt.EventRewards()};
}

// Each pack is listed once, in the order it first came. A missing reward or one without an asset
// name adds nothing.
void AddRewardPack(PackPaths& packs, const Shared<RewardDTO>& reward) {
  if (reward && !reward->AssetName().empty() && std::ranges::find(packs, reward->AssetName()) == packs.end())
    packs.push_back(reward->AssetName());
}

}  // namespace

// Only builds the step; nothing loads until the popup that receives it runs it. The rewards are
// copied into the callback, because the receipt they came from may be gone by then.
Action<> CampManager::EventRewardStep(std::vector<Shared<EventRewardDTO>> eventRewards) {
  return Bind(this, [this, eventRewards] {
    PackPaths packs;
    for (const Shared<EventRewardDTO>& reward : eventRewards) {
      for (const auto& master : reward->EventPointRewardMasters()) {
        AddRewardPack(packs, master->Reward());
        AddRewardPack(packs, master->ExReward());
      }
    }
    for (const Shared<EventRewardDTO>& reward : eventRewards)
      for (const auto& repeat : reward->RepeatRewards()) AddRewardPack(packs, repeat);
    // Without a pack to load the step ends here: no loading view is held and no dialog opens.
    if (packs.empty()) return;
    Action<> loaded = HoldLoadingView().AsCallback();
    Preload(packs, Bind(this, [this, eventRewards, loaded] {
              loaded();
              if (m_PopupManager) m_PopupManager->EventRewardDialogOpen(eventRewards);
            }));
  });
}

void CampManager::RequestReceiveCollectObject(const std::string& code, int objectId, int maxTime,
                                              Action<Shared<CampObjectReceiveDTO>> success, Action<> failure) {
  StartTask(ReceiveCollectObject(code, objectId, maxTime, std::move(success), std::move(failure)));
}

// The code is taken by value because a coroutine keeps its by-value parameters in its own frame.
// The caller's string may be gone after the first wait, and the code is still needed then.
Task CampManager::ReceiveCollectObject(std::string code, int objectId, int maxTime,
                                       Action<Shared<CampObjectReceiveDTO>> success, Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto received =
      co_await GetCampProxy().RequestReceiveCampCollectObject(objectId, m_loginDTO, AfterLoading(loaded, failure));
  // An empty result means the request failed; the failure callback was already handed to it, so
  // the task just ends.
  if (!received) co_return;
  const Shared<CampObjectReceiveDTO>& answer = *received;
  // The notice is scheduled with the caller's time, and only for a known object that has a
  // notification master.
  const auto master = m_CampObjectDictionary.find(code);
  if (!code.empty() && master != m_CampObjectDictionary.end() && master->second->PushNotificationMaster())
    ResistCampEvent(master->second->PushNotificationMaster()->Code(), maxTime);
  // A copy is changed, not the answer. The caller's code is put in because SetCollectItemMenu
  // finds the object's setup entry by that code.
  CampObjectReceiveDataDTO data = answer->ReceiveData();
  data.room_object_master_code = code;
  const auto gifts =
      co_await RootProxy()->GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::CHARACTER_RANK_UP_ITEM);
  if (!gifts) co_return;
  // The held items are replaced only once the new list has arrived, so a failed request keeps the
  // former ones.
  m_ItemDTOs = (*gifts)->Items();
  UpdateFundInfomation(m_loginDTO->User()->Gold(), m_loginDTO->User()->PulseGemNum());
  loaded();
  // The id and the data are lists of one, matched by position. The view is released just before,
  // so the popup's own loading starts afresh.
  SetCollectItemMenu({objectId}, {data}, EventRewardsOf(*answer), answer->EventTotalPoint(), answer->EventUsablePoint(),
                     false);
  if (success) success(answer);
}

// Takes the code only to match the ordinary receipt's signature; the request goes by the object's
// id.
void CampManager::RequestTimeLimitReceiveCollectObject(const std::string& /*code*/, int objectId,
                                                       Action<Shared<CampObjectReceiveDTO>> success, Action<> failure) {
  StartTask(TimeLimitReceiveCollectObject(objectId, std::move(success), std::move(failure)));
}

// Sends the same request as the ordinary receipt but opens no popup, schedules no notice and
// leaves the box alone. The caller shows the result itself through the success callback.
Task CampManager::TimeLimitReceiveCollectObject(int objectId, Action<Shared<CampObjectReceiveDTO>> success,
                                                Action<> failure) {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto received =
      co_await GetCampProxy().RequestReceiveCampCollectObject(objectId, m_loginDTO, AfterLoading(loaded, failure));
  if (!received) co_return;
  UpdateFundInfomation(m_loginDTO->User()->Gold(), m_loginDTO->User()->PulseGemNum());
  loaded();
  if (success) success(*received);
}

void CampManager::BindWorkEvents() {
  AddViewEventHandler(CampEvent::UpdateCollectAllItemStatus,
                      [this](const Ref<BaseView>&) { RefreshCollectAllItemStatus(); });
  AddViewEventHandler(CampEvent::CollectAllItems, [this](const Ref<BaseView>&) { RequestAllItemReceipt(); });
}

// Does nothing while the canvas or its main menu is absent, so the event may come at any time.
void CampManager::RefreshCollectAllItemStatus() {
  if (m_CampCanvasManager && m_CampCanvasManager->MainMenu())
    m_CampCanvasManager->MainMenu()->SetAllItemReceiveButton();
}

void CampManager::RequestAllItemReceipt() { StartTask(ReceiveAllItems()); }

Task CampManager::ReceiveAllItems() {
  const Action<> loaded = HoldLoadingView().AsCallback();
  const auto received = co_await GetCampProxy().RequestReceiveCampAllCollectObject(m_loginDTO, loaded);
  if (!received) co_return;
  const Shared<CampObjectReceiveAllDTO>& answer = *received;
  std::vector<int> ids;
  for (const CampObjectReceiveDataDTO& data : answer->AllReceiveDatas()) {
    // The id is added before any row is skipped, so the ids keep the same positions as the
    // answer's data. SetCollectItemMenu pairs the two by index.
    ids.push_back(data.room_object_id);
    const auto master = m_CampObjectDictionary.find(data.room_object_master_code);
    const auto owned = StaticCampDTO->PossessionObjectDictionary.find(data.room_object_master_code);
    if (master == m_CampObjectDictionary.end() || !master->second->PushNotificationMaster() ||
        owned == StaticCampDTO->PossessionObjectDictionary.end())
      continue;
    // The next notice comes when the object is full again.
    const std::string pop =
        fmt::format("PIOLM_{}_{}", master->second->work_category(), owned->second->RoomObjectLevel());
    // A work category that prints as 2 at level 5 looks for PIOLM_2_5. If that row keeps 10 items
    // at 60 seconds each, the notice is set for 600 seconds. Without a matching row no notice is
    // set.
    for (const auto& row : master->second->RoomPopItemLevelMasters())
      if (row->Code() == pop)
        ResistCampEvent(master->second->PushNotificationMaster()->Code(), row->KeepNum() * row->PopIntervalSec());
  }
  const auto gifts =
      co_await RootProxy()->GetProxy<ItemProxy>().RequestItems(ItemMasterDTO::Categories::CHARACTER_RANK_UP_ITEM);
  if (!gifts) co_return;
  m_ItemDTOs = (*gifts)->Items();
  UpdateFundInfomation(m_loginDTO->User()->Gold(), m_loginDTO->User()->PulseGemNum());
  loaded();
  SetCollectItemMenu(ids, answer->AllReceiveDatas(), EventRewardsOf(*answer), answer->EventTotalPoint(),
                     answer->EventUsablePoint(), true);
}

// Does two separate jobs: it shows what was received, then resets the objects it came from. The
// second runs even when there are no items or no popup, and it does not wait for the packs to
// load. Ids and data must be in the same order.
void CampManager::SetCollectItemMenu(const std::vector<int>& objectIds, std::vector<CampObjectReceiveDataDTO> datas,
                                     const std::vector<Shared<EventRewardDTO>>& eventRewards, int eventTotalPoint,
                                     int eventUsablePoint, bool isReceiveAll) {
  std::vector<CampObjectReceiveItemDTO> items;
  for (const CampObjectReceiveDataDTO& data : datas)
    for (const CampObjectReceiveItemDTO& item : data.pop_items) items.push_back(item);
  const Ref<tunora::PopUpManager> popups = m_PopupManager;
  if (isReceiveAll && !items.empty() && popups && popups->ReceiveAllPopup()) {
    // One row for each item, in the order it first came.
    std::vector<std::pair<Shared<ItemMasterDTO>, int>> totals;
    // One item from a present box is enough to set this for the whole popup.
    bool presentBox = false;
    for (const CampObjectReceiveItemDTO& item : items) {
      if (!item.ItemMaster) continue;
      presentBox = presentBox || item.is_present_box;
      // Items are matched by their master. Receiving 2 of A, 1 of B and 3 of A gives the rows A 5
      // and B 1.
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
    // The popup is fetched again once the packs have loaded, since it may have gone meanwhile. The
    // totals travel in the callback because this call has ended by then.
    Preload(packs, Bind(this, [this, popups, totals, presentBox, points, eventRewards] {
              const Ref<CampReceiveAllPopup> popup = popups->ReceiveAllPopup();
              if (!popup) return;
              popup->SetIsPresentBox(presentBox);
              popup->Setup(IconBuilder(), totals, points, EventRewardStep(eventRewards));
              popups->Open(CampPopup::ReceiveAll);
            }));
  } else if (!isReceiveAll && !items.empty() && popups && popups->CollectItemMenu() && m_CampCanvasManager &&
             m_CampCanvasManager->MainMenu()) {
    // The items' icons come from their packs.
    PackPaths packs;
    // Items that share a pack load it once. An item without a master adds no pack but still goes
    // to the menu.
    for (const CampObjectReceiveItemDTO& item : items)
      if (item.ItemMaster && std::ranges::find(packs, item.ItemMaster->AssetBundleName()) == packs.end())
        packs.push_back(item.ItemMaster->AssetBundleName());
    Preload(packs, Bind(this, [this, popups, items, eventRewards, eventTotalPoint, eventUsablePoint] {
              if (!popups->CollectItemMenu() || !m_CampCanvasManager->MainMenu()) return;
              popups->CollectItemMenu()->Setup(items, EventRewardStep(eventRewards));
              // Stays -1, the state's default, unless there is at least 1 event point and a popup
              // to show it. With 0 points the pattern is -1, with 30 it is 0.
              int pattern = -1;
              if (eventTotalPoint >= 1 && popups->CampReceiveInfoPopUp()) {
                popups->CampReceiveInfoPopUp()->Setup(eventTotalPoint, eventUsablePoint);
                pattern = 0;
              }
              // The switch comes last, after both popups have been filled, so neither opens with
              // old contents.
              m_CampCanvasManager->MainMenu()->SwitchCampMenuState(
                  CampMainMenu::CampMenuType::CAMP_MENU_COLLECT_ITEM_MENU, pattern);
            }));
  }
  // Stops at the shorter list, so an id without data is left out.
  for (size_t i = 0; i < objectIds.size() && i < datas.size(); ++i) {
    const CampObjectReceiveDataDTO& data = datas[i];
    Shared<CampSetupObjectDTO> setup;
    if (const auto found = StaticCampDTO->SetupObjectDictionary.find(data.room_object_master_code);
        found != StaticCampDTO->SetupObjectDictionary.end())
      setup = found->second;
    // An object with this status keeps its stored quantity, and its box is not touched.
    if (setup && setup->LevelupStatus == 1) continue;
    if (setup) setup->ReceivePopItemQuantity = 0;
    for (const Ref<CampObject>& object : m_CampObjectManager->GetAllCampObject(false)) {
      if (!object || !object->ObjectData() || object->ObjectData()->roomObjectID != objectIds[i]) continue;
      // Ids are compared until the first match, and the search ends there whether or not that
      // object has a box.
      const Ref<CampObjectPresentBox>& box = object->ObjectPresentBox();
      if (!box) break;
      if (setup)
        setup->RemainPopItemReceiveSec =
            static_cast<int>(box->BaseRemainPopItemReceiveSec * static_cast<float>(box->BaseReceivePopItemQuantity));
      // The box restarts from the remaining time in the answer, not from the full time stored
      // above.
      box->Setup(data.remain_pop_item_receive_sec, 0);
      box->SetIsCollecting(false);
      break;
    }
    // The entry goes back under the key it was found by; an unknown code adds no entry.
    if (setup) StaticCampDTO->SetupObjectDictionary[data.room_object_master_code] = setup;
  }
  // Comes after the loop so that the receive-all button is worked out from the quantities just set
  // to 0.
  RefreshCollectAllItemStatus();
}

}  // namespace tunora
