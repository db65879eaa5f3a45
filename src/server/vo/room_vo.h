/*
 * Describes rooms as a tree of plain records joined by Shared and Array. CampVO is the root: it
 * holds the status, the owned objects, the objects set up and the characters, and each of its
 * CampParamVO entries leads through CampDataVO to the background, pedestal, areas and objects of
 * one layout. Other records carry shop purchases, level-ups, item collection, nice history and
 * captures. Room objects are named by room_object_master_code and rooms by room_index. Ownership
 * and layout are separate branches, and nothing here keeps them in step.
 */
#pragma once

#include "engine/core/record.h"

// Rooms, their layouts, objects and visits.

namespace tunora {

// Used here only inside Shared, so the bare names are enough. Code that reaches into one needs its
// full definition, such as reward_vo.h for RewardVO.
struct EventRewardVO;
struct FriendVO;
struct RewardVO;
struct UserParamVO;

// Declared ahead because records refer to others defined further down, as CampVO does to
// CampStatusVO.
struct CampCharacterGetVO;
struct CampCharacterSetVO;
struct CampDataVO;
struct CampIsNicedRewardVO;
struct CampNiceCountVO;
struct CampNiceListVO;
struct CampObjectEventReceiveDataVO;
struct CampObjectReceiveAllDataVO;
struct CampObjectReceiveDataVO;
struct CampObjectReceiveItemVO;
struct CampParamVO;
struct CampPossessionObjectVO;
struct CampSetAreaVO;
struct CampSetBGVO;
struct CampSetObjectVO;
struct CampSetPedestalVO;
struct CampSetWallVO;
struct CampSetupObjectVO;
struct CampShopContentVO;
struct CampShopPatternVO;
struct CampStatusVO;

struct CampVO {
  Shared<CampStatusVO> room_status;
  Array<Shared<CampParamVO>> rooms;
  Array<Shared<CampPossessionObjectVO>> room_objects;
  Array<Shared<CampSetupObjectVO>> setup_room_objects;
  Shared<FriendVO> user;
  Array<Shared<CampCharacterGetVO>> room_characters;
  int is_new_shop_item = 0;
  int room_index = 0;
  int total_get_nice_count = 0;
  // CampStatusVO has a field of the same name, reached through room_status. They are two stored
  // values, so changing one leaves the other as it was.
  int nocheck_get_nice_count = 0;
  RECORD_FIELDS(room_status, rooms, room_objects, setup_room_objects, user, room_characters, is_new_shop_item,
                room_index, total_get_nice_count, nocheck_get_nice_count)
};

struct CampStatusVO {
  int room_disclosure_range = 0;
  int total_visited_count = 0;
  int weekly_visited_count = 0;
  int monthly_visited_count = 0;
  int nocheck_get_nice_count = 0;
  RECORD_FIELDS(room_disclosure_range, total_visited_count, weekly_visited_count, monthly_visited_count,
                nocheck_get_nice_count)
};

struct CampParamVO {
  // Index and order are independent: a room with index 3 can have order 1. Moving a room in the
  // order therefore need not touch the index by which other records name it.
  int room_index = 0;
  int room_order = 0;
  std::string name;
  bool is_main = false;
  bool is_lock = false;
  Shared<CampDataVO> room_data;
  int public_status = 0;
  int64_t last_updated_at = 0;
  // Held directly in the room entry, so copying a CampParamVO copies this whole string too.
  std::string capture_data;
  RECORD_FIELDS(room_index, room_order, name, is_main, is_lock, room_data, public_status, last_updated_at, capture_data)
};

// Background and pedestal have one slot each, while areas and objects are lists, so a layout
// cannot hold two backgrounds.
struct CampDataVO {
  Shared<CampSetBGVO> set_bg;
  Shared<CampSetPedestalVO> set_pedestal;
  Array<Shared<CampSetAreaVO>> set_areas;
  Array<Shared<CampSetObjectVO>> set_objects;
  bool reverse = false;
  RECORD_FIELDS(set_bg, set_pedestal, set_areas, set_objects, reverse)
};

// Has the same single field as the pedestal and wall records, but each is a type of its own, so a
// background cannot be put into a pedestal slot.
struct CampSetBGVO {
  std::string room_object_master_code;
  RECORD_FIELDS(room_object_master_code)
};

struct CampSetPedestalVO {
  std::string room_object_master_code;
  RECORD_FIELDS(room_object_master_code)
};

struct CampSetAreaVO {
  std::string room_object_master_code;
  int x = 0;
  int y = 0;
  int type = 0;
  // A wall hangs on its area and not on the room, so taking an area out of set_areas takes its
  // wall out of the layout too.
  Shared<CampSetWallVO> set_wall;
  RECORD_FIELDS(room_object_master_code, x, y, type, set_wall)
};

struct CampSetWallVO {
  std::string room_object_master_code;
  RECORD_FIELDS(room_object_master_code)
};

struct CampSetObjectVO {
  std::string room_object_master_code;
  int x = 0;
  int y = 0;
  int rotate_state = 0;
  // CampPossessionObjectVO stores a level as well, and the two are not linked.
  int level = 0;
  RECORD_FIELDS(room_object_master_code, x, y, rotate_state, level)
};

struct CampPossessionObjectVO {
  std::string room_object_master_code;
  int level = 0;
  // The three quantities are stored, not computed. With 2 purchased and 3 from rewards, quantity
  // is 5 only if whoever fills the record sets it so.
  int quantity = 0;
  int purchase_quantity = 0;
  int reward_quantity = 0;
  // Strings, unlike the int quantities above, so an entry has to be converted before it is
  // compared with them.
  Array<std::string> use_quantity_all;
  int id = 0;
  int last_gain_at = 0;
  RECORD_FIELDS(room_object_master_code, level, quantity, purchase_quantity, reward_quantity, use_quantity_all, id,
                last_gain_at)
};

// Holds the pop item and level-up state of an object but no x or y. The position is in
// CampSetObjectVO, which in turn has no object id.
struct CampSetupObjectVO {
  std::string room_object_master_code;
  int room_object_id = 0;
  int room_index = 0;
  int level_up_status = 0;
  int receive_pop_item_quantity = 0;
  // The wait is given in two forms. A remaining count goes stale as time passes: 30 seconds, read
  // ten seconds later, stands for 20. The time value in next_pop_item_receive_time does not shift
  // in this way.
  int remain_pop_item_receive_sec = 0;
  int64_t next_pop_item_receive_time = 0;
  int remain_level_up_sec = 0;
  RECORD_FIELDS(room_object_master_code, room_object_id, room_index, level_up_status, receive_pop_item_quantity,
                remain_pop_item_receive_sec, next_pop_item_receive_time, remain_level_up_sec)
};

struct CampCharactersGetVO {
  Array<Shared<CampCharacterGetVO>> room_characters;
  RECORD_FIELDS(room_characters)
};

struct CampCharacterGetVO {
  int room_index = 0;
  std::string character_master_code;
  std::string costume_master_code;
  Array<std::string> voice_master_codes;
  RECORD_FIELDS(room_index, character_master_code, costume_master_code, voice_master_codes)
};

// Covers a single room, since room_index stands once on the outer record and the entries have
// none. In CampCharactersGetVO each entry has its own room_index, so one list can span several
// rooms.
struct CampCharactersSetVO {
  Array<Shared<CampCharacterSetVO>> room_characters;
  int room_index = 0;
  RECORD_FIELDS(room_characters, room_index)
};

struct CampCharacterSetVO {
  std::string character_master_code;
  std::string costume_master_code;
  RECORD_FIELDS(character_master_code, costume_master_code)
};

struct CampShopBuyVO {
  Shared<CampPossessionObjectVO> room_object;
  Shared<UserParamVO> user;
  RECORD_FIELDS(room_object, user)
};

struct CampShopContentsVO {
  Shared<CampShopPatternVO> shop_items;
  RECORD_FIELDS(shop_items)
};

// The three lists use the same entry type, and a code may appear in more than one of them as
// separate entries.
struct CampShopPatternVO {
  Array<Shared<CampShopContentVO>> list;
  Array<Shared<CampShopContentVO>> recommend;
  Array<Shared<CampShopContentVO>> favorite;
  RECORD_FIELDS(list, recommend, favorite)
};

struct CampShopContentVO {
  std::string code;
  int quantity = 0;
  int purchase_quantity = 0;
  int recommend_index = 0;
  RECORD_FIELDS(code, quantity, purchase_quantity, recommend_index)
};

// The sold object is one level further in: room_object is a CampShopBuyVO, which has a room_object
// and a user of its own.
struct CampObjectSellVO {
  Shared<UserParamVO> user;
  Shared<CampShopBuyVO> room_object;
  RECORD_FIELDS(user, room_object)
};

struct CampObjectLevelupVO {
  int remain_level_up_sec = 0;
  int gold = 0;
  int free_pulse_gem = 0;
  int paid_pulse_gem = 0;
  RECORD_FIELDS(remain_level_up_sec, gold, free_pulse_gem, paid_pulse_gem)
};

// The two parts are nested types, named outside as CampObjectLevelupCompVO::PulseGemDetail and
// CampObjectLevelupCompVO::ObjectData. Each has its own field list, because the outer list names
// only the two Shared members.
struct CampObjectLevelupCompVO {
  struct PulseGemDetail {
    int free_pulse_gem = 0;
    int paid_pulse_gem = 0;
    int monthly_billing = 0;
    RECORD_FIELDS(free_pulse_gem, paid_pulse_gem, monthly_billing)
  };

