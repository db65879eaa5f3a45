/*
 * Describes an event's shop from the player's side: its rows with price and exchange count, the
 * outcome of an exchange, and the rewards handed out. A row takes its count and flag from the
 * server but its limit and display rule from the master. Those first two are public and may
 * change, so the limit checks are computed afresh on each call.
 */
#pragma once

#include "records/event/event_shop_master_dto.h"
#include "server/vo/event_ranking_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora {

class EventShopMasterDTO;
class ItemMasterDTO;

/// A row of an event's shop, and how often the player has taken it.
class EventShopItemDTO {
 public:
  struct Material {
    Shared<ItemMasterDTO> item;
    int quantity = 0;
  };

  EventShopItemDTO(const Shared<EventShopItemVO>& vo, IMasterFinder& finder);

  const Shared<EventShopMasterDTO>& ShopItem() const { return m_shopItem; }
  const std::vector<Material>& Materials() const { return m_materials; }
  // With a limit of 3, a count of 2 still leaves one exchange and a count of 3 reaches it.
  bool IsExchangeLimit() const { return ExchangedCount >= m_shopItem->ExchangeLimit(); }
  bool IsShowable() const {
    // A row at its limit stays visible only as LEAVE_ZERO; a DISPOSABLE one drops out of the list.
    return !IsExchangeLimit() || m_shopItem->ViewType() == EventShopMasterDTO::ListViewType::LEAVE_ZERO;
  }

  // The screens keep these up to date.
  int ExchangedCount;
  bool CanExchange;
  // The constructor does not fill this or the terms below; they keep their defaults until set from
  // outside.
  bool CanExchangeStory = false;
  std::string StoryExchangeTerms;

 private:
  Shared<EventShopMasterDTO> m_shopItem;
  std::vector<Material> m_materials;
};

class EventShopExchangeDTO {
 public:
  // The answer must contain exchanged_shop, as its code is needed at once for the master lookup.
  EventShopExchangeDTO(Shared<EventShopExchangeVO> vo, IMasterFinder& finder)
      : m_vo(std::move(vo)), m_shopItem(finder.FindMaster<EventShopMasterDTO>(m_vo->exchanged_shop->code)) {}

  const Shared<EventShopMasterDTO>& ShopItem() const { return m_shopItem; }
  int ExchangeCount() const { return m_vo->exchanged_shop->exchange_count; }
  /// Item codes and quantities.
  std::vector<std::pair<std::string, int>> UsedMaterials() const;

 private:
  Shared<EventShopExchangeVO> m_vo;
  Shared<EventShopMasterDTO> m_shopItem;
};

class ExchangeRewardDTO : public RewardDTO {
 public:
  ExchangeRewardDTO(const Shared<ExchangeRewardVO>& vo, IMasterFinder& finder)
      : RewardDTO(*vo, finder), IsNew(vo->is_new == 1) {}

  bool IsNew;
};

}  // namespace tunora
