/*
 * Holds the auto tickets the player has and the result of exchanging for them. The exchange result
 * pairs the tickets with the gem update, so that one answer refreshes both.
 */
#pragma once

#include "records/item/item_master_dto.h"
#include "server/vo/user_vo.h"

namespace tunora {

struct AutoTicketVO;
struct ExchangedAutoTicketVO;

/// The player's tickets for auto play.
class AutoTicketDTO {
 public:
  AutoTicketDTO(const Shared<AutoTicketVO>& vo, IMasterFinder& finder);

  /// None when the answer names no item.
  const Shared<ItemMasterDTO>& ItemMaster() const { return m_itemMaster; }
  int Quantity() const { return m_quantity; }

 private:
  Shared<ItemMasterDTO> m_itemMaster;
  int m_quantity = 0;
};

// Both parts are created by the constructor and are not null, though the ticket inside may name no
// item.
class ExchangedAutoTicketDTO {
 public:
  ExchangedAutoTicketDTO(const Shared<ExchangedAutoTicketVO>& vo, IMasterFinder& finder);

  const Shared<AutoTicketDTO>& AutoTicket() const { return m_autoTicket; }
  /// For UserDTO::UpdatePulseGem.
  const Shared<PulseGemUpdatedVO>& PGUpdateData() const { return m_pulseGems; }

 private:
  Shared<AutoTicketDTO> m_autoTicket;
  Shared<PulseGemUpdatedVO> m_pulseGems;
};

}  // namespace tunora
