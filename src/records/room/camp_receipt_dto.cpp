/*
 * Copies the server's answers to collecting, levelling up and opening the shop into receipts.
 * Nested records pass through OrEmpty first, so an absent part gives default values. Collecting
 * from several objects reuses the constructor for a single yield and then adds to each result
 * which object it came from.
 */
#include "records/room/camp_receipt_dto.h"

#include "records/event/event_reward_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/room/or_empty.h"
#include "server/vo/event_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/room_vo.h"

namespace tunora {

CampObjectReceiveDataDTO::CampObjectReceiveDataDTO(const Shared<CampObjectReceiveDataVO>& vo, IMasterFinder& finder) {
  // Held in a local because a default record made here has no other owner and must outlive the
  // loop below.
  const auto yield = OrEmpty(vo);
  remain_pop_item_receive_sec = yield->remain_pop_item_receive_sec;
  next_pop_item_receive_time = yield->next_pop_item_receive_time;
  for (const auto& item : yield->pop_items) {
    const std::string& code = item->item_master_code;
    // The item appears twice on purpose: as its master row, and as a reward built from the master
    // name, the code and the same quantity.
    pop_items.push_back({code, item->quantity, item->is_present_box, finder.FindMaster<ItemMasterDTO>(code),
                         MakeShared<RewardDTO>(RewardVO{ItemMasterDTO::MASTER_NAME, code, item->quantity}, finder)});
  }
}

CampEventReceipt::CampEventReceipt(const Shared<CampObjectEventReceiveDataVO>& points,
                                   const Shared<EventRewardVO>& rewards, IMasterFinder& finder)
    : m_points(*OrEmpty(points)), m_eventRewards(MakeShared<EventRewardDTO>(OrEmpty(rewards), finder)) {}

CampObjectReceiveAllDTO::CampObjectReceiveAllDTO(const Shared<CampObjectReceiveAllVO>& vo, IMasterFinder& finder)
    : CampEventReceipt(vo->event_data, vo->point_event, finder) {
  for (const auto& entry : vo->collect_items) {
    // The yield's constructor leaves the ID at -1 and the code empty, so both are filled in here.
    // The reference is used only before the next emplace_back, which may move the elements.
    CampObjectReceiveDataDTO& object = m_objects.emplace_back(entry->items, finder);
    object.room_object_id = entry->room_object_id;
    object.room_object_master_code = entry->room_object_master_code;
  }
}

std::vector<std::string> CampObjectReceiveAllDTO::AllCollectObjectMasterCodes() const {
  std::vector<std::string> codes;
  // One code per collected object, in the order of the answer; two objects of the same kind give
  // the same code twice.
  for (const auto& object : m_objects) codes.push_back(object.room_object_master_code);
  return codes;
}

CampObjectLevelupCompDTO::CampObjectLevelupCompDTO(const CampObjectLevelupCompVO& vo) {
  const auto gems = OrEmpty(vo.pulse_gem_detail);
  const auto object = OrEmpty(vo.room_object);
  FreePulseGem = gems->free_pulse_gem;
  PaidPulseGem = gems->paid_pulse_gem;
  MonthlyBilling = gems->monthly_billing;
  PopItemQuantity = object->pop_item_quantity;
  RemainPopItemReceiveSec = object->remain_pop_item_receive_sec;
}

// The stored pattern is set even when the answer has no shop items, so the list getters can
// dereference it unchecked.
CampShopContentsDTO::CampShopContentsDTO(const CampShopContentsVO& vo) : m_vo(OrEmpty(vo.shop_items)) {}

}  // namespace tunora
