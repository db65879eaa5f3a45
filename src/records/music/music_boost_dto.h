#pragma once

#include "engine/format/date_time.h"
#include "server/master/master_finder.h"
#include "server/vo/item_vo.h"
#include "server/vo/music_vo.h"

namespace tunora {

class ItemMasterDTO;

/// A way to pay more for a play and gain more from it.
class MusicBoostDTO {
 public:
  explicit MusicBoostDTO(Shared<MusicBoostVO> vo);

  int ResourceBoostQuantity() const { return m_vo->resource_boost_quantity; }
  int EventMedalDropQuantityBonus() const { return m_vo->event_medal_drop_quantity_bonus; }
  int EventPointBonus() const { return m_vo->event_point_bonus; }
  int EventItemDropQuantityBonus() const { return m_vo->event_item_drop_quantity_bonus; }
  int OtherDropQuantityBonus() const { return m_vo->other_drop_quantity_bonus; }
  const std::string& Description1() const { return m_vo->description1; }
  const std::string& Description2() const { return m_vo->description2; }
  /// When the boost ends; to be shown only if IsPeriod.
  const DateTime& PreiodTime() const { return m_periodTime; }
  bool IsPeriod() const { return m_vo->is_period_end_display > 0; }
  const std::string& ItemMasterCode() const { return m_vo->item_master_code; }

 private:
  Shared<MusicBoostVO> m_vo;
  DateTime m_periodTime;
};

/// A boost that is paid with an item, and what the player holds of that item.
class MusicBoostItemDTO {
 public:
  MusicBoostItemDTO(Shared<MusicBoostVO> boost, Shared<ItemBoostVO> holding, IMasterFinder& finder);

  const Shared<MusicBoostDTO>& MusicBoost() const { return m_musicBoost; }
  const Shared<ItemMasterDTO>& ItemMaster() const { return m_itemMaster; }
  const std::string& ItemMasterCode() const { return m_vo->item_master_code; }
  int Quantity() const { return m_vo->quantity; }
  int RemainCount() const { return m_vo->remain_count; }
  bool IsLimit() const { return m_vo->is_limit; }
  bool CanPlay() const { return Quantity() >= 1 && (!IsLimit() || RemainCount() > 0); }

 private:
  Shared<ItemBoostVO> m_vo;
  Shared<MusicBoostDTO> m_musicBoost;
  Shared<ItemMasterDTO> m_itemMaster;
};

}  // namespace tunora
