/*
 * Lists the player's items and restores action points, either with recovery items or with gems.
 * Both recoveries check their ceiling before they take payment, and read the balances they return
 * afterwards. The two ceilings differ: a fixed one for items, twice the player's own limit for
 * gems.
 */
#include "local_server/rules/items.h"

#include "local_server/core/routes.h"
#include "local_server/rules/tuning.h"
#include "local_server/rules/user.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/item_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr char RECOVERY_ITEMS[] = "AP_RECOVER_ITEM";
constexpr int64_t MOST_ACTION_POINTS = 9999;

ItemsVO ListOf(const std::vector<ItemVO>& items) {
  ItemsVO list;
  for (const ItemVO& item : items) list.items.push_back(MakeShared<ItemVO>(item));
  return list;
}

ItemsVO ListItems(Call& call) { return ListOf(HeldItems(call.Me(), call.Text("category"))); }

ItemsVO ListItemBox(Call& call) { return ListOf(HeldItems(call.Me())); }

RecoveryActionPointByItemVO RecoverByItems(Call& call) {
  Player& player = call.Me();
  const auto uses = RequireEntries(call.Payload<RequestUseItemVO>().use_items, "An item to use is missing.");
  int64_t gain = 0;
  for (const auto& use : uses) {
    const auto& item = call.masters.Get<ItemMasterVO>(use->item_master_code);
    // A quantity of 0 passes and adds nothing; a negative one would lower the gain, so it is
    // refused.
    Require(item.category == RECOVERY_ITEMS && use->quantity >= 0, "That item restores no AP.");
    if (ItemCount(player, item.code) < use->quantity) return {.error = "You do not have enough of that item."};
    gain += int64_t{item.effect_value} * use->quantity;
  }
  // Summed in 64 bits over all lines before anything is spent. With 9900 held, three items of 50
  // would reach 10050, so the request is turned down and the items stay.
  if (ActionPoints(player) + gain > MOST_ACTION_POINTS) return {.error = "You cannot hold that much AP."};

  for (const auto& use : uses) PayItem(player, use->item_master_code, use->quantity);
  AddActionPoints(player, static_cast<int>(gain));
  const ItemsVO left = ListOf(HeldItems(player, RECOVERY_ITEMS));
  return {.current_action_point = ActionPoints(player),
          .rest_action_point_recovery_seconds = ActionPointRecoverySeconds(player),
          .items = left.items,
          .has_ap_recovery_item = !left.items.empty()};
}

/// The limit more, up to twice the limit, as a new rank gives.
RecoveryActionPointVO RecoverByGems(Call& call) {
  Player& player = call.Me();
  const int limit = MaxActionPoints(player);
  // With a limit of 100, a player at 150 may recover and ends at 200, gaining 50 for the full
  // cost. At 200 the request is refused before gems are taken.
  Require(ActionPoints(player) < 2 * limit, "You cannot hold more AP.");
  PayGems(player, Tuning::ACTION_POINT_RECOVERY_COST);
  AddActionPoints(player, limit, 2 * limit);
  const PulseGemUpdatedVO gems = PulseGems(player);
  return {ActionPoints(player), ActionPointRecoverySeconds(player), gems.free_pulse_gem, gems.paid_pulse_gem};
}

const Routes ROUTES{Get("/api/items", ListItems), Get("/api/items/item_box", ListItemBox),
                    Put("/api/user_status/recovery_action_point_by_multi_item", RecoverByItems),
                    Put("/api/user_status/recovery_action_point", RecoverByGems)};

}  // namespace
}  // namespace tunora::local
