#pragma once

#include "records/reward/reward_dto.h"
#include "server/master/master_dto.h"
#include "server/vo/event_master_vo.h"

namespace tunora {

/// Something that an event's shop gives in exchange for items.
class EventShopMasterDTO : public MasterDTO<EventShopMasterVO> {
 public:
  enum class ListViewType { DISPOSABLE = 1, LEAVE_ZERO };

  const std::string& EventMasterCode() const { return m_vo->event_master_code; }
  int OrderIndex() const { return m_vo->order_index; }
  int ExchangeLimit() const { return m_vo->exchange_limit; }
  ListViewType ViewType() const { return ToEnum<ListViewType>(m_vo->list_view_type); }
  const Shared<RewardDTO>& Reward() const { return m_reward; }

 private:
  void ResolveCodes(IMasterFinder& finder) override { m_reward = RewardOfRow(*m_vo, finder); }

  Shared<RewardDTO> m_reward;
};

/// One of the items that an exchange costs.
class EventShopDetailMasterDTO : public MasterDTO<EventShopDetailMasterVO> {
 public:
  /// The code of the shop's row, not of an event.
  const std::string& EventMasterCode() const { return m_vo->event_shop_master_code; }
  const std::string& RequiredItemCode() const { return m_vo->required_item_master_code; }
  int RequiredQuantity() const { return m_vo->required_item_quantity; }
};

}  // namespace tunora
