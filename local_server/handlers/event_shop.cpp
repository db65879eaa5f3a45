#include "local_server/core/routes.h"
#include "local_server/rules/items.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/shop_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

/// The event type under which the client asks for the auto tickets, whose rows belong to no event.
constexpr int AUTO_TICKET_EVENT_TYPE = 100;

bool SellsAutoTickets(const Call& call, const EventShopMasterVO& product) {
  return product.gain_master_code == AUTO_TICKET && product.event_master_code.empty() && IsReleased(product, call.now);
}

AutoTicketListVO ListProducts(Call& call) {
  Require(call.Int("event_type") == AUTO_TICKET_EVENT_TYPE, "That shop is closed.");
  AutoTicketListVO list{
      .ticket = MakeShared<AutoTicketInfoVO>(AutoTicketInfoVO{AUTO_TICKET, ItemCount(call.Me(), AUTO_TICKET)})};
  for (const auto& product : call.masters.All<EventShopMasterVO>()) {
    if (!SellsAutoTickets(call, product)) continue;
    list.shop_items.push_back(MakeShared<AutoTicketProductVO>(AutoTicketProductVO{product.code}));
  }
  return list;
}

ExchangedAutoTicketVO Exchange(Call& call) {
  Player& player = call.Me();
  const auto& product = call.masters.Get<EventShopMasterVO>(call.Text("event_shop_master_code"));
  const int64_t count = call.Int("count");
  Require(SellsAutoTickets(call, product) && count > 0, "That is not for sale.");
  Require(HasRoomFor(player, AUTO_TICKET, product.gain_quantity * count), "You cannot hold any more tickets.");
  for (const auto* price : call.masters.Where(&EventShopDetailMasterVO::event_shop_master_code, product.code)) {
    PayItem(player, price->required_item_master_code, price->required_item_quantity * count);
  }
  AddItem(player, AUTO_TICKET, product.gain_quantity * count);
  const PulseGemUpdatedVO gems = PulseGems(player);
  return {.ticket = MakeShared<AutoTicketVO>(AutoTicketVO{AUTO_TICKET, ItemCount(player, AUTO_TICKET)}),
          .free_pulse_gem = gems.free_pulse_gem,
          .paid_pulse_gem = gems.paid_pulse_gem,
          .monthly_billing = gems.monthly_billing};
}

const Routes ROUTES{Get("/api/event_shops", ListProducts), Put("/api/event_shops", Exchange)};

}  // namespace
}  // namespace tunora::local
