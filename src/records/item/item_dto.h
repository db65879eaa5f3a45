/*
 * Pairs the player's item quantities with their item masters. ItemsDTO holds the list and finds
 * items by code, and the answer to an action point recovery reuses it for its items.
 */
#pragma once

#include "records/item/item_master_dto.h"
#include "server/vo/item_vo.h"

namespace tunora {

/// So many of one item, which the player holds.
class ItemDTO {
 public:
  ItemDTO(const Shared<ItemVO>& vo, IMasterFinder& finder)
      : m_vo(*vo), m_itemMaster(finder.FindMaster<ItemMasterDTO>(vo->item_master_code)) {}

  // Looked up once at construction; MasterCode reads the record instead, so it does not depend on
  // this lookup.
  const Shared<ItemMasterDTO>& ItemMaster() const { return m_itemMaster; }
  const std::string& MasterCode() const { return m_vo.item_master_code; }
  int Quantity() const { return m_vo.quantity; }

 private:
  // A copy of the record, so later changes to the server's object do not reach this item.
  ItemVO m_vo;
  Shared<ItemMasterDTO> m_itemMaster;
};

class ItemsDTO {
 public:
  ItemsDTO(const std::vector<Shared<ItemVO>>& vos, IMasterFinder& finder);

  const std::vector<Shared<ItemDTO>>& Items() const { return m_items; }
  Shared<ItemDTO> GetItem(const std::string& itemMasterCode) const;

 private:
  std::vector<Shared<ItemDTO>> m_items;
};

// The answer after items were spent on action points: the new number of points, and the items.
class RecoveryActionPointByItemDTO {
 public:
  RecoveryActionPointByItemDTO(const Shared<RecoveryActionPointByItemVO>& vo, IMasterFinder& finder)
      : m_currentActionPoint(vo->current_action_point), m_items(vo->items, finder) {}

  int CurrentActionPoint() const { return m_currentActionPoint; }
  /// The recovery items that are left.
  const std::vector<Shared<ItemDTO>>& ItemList() const { return m_items.Items(); }

 private:
  int m_currentActionPoint;
  ItemsDTO m_items;
};

}  // namespace tunora
