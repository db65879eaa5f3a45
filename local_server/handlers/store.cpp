#include "engine/store/billing_service.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/user.h"
#include "server/vo/base_master_vo.h"
#include "server/vo/shop_vo.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int64_t PASS_SECONDS = 30 * 24 * 60 * 60;
constexpr int OVER_LIMIT = 1;
/// The error code of a purchase past its product's limit, after which the client closes the purchase that it restores,
/// rather than offer it again.
constexpr char PURCHASE_LIMIT[] = "10002";
constexpr char BOUGHT_OUT[] =
    "You have already bought this as many times as it is sold. This purchase has not been credited.";
/// Refused without the error code, so that the client keeps the purchase open and offers it again.
constexpr char NO_ROOM[] =
    "These gems would take you past the most that you can hold. This purchase has not been credited, and is kept: it "
    "will be once you have used some gems.";

struct StoreProductMasterVO : BaseMasterVO {
  std::string code;
  std::string product_id;
  std::string name;
  std::string description;
  int price = 0;
  int quantity = 0;
  int additional_quantity = 0;
  /// How often a player may buy it; 0 for no limit.
  int total_count = 0;
  bool is_monthly = false;
  RECORD_FIELDS(code, product_id, name, description, price, quantity, additional_quantity, total_count, is_monthly)
};

struct StoreState {
  std::map<std::string, int> boughtCounts;
  ShopProductsMonthlyVO pass;
  RECORD_FIELDS(boughtCounts, pass)
};

/// Of all players, so that a receipt is good for one of them, once. A refused receipt stays refused.
struct CreditedOrders {
  std::vector<std::string> orderIds;
  std::vector<std::string> refusedOrderIds;
  /// The product of each order above, credited or refused; orders kept before products were have none.
  std::map<std::string, std::string> productIds;
  RECORD_FIELDS(orderIds, refusedOrderIds, productIds)
};

bool CanBuy(Player& player, const StoreProductMasterVO& product) {
  return product.total_count == 0 || player.State<StoreState>().boughtCounts[product.code] < product.total_count;
}

bool HasBonus(const Masters& masters, bool isMonthly) {
  return std::ranges::any_of(masters.All<StoreProductMasterVO>(), [isMonthly](const StoreProductMasterVO& row) {
    return row.is_monthly == isMonthly && row.additional_quantity > 0;
  });
}

// The marks of the gem shop's buttons, on the home screen, the menu and the shop top.
const On<NewMarkListVO> SHOP_MARKS([](Player& player, NewMarkListVO& marks) {
  marks.shop_bonus = HasBonus(player.world.masters, false);
});

ShopProductsVO ListProducts(Call& call, bool isMonthly) {
  ShopProductsVO list{.shop_bonus = HasBonus(call.masters, isMonthly) ? 1 : 0};
  for (const auto& row : call.masters.All<StoreProductMasterVO>()) {
    if (row.is_monthly != isMonthly) continue;
    const bool canBuy = CanBuy(call.Me(), row);
    list.product_list.push_back(
        MakeShared<ShopProductVO>(ShopProductVO{.product_id = row.product_id,
                                                .quantity = row.quantity,
                                                .code = row.code,
                                                .shop_title = row.name,
                                                .shop_description = row.description,
                                                .priority = static_cast<int>(list.product_list.size()),
                                                .additional_quantity = row.additional_quantity,
                                                .total_count = row.total_count,
                                                .bought_count = call.Me().State<StoreState>().boughtCounts[row.code],
                                                .status = canBuy ? 0 : OVER_LIMIT,
                                                .is_monthly = isMonthly,
                                                .for_sale = canBuy}));
  }
  return list;
}

ShopProductsVO ListGemPacks(Call& call) { return ListProducts(call, false); }

ShopProductsVO ListPasses(Call& call) { return ListProducts(call, true); }

ShopConfirmVO Confirm(Call& call) {
  return {CanBuy(call.Me(), call.masters.Get<StoreProductMasterVO>(call.Text("shop_master_code")))};
}

Refusal Malformed(std::string_view flaw) {
  return Refusal(fmt::format("The request's \"receipt\" is malformed: {}.", flaw));
}

