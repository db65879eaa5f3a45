#pragma once

#include <vector>

#include "engine/core/shared.h"

namespace tunora {

class ItemMasterDTO;

/// One event item that the player holds, and how many. The shop keeps one for each event item; its rows and pop-ups
/// are handed the same objects, so that a quantity written after an exchange is seen by all of them.
class MaterialInfo {
 public:
  MaterialInfo(Shared<ItemMasterDTO> itemMaster, int quantity)
      : m_ItemMaster(std::move(itemMaster)), m_Quantity(quantity) {}

  const Shared<ItemMasterDTO>& ItemMaster() const { return m_ItemMaster; }
  int Quantity() const { return m_Quantity; }
  void SetQuantity(int quantity) { m_Quantity = quantity; }

 private:
  Shared<ItemMasterDTO> m_ItemMaster;
  int m_Quantity;
};

/// The held materials as the rows and pop-ups take them.
using MaterialInfos = std::vector<Shared<MaterialInfo>>;

}  // namespace tunora
