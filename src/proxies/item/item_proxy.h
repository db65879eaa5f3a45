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
  using ItemsCallback = Action<Shared<ItemsDTO>>;

  void RequestItems(ItemMasterDTO::Categories category, ItemsCallback resfunc);
  void RequestItems(ItemMasterDTO::Categories category, bool isInterruptIgnored, ItemsCallback resfunc);
  Answer<Shared<ItemsDTO>> RequestItems(ItemMasterDTO::Categories category);
  void RequestItemBox(ItemsCallback resfunc);
  void RecoveryActionPointByItem(const Shared<UserDTO>& user, const std::vector<Shared<ItemVO>>& useItems,
                                 Action<Shared<RecoveryActionPointByItemDTO>> resfunc, Action<std::string> errfunc);
  void RecoveryActionPointByPulseGem(const Shared<UserDTO>& user, Action<Shared<RecoveryActionPointVO>> resfunc);

  /// Whether the player still holds an item that refills action points.
  bool IsRecoveryItem() const { return m_HasRecoveryItem; }
  void SetHasRecoveryItem(bool value) { m_HasRecoveryItem = value; }

 private:
  void RequestList(const std::string& url, const ApiRequest& request, ItemsCallback resfunc);

  bool m_HasRecoveryItem = false;
};

}  // namespace tunora
