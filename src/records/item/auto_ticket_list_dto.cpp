/*
 * Pairs each bundle on sale with its goods and its price.
 */
#include "records/item/auto_ticket_list_dto.h"

#include "server/vo/shop_vo.h"

namespace tunora {

AutoTicketListDTO::AutoTicketListDTO(const Shared<AutoTicketListVO>& vo, IMasterFinder& finder)
    : m_haveTicketQuantity(vo->ticket->quantity) {
  for (const auto& item : vo->shop_items) {
    // Only the first price row is used. A bundle without one stays in the list with a null price,
    // so check before reading it.
    const auto prices = finder.FindMasters<EventShopDetailMasterDTO>("event_shop_master_code", item->code);
    m_products.push_back(
        {finder.FindMaster<EventShopMasterDTO>(item->code), prices.empty() ? nullptr : prices.front()});
  }
}

}  // namespace tunora
