/*
 * Wraps the player's item records and finds a held item by its code.
 */
#include "records/item/item_dto.h"

#include "server/vo/item_vo.h"

namespace tunora {

ItemsDTO::ItemsDTO(const std::vector<Shared<ItemVO>>& vos, IMasterFinder& finder) {
  for (const Shared<ItemVO>& vo : vos) m_items.push_back(MakeShared<ItemDTO>(vo, finder));
}

// Searches from the front and returns null when the list has no such item, so check the result
// before reading its quantity.
Shared<ItemDTO> ItemsDTO::GetItem(const std::string& itemMasterCode) const {
  const auto item =
      std::ranges::find_if(m_items, [&](const auto& held) { return held->MasterCode() == itemMasterCode; });
  return item == m_items.end() ? nullptr : *item;
}

}  // namespace tunora