  struct ObjectData {
    int pop_item_quantity = 0;
    int remain_pop_item_receive_sec = 0;
    RECORD_FIELDS(pop_item_quantity, remain_pop_item_receive_sec)
  };

  Shared<PulseGemDetail> pulse_gem_detail;
  Shared<ObjectData> room_object;
  RECORD_FIELDS(pulse_gem_detail, room_object)
};

// The result for one object does not say which object it was, so the caller has to keep track of
// that itself.
struct CampObjectReceiveVO {
  Shared<CampObjectReceiveDataVO> items;
  Shared<UserParamVO> user;
  Shared<CampObjectEventReceiveDataVO> event_data;
  Shared<EventRewardVO> point_event;
  RECORD_FIELDS(items, user, event_data, point_event)
};

// The user, event_data and point_event members stand once for the whole batch: collecting from
// three objects can give three collect_items but still one user.
struct CampObjectReceiveAllVO {
  Array<Shared<CampObjectReceiveAllDataVO>> collect_items;
  Shared<UserParamVO> user;
  Shared<CampObjectEventReceiveDataVO> event_data;
  Shared<EventRewardVO> point_event;
  RECORD_FIELDS(collect_items, user, event_data, point_event)
};

// Adds the object's id and code around the same CampObjectReceiveDataVO that a single collection
// uses, so each result can be matched to its object.
struct CampObjectReceiveAllDataVO {
  int room_object_id = 0;
  std::string room_object_master_code;
  Shared<CampObjectReceiveDataVO> items;
  RECORD_FIELDS(room_object_id, room_object_master_code, items)
};

struct CampObjectReceiveDataVO {
  Array<Shared<CampObjectReceiveItemVO>> pop_items;
  int remain_pop_item_receive_sec = 0;
  int64_t next_pop_item_receive_time = 0;
  RECORD_FIELDS(pop_items, remain_pop_item_receive_sec, next_pop_item_receive_time)
};

struct CampObjectReceiveItemVO {
  std::string item_master_code;
  int quantity = 0;
  bool is_present_box = false;
  RECORD_FIELDS(item_master_code, quantity, is_present_box)
};

struct CampObjectEventReceiveDataVO {
  int point = 0;
  int usable_point = 0;
  RECORD_FIELDS(point, usable_point)
};

struct CampNiceHistoryVO {
  Array<Shared<CampNiceListVO>> list;
  Shared<CampNiceCountVO> nice_counts;
  Array<Shared<CampIsNicedRewardVO>> rewards;
  Shared<UserParamVO> user;
  RECORD_FIELDS(list, nice_counts, rewards, user)
};

struct CampNiceListVO {
  std::string name;
  std::string comment;
  std::string display_code;
  int room_disclosure_range = 0;
  std::string main_card_master_code;
  Array<std::string> decoration_master_codes;
  bool is_awake = false;
  int limit_break = 0;
  int status = 0;
  int64_t actioned_at = 0;
  int room_index = 0;
  bool is_new = false;
  std::string room_name;
  bool done_nice = false;
  RECORD_FIELDS(name, comment, display_code, room_disclosure_range, main_card_master_code, decoration_master_codes,
                is_awake, limit_break, status, actioned_at, room_index, is_new, room_name, done_nice)
};

// The four counts are stored side by side and not derived from one another, so raising today does
// not move weekly, monthly or total.
struct CampNiceCountVO {
  int today = 0;
  int weekly = 0;
  int monthly = 0;
  int total = 0;
  int limit_per_day = 0;
  RECORD_FIELDS(today, weekly, monthly, total, limit_per_day)
};

// Repeats the three RewardVO fields instead of deriving from it. It cannot be passed where a
// RewardVO is expected, and a field added there will not appear here.
struct CampIsNicedRewardVO {
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  int nice_count = 0;
  RECORD_FIELDS(gain_category, gain_master_code, gain_quantity, nice_count)
};

struct CampNiceRewardVO {
  Shared<RewardVO> reward;
  Shared<UserParamVO> user;
  int remain_count = 0;
  RECORD_FIELDS(reward, user, remain_count)
};

// Both GetAllCaptureVO and ReqAllCaptureVO use this entry, so a field added for one shows up in
// the other as well.
struct CampCaptureVO {
  int room_index = 0;
  std::string display_code;
  std::string capture_data;
  RECORD_FIELDS(room_index, display_code, capture_data)
};

struct GetAllCaptureVO {
  Array<Shared<CampCaptureVO>> room_captures;
  RECORD_FIELDS(room_captures)
};

struct ReqAllCaptureVO {
  Array<Shared<CampCaptureVO>> targets;
  RECORD_FIELDS(targets)
};

struct CampErrorVO {
  std::string error;
  RECORD_FIELDS(error)
};

}  // namespace tunora