/// A receipt names the order that it pays for, by which it is credited once. Its order id is a text, as the store
/// writes it: a number, which would read as its digits, is refused.
StoreReceipt ReadReceipt(const std::string& text) {
  StoreReceipt receipt;
  try {
    const Json json = ParseJson(text);
    receipt = FromJson<StoreReceipt>(json);
    if (const Json* orderId = json.as_object().if_contains("orderId"); orderId && orderId->is_number())
      throw Malformed("its order id is not a text");
  } catch (const JsonError& error) {
    throw Malformed(error.what());
  }
  if (receipt.orderId.empty()) throw Malformed("it has no order id");
  return receipt;
}

/// A receipt that comes again succeeds without a second credit, so that the client can finish its purchase. One for a
/// product that the player may buy no more is refused, and so is its order from then on, for whoever sends it. An order
/// is for one product: a receipt that gives a known order another is refused, and changes nothing.
void Credit(Call& call) {
  const std::string text = call.Text("receipt");
  Require(call.Text("signature") == BillingService::Sign(text, call.world.conditions.storeKey),
          "The receipt is not valid.");
  const auto receipt = ReadReceipt(text);
  CreditedOrders& orders = call.world.State<CreditedOrders>();
  if (const auto known = orders.productIds.find(receipt.orderId);
      known != orders.productIds.end() && known->second != receipt.productId)
    throw Refusal("The receipt's order was for another product. This purchase has not been credited.");
  if (std::ranges::count(orders.orderIds, receipt.orderId) > 0) return;
  if (std::ranges::count(orders.refusedOrderIds, receipt.orderId) > 0)
    throw Refusal(BOUGHT_OUT, Status::BAD_REQUEST, PURCHASE_LIMIT);

  const auto products = call.masters.Where(&StoreProductMasterVO::product_id, receipt.productId);
  Require(!products.empty(), "That product is no longer sold.");
  const StoreProductMasterVO& product = *products.front();
  orders.productIds[receipt.orderId] = receipt.productId;
  if (!CanBuy(call.Me(), product)) {
    orders.refusedOrderIds.push_back(receipt.orderId);
    throw KeptRefusal(BOUGHT_OUT, Status::BAD_REQUEST, PURCHASE_LIMIT);
  }
  UserState& user = call.Me().State<UserState>();
  // Before the order is kept, so that the same receipt is credited once there is room.
  if (!HasRoom(user.paidGems, product.quantity) || !HasRoom(user.freeGems, product.additional_quantity))
    throw Refusal(NO_ROOM);
  orders.orderIds.push_back(receipt.orderId);
  StoreState& store = call.Me().State<StoreState>();
  ++store.boughtCounts[product.code];
  Deposit(user.paidGems, product.quantity);
  Deposit(user.freeGems, product.additional_quantity);
  Deposit(user.monthlyBilling, product.price);
  if (product.is_monthly) store.pass = {1, call.now, call.now + PASS_SECONDS, call.now, product.price};
}

ShopProductsMonthlyVO PassOf(Player& player) {
  ShopProductsMonthlyVO pass = player.State<StoreState>().pass;
  pass.fanclub = pass.expired_at > player.world.now;
  return pass;
}

ShopProductsMonthlyVO ShowPass(Call& call) { return PassOf(call.Me()); }

PulseGemUpdatedVO ShowGems(Call& call) { return PulseGems(call.Me()); }

const On<LoginVO> ADD_PASS([](Player& player, LoginVO& login) { login.fanclub = PassOf(player).fanclub; });

const Routes ROUTES{Get("/api/shop/googleplay_products", ListGemPacks),
                    Get("/api/shop/monthly_products", ListPasses),
                    Get("/api/shop/confirm", Confirm),
                    Post("/api/shop/buy_pulse_gem", Credit),
                    Post("/api/shop/buy_monthly_product", Credit),
                    Get("/api/user/pulse_gem_detail", ShowGems),
                    Get("/api/fanclub/info", ShowPass)};

}  // namespace
}  // namespace tunora::local
