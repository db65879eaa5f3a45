/*
 * Links shop rows to the records that their codes name, and derives a product's name, its kind and
 * its item prices from them. The links are made in `ResolveCodes`, and the getters that use the
 * reward rely on it having run.
 */
#include "records/shop/shop_product_master_dto.h"

#include "records/costume/costume_master_dto.h"
#include "records/item/item_pack_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/reward/reward_dto.h"

namespace tunora {

void ShopCategoryMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_costumeMaster = finder.FindMaster<CostumeMasterDTO>(m_vo->costume_master_code);
}

void ShopProductMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_reward = RewardOfRow(*m_vo, finder);
  m_shopCategoryMaster = finder.FindMaster<ShopCategoryMasterDTO>(m_vo->shop_category_master_code);
}

// The row's own name wins, and the reward is asked only when that is empty.
std::string ShopProductMasterDTO::Name() const { return m_vo->name.empty() ? m_reward->Name() : m_vo->name; }

Shared<CostumeMasterDTO> ShopProductMasterDTO::CostumeMaster() const {
  return m_reward->Reward().As<CostumeMasterDTO>();
}

Shared<MusicProfileMasterDTO> ShopProductMasterDTO::MusicProfileMaster() const {
  return m_reward->Reward().As<MusicProfileMasterDTO>();
}

Shared<ItemPackMasterDTO> ShopProductMasterDTO::ItemPackMaster() const {
  return m_reward->Reward().As<ItemPackMasterDTO>();
}

std::vector<ShopProductMasterDTO::ItemPrice> ShopProductMasterDTO::BuyItemMasterCodes() const {
  std::vector<ItemPrice> prices{{m_vo->buy_item1_master_code, m_vo->buy_item1_price}};
  // A second price in the same item is dropped, so the first one holds. Codes "A" and "A" give one
  // price, and "" and "B" give only that of "B".
  if (m_vo->buy_item2_master_code != m_vo->buy_item1_master_code)
    prices.push_back({m_vo->buy_item2_master_code, m_vo->buy_item2_price});
  // Runs last, since either slot can be empty; two empty codes leave an empty list.
  std::erase_if(prices, [](const ItemPrice& price) { return price.itemMasterCode.empty(); });
  return prices;
}

}  // namespace tunora
