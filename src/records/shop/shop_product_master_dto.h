/*
 * Describes the products of the game's shops and the categories they belong to, as read-only views
 * of master rows. Links to other records are filled in by `ResolveCodes` and are empty before it.
 * Times are kept as Unix seconds: the getters turn them into dates for display, while the checks
 * compare the raw numbers with a `now` in the same unit.
 */
#pragma once

#include "foundation/utils/unix_time.h"
#include "server/master/master_dto.h"
#include "server/vo/item_master_vo.h"

namespace tunora {

// Declarations are enough here because the header holds only shared pointers to these types.
class CostumeMasterDTO;
class ItemPackMasterDTO;
class MusicProfileMasterDTO;
class RewardDTO;

class ShopCategoryMasterDTO : public MasterDTO<ShopCategoryMasterVO> {
 public:
  /// Which shop.
  enum class MAIN_TYPE { NONE, ITEM, CHIBI_CHARA_COSTUME, MUSIC, LIVE2D_COSTUME = 5 };
  // The numbers are those of the rows, so the order of the names must not change.
  enum class SUB_TYPE { NONE, PERIOD, TRAIMING, SPECIAL, HEAL, OTHER };

  // A plain cast: a number without a name passes through, so a switch over the result needs a
  // default.
  MAIN_TYPE Type() const { return static_cast<MAIN_TYPE>(m_vo->main_type); }
  SUB_TYPE SubType() const { return static_cast<SUB_TYPE>(m_vo->sub_type); }
  int OrderIndex() const { return m_vo->order_index; }
  // Empty when the category names no costume that the finder knows.
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costumeMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<CostumeMasterDTO> m_costumeMaster;
};

/// Something that the game's shops sell for the game's own currencies.
class ShopProductMasterDTO : public MasterDTO<ShopProductMasterVO> {
 public:
  /// How often the count of purchases starts again.
  enum class LIMIT_TYPE { NONE, DAY, WEEK, MONTH };

  // Code and price are unpacked by position where the prices are searched, so the order of the two
  // fields matters.
  struct ItemPrice {
    std::string itemMasterCode;
    int price = 0;
  };

  /// That of its reward, unless it has one of its own.
  std::string Name() const override;
  int OrderIndex() const { return m_vo->order_index; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  const std::string& SampleCostumeFileName() const { return m_vo->sample_costume_file_name; }
  const Shared<RewardDTO>& Reward() const { return m_reward; }
  const Shared<ShopCategoryMasterDTO>& ShopCategoryMaster() const { return m_shopCategoryMaster; }

  // The reward's master; none when that is of another kind.
  Shared<CostumeMasterDTO> CostumeMaster() const;
  Shared<MusicProfileMasterDTO> MusicProfileMaster() const;
  Shared<ItemPackMasterDTO> ItemPackMaster() const;

  int BuyPulseGemPrice() const { return m_vo->buy_pulse_gem_price; }
  int BuyPaidPulseGemPrice() const { return m_vo->buy_paid_pulse_gem_price; }
  int BuySolbriteCoinPrice() const { return m_vo->buy_solbrite_coin_price; }
  int BuyGoldPrice() const { return m_vo->buy_gold_price; }
  std::vector<ItemPrice> BuyItemMasterCodes() const;

  int RequsetUserRank() const { return m_vo->require_user_rank; }
  // The limit itself, not what is left; `GameShopListDTO` subtracts what the player has bought.
  int Limit_Quantity() const { return m_vo->limit_quantity; }
  int Limit_Total_Quantity() const { return m_vo->limit_total_quantity; }
  LIMIT_TYPE Limit_type() const { return static_cast<LIMIT_TYPE>(m_vo->limit_type); }

  DateTime ReleaseStartTime() const { return UnixTime::FromUnixTime(m_vo->release_start_at); }
  // Means something only when `IsPeriodLimited()` is true, since an end of 0 stands for no end.
  DateTime ReleaseEndTime() const { return UnixTime::FromUnixTime(m_vo->release_end_at); }
  DateTime NewStartTime() const { return UnixTime::FromUnixTime(m_vo->new_start_at); }
  DateTime NewEndTime() const { return UnixTime::FromUnixTime(m_vo->new_end_at); }
  DateTime RecommendedStartTime() const { return UnixTime::FromUnixTime(m_vo->recommended_start_at); }
  DateTime RecommendedEndTime() const { return UnixTime::FromUnixTime(m_vo->recommended_end_at); }
  bool IsPeriodLimited() const { return m_vo->release_end_at > 0; }
  // Both ends are excluded: from 100 to 200 it is new at 101 and at 199, but not at 100 or 200.
  bool IsNew(int64_t now) const { return m_vo->new_start_at < now && now < m_vo->new_end_at; }
  // Both ends are included, unlike above: from 100 to 200 it is released at 100 and at 200. With
  // an end of 0 it is released from 100 on.
  bool IsRelese(int64_t now) const {
    return now >= m_vo->release_start_at && (!IsPeriodLimited() || now <= m_vo->release_end_at);
  }

  // Lookups find a product whether it is on sale or not: the seen marks must hear of those that have ended.
  int64_t ReleaseStartAt() const override { return 0; }
  // These two hide the row's real period from the base class, so the checks above must read the
  // row and not these.
  int64_t ReleaseEndAt() const override { return 0; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<RewardDTO> m_reward;
  Shared<ShopCategoryMasterDTO> m_shopCategoryMaster;
};

}  // namespace tunora
