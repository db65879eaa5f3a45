/*
 * Reads the player's auto tickets, and the answer to an exchange, which also carries the new gem
 * amounts.
 */
#include "records/item/auto_ticket_dto.h"

#include "server/vo/shop_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {

AutoTicketDTO::AutoTicketDTO(const Shared<AutoTicketVO>& vo, IMasterFinder& finder) {
  // Without a record the ticket keeps a quantity of 0 and no item, so the exchange below can pass
  // its ticket on unchecked.
  if (!vo) return;
  m_quantity = vo->quantity;
  if (!vo->item_master_code.empty()) m_itemMaster = finder.FindMaster<ItemMasterDTO>(vo->item_master_code);
}

ExchangedAutoTicketDTO::ExchangedAutoTicketDTO(const Shared<ExchangedAutoTicketVO>& vo, IMasterFinder& finder)
    : m_autoTicket(MakeShared<AutoTicketDTO>(vo->ticket, finder)),
      m_pulseGems(MakeShared<PulseGemUpdatedVO>(
          PulseGemUpdatedVO{vo->free_pulse_gem, vo->paid_pulse_gem, vo->monthly_billing})) {}

}  // namespace tunora
