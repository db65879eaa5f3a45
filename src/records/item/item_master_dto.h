#pragma once

#include "engine/format/date_time.h"
#include "records/reward/reward.h"
#include "server/vo/item_master_vo.h"

namespace tunora {

/// A kind of countable good: a currency, a material, a ticket.
class ItemMasterDTO : public RewardMasterDTO<ItemMasterVO> {
 public:
  NESTED_NAMED_ENUM(Categories, GOLD, PULSE_GEM, GACHA_POINT, GROWTH_POINT, CHARACTER_RANK_UP_ITEM, AP_RECOVER_ITEM,
                    CARD_NODE_ITEM, PROFESSIONAL_POINT, GACHA_TICKET, EVENT_MEDAL, EVENT_TRADE_MATERIAL, COMMON_ICON,
                    EVENT_CHARACTER_RANK_POINT, EVENT_TRADE_MATERIAL_BY_CHARACTER, AUTO_TICKET, GAME_SHOP_ITEM);
  NESTED_NAMED_ENUM(SubCategories, None, CARD_NODE_ITEM_RED, CARD_NODE_ITEM_BLUE, CARD_NODE_ITEM_YELLOW,
                    EVENT_TRADE_MATERIAL_A, EVENT_TRADE_MATERIAL_B, EVENT_TRADE_MATERIAL_C);
  enum class UseTypeKind { NORMAL = 1, EVENT = 2 };
  /// The tab of the item box.
  enum class TabTypeKind { NONE, TRAINING, SPECIALTRAINING, RECOVER, OTHER = 99 };

  static constexpr char MASTER_NAME[] = "ItemMaster";
  static constexpr char AssetPath[] = "contents/item/";
  static std::string SizeName(SizeType size);

  const std::string& FileName() const { return m_vo->file_name; }
  /// A category that this version does not know counts as a mere icon.
  Categories Category() const;
  SubCategories SubCategory() const;
  const std::string& Description() const { return m_vo->description; }
  int EffectValue() const { return m_vo->effect_value; }
  int LimitQuantuty() const { return m_vo->limit_quantity; }
  /// 1 when it is listed even while none is held.
  int ListViewType() const { return m_vo->list_view_type; }
  UseTypeKind UseType() const { return ToEnum<UseTypeKind>(m_vo->use_type); }
  TabTypeKind TabType() const { return ToEnum<TabTypeKind>(m_vo->tab_type); }
  int APOrderIndex() const { return m_vo->ap_order_index; }

  bool HasPeriodStart() const { return m_vo->period_start_at > 0; }
  bool HasPeriodEnd() const { return m_vo->period_end_at > 0; }
  int64_t PeriodStartDate_long() const { return m_vo->period_start_at; }
  int64_t PeriodEndDate_long() const { return m_vo->period_end_at; }
  DateTime PeriodStartDate() const { return DateTime::LocalFromUnix(m_vo->period_start_at); }
  DateTime PeriodEndDate() const { return DateTime::LocalFromUnix(m_vo->period_end_at); }
  std::string PeriodEndText() const;
  /// With the time of day.
  std::string PeriodEndDetailText() const;

  std::string AssetBundleName() const { return AssetPath + FileName() + ".orvex3d"; }
  std::string TextureName(SizeType size) const;
};

/// The reward icon of a background or a room object. It may have a picture of its own among the items'.
namespace OwnRewardIcon {
/// The pack of the `fallback` item when there is no such picture.
std::string BundleName(const std::string& iconFileName, const Shared<ItemMasterDTO>& fallback);
std::string TextureName(const std::string& iconFileName, SizeType size);
}  // namespace OwnRewardIcon

class ItemMastersDTO {
 public:
  const std::vector<Shared<ItemMasterDTO>>& ItemMaster() const { return m_masters; }
  void SetItemData(Shared<ItemMasterDTO> master) { m_masters.push_back(std::move(master)); }

 private:
  std::vector<Shared<ItemMasterDTO>> m_masters;
};

}  // namespace tunora
