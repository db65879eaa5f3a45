#pragma once

#include "foundation/async/answer.h"
#include "records/item/item_master_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct ItemVO;
struct RecoveryActionPointVO;
class ItemsDTO;
class RecoveryActionPointByItemDTO;
class UserDTO;

/// Fetches the items that the player holds, and refills action points.
class ItemProxy : public MasterUsableProxy {
 public:
  /// How a use of drinks ended: the server's reason for a refusal, to be shown, or what they restored.
  struct Recovery {
    std::string error;
    Shared<RecoveryActionPointByItemDTO> result;
  };

  Answer<Shared<ItemsDTO>> RequestItems(ItemMasterDTO::Categories category, bool isInterruptIgnored = false);
  Answer<Shared<ItemsDTO>> RequestItemBox();
  Answer<Recovery> RecoveryActionPointByItem(const Shared<UserDTO>& user, const std::vector<Shared<ItemVO>>& useItems);
  Answer<Shared<RecoveryActionPointVO>> RecoveryActionPointByPulseGem(const Shared<UserDTO>& user);

  /// Whether the player still holds an item that refills action points.
  bool IsRecoveryItem() const { return m_HasRecoveryItem; }
  void SetHasRecoveryItem(bool value) { m_HasRecoveryItem = value; }

 private:
  Answer<Shared<ItemsDTO>> RequestList(const std::string& url, const ApiRequest& request);

  bool m_HasRecoveryItem = false;
};

}  // namespace tunora
