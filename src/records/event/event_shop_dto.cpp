/*
 * Joins a shop row from the server with its master and its price in items, and lists what an
 * exchange used up.
 */
#include "records/event/event_shop_dto.h"

#include "records/item/item_master_dto.h"
#include "server/vo/event_ranking_vo.h"

namespace tunora {

EventShopItemDTO::EventShopItemDTO(const Shared<EventShopItemVO>& vo, IMasterFinder& finder)
    : ExchangedCount(vo->exchange_count),
      CanExchange(vo->can_exchange),
      m_shopItem(finder.FindMaster<EventShopMasterDTO>(vo->code)) {
  // The detail rows point back to the shop row by code, one row per required item, so a price may
  // consist of several items.
  for (const auto& detail : finder.FindMasters<EventShopDetailMasterDTO>("event_shop_master_code", vo->code)) {
    m_materials.push_back({finder.FindMaster<ItemMasterDTO>(detail->RequiredItemCode()), detail->RequiredQuantity()});
  }
}

std::vector<std::pair<std::string, int>> EventShopExchangeDTO::UsedMaterials() const {
  std::vector<std::pair<std::string, int>> materials;
  // Entries are passed on as they come; an item listed twice is not summed up.
  for (const auto& used : m_vo->used_materials) materials.emplace_back(used->item_master_code, used->quantity);
  return materials;
}

}  // namespace tunora
