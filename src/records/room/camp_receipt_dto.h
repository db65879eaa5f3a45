/*
 * Holds the results of room actions for reading after the server has answered. CampEventReceipt
 * carries the event part shared by both kinds of collection: one wraps a single yield, the other a
 * list of them. The level-up result copies plain numbers, while the shop contents keep the
 * server's record and return references into it.
 */
#pragma once

#include "server/master/master_finder.h"
#include "server/vo/room_vo.h"

namespace tunora {

struct EventRewardVO;
class EventRewardDTO;
class ItemMasterDTO;
class RewardDTO;

// One stack of a yielded item. ItemMaster and Reward are both looked up from item_master_code when
// the yield is built.
struct CampObjectReceiveItemDTO {
  std::string item_master_code;
  int quantity = 0;
  // Copied from the answer but not passed on to Reward, which knows just the item and its
  // quantity.
  bool is_present_box = false;
  Shared<ItemMasterDTO> ItemMaster;
  Shared<RewardDTO> Reward;
};

/// What one object has yielded. It is named only when several were collected at once.
struct CampObjectReceiveDataDTO {
  CampObjectReceiveDataDTO(const Shared<CampObjectReceiveDataVO>& vo, IMasterFinder& finder);

  // Stays -1 after a single collection; CampObjectReceiveAllDTO sets it for each of its entries.
  int room_object_id = -1;
  std::string room_object_master_code;
  std::vector<CampObjectReceiveItemDTO> pop_items;
  // This and the next field have no default here; the constructor assigns both, with those of an
  // empty record when the answer has no yield.
  int remain_pop_item_receive_sec;
  int64_t next_pop_item_receive_time;
};

/// The player's event points after a collection, and what they have brought.
class CampEventReceipt {
 public:
  int EventTotalPoint() const { return m_points.point; }
  int EventUsablePoint() const { return m_points.usable_point; }
  const Shared<EventRewardDTO>& EventRewards() const { return m_eventRewards; }

 protected:
  // Protected, so that event points are read through one of the two collection results.
  CampEventReceipt(const Shared<CampObjectEventReceiveDataVO>& points, const Shared<EventRewardVO>& rewards,
                   IMasterFinder& finder);

 private:
  // Held by value, so the getters need no null check and later changes to the server's record do
  // not show.
  CampObjectEventReceiveDataVO m_points;
  Shared<EventRewardDTO> m_eventRewards;
};

// The result of collecting from one object. The answer does not pass an ID or code into the yield,
// so ReceiveData leaves the object unnamed and the caller must know which one it asked for.
class CampObjectReceiveDTO : public CampEventReceipt {
 public:
  CampObjectReceiveDTO(const Shared<CampObjectReceiveVO>& vo, IMasterFinder& finder)
      : CampEventReceipt(vo->event_data, vo->point_event, finder), m_items(vo->items, finder) {}

  const CampObjectReceiveDataDTO& ReceiveData() const { return m_items; }
  const std::vector<CampObjectReceiveItemDTO>& PopItems() const { return m_items.pop_items; }
  int64_t NextPopItemReceiveTime() const { return m_items.next_pop_item_receive_time; }

 private:
  CampObjectReceiveDataDTO m_items;
};

class CampObjectReceiveAllDTO : public CampEventReceipt {
 public:
  CampObjectReceiveAllDTO(const Shared<CampObjectReceiveAllVO>& vo, IMasterFinder& finder);

  // In the same order as AllCollectObjectMasterCodes, so equal indexes mean the same object.
  const std::vector<CampObjectReceiveDataDTO>& AllReceiveDatas() const { return m_objects; }
  std::vector<std::string> AllCollectObjectMasterCodes() const;

 private:
  std::vector<CampObjectReceiveDataDTO> m_objects;
};

/// The player's gems and the object's items after a level-up.
struct CampObjectLevelupCompDTO {
  // Gems and object come from separate nested records; if one is absent, its fields are those of a
  // default record and the other's are still filled.
  explicit CampObjectLevelupCompDTO(const CampObjectLevelupCompVO& vo);

  int FreePulseGem;
  int PaidPulseGem;
  int MonthlyBilling;
  int PopItemQuantity;
  int RemainPopItemReceiveSec;
};

/// The three lists of the room shop.
class CampShopContentsDTO {
 public:
  explicit CampShopContentsDTO(const CampShopContentsVO& vo);

  // The references point into m_vo and last no longer than the record it shares.
  const std::vector<Shared<CampShopContentVO>>& GetListContents() const { return m_vo->list; }
  const std::vector<Shared<CampShopContentVO>>& GetRecommendContents() const { return m_vo->recommend; }
  const std::vector<Shared<CampShopContentVO>>& GetFavoriteContents() const { return m_vo->favorite; }

 private:
  Shared<CampShopPatternVO> m_vo;
};

}  // namespace tunora
