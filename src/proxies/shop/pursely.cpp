/*
 * Carries a purchase from the store through the game server's receipt check and reports each stage
 * through the manager's events. An ordinary purchase is verified, then consumed, and completes
 * only when the store confirms the consumption; a monthly one completes on the server's answer.
 * The variables at file level describe a single purchase at a time, and Begin sets them anew. The
 * manager must be enabled before the store is used, or its answers reach no handler.
 */
#include "proxies/shop/pursely.h"

#include "server/transport/requests.h"

namespace tunora {

namespace Pursely {
namespace {

using Response = Sigwell::HttpResponse;

constexpr char CUSTOM_ERROR_CODE_HEADER[] = "X-App-Error-Code";
constexpr char CUSTOM_ERROR_CODE_PURCHASE_LIMIT[] = "10002";
constexpr char PRODUCTS_PATH[] = "api/shop/googleplay_products";
constexpr char MONTHLY_PRODUCTS_PATH[] = "api/shop/monthly_products";
/// The store gives prices in millionths of the currency.
constexpr double MICROS = 1e6;

struct VerifyReceiptError {
  int store_transaction_close = 0;
  RECORD_FIELDS(store_transaction_close)
};

// Set by whichever init function ran last, and read by fetchProducts.
const char* fetchEndpoint = PRODUCTS_PATH;
bool isBuyingMonthly = false;
/// The server's refusal of the purchase that the store is letting go, told once it has.
std::optional<std::string> closingRefusal;

PurselyManager& Manager() { return PurselyManager::Instance(); }

void Begin(bool isMonthly) {
  Manager().IsPurchasing = true;
  Manager().purchaseProductStartedEvent.Emit();
  isBuyingMonthly = isMonthly;
  // A refusal left over from an earlier purchase would make the next consumed one fail.
  closingRefusal.reset();
}

void Complete(const PurselyTransaction& transaction) {
  // Cleared before the event, so that a handler can begin another purchase without having its flag
  // wiped afterwards.
  Manager().IsPurchasing = false;
  Manager().purchaseProductSucceededEvent.Emit(transaction);
}

/// A purchase fails at most once: stray answers after its outcome are dropped.
void Fail(const Signal<std::string>& event, const std::string& text) {
  if (std::exchange(Manager().IsPurchasing, false)) event.Emit(text);
}

bool ShouldCloseTransaction(const Response& response, bool isRestarted) {
  // The limit code closes only a restarted purchase. On a first attempt the same code decides
  // nothing, and the body is looked at instead.
  if (isRestarted && response.GetFirstHeaderValue(CUSTOM_ERROR_CODE_HEADER) == CUSTOM_ERROR_CODE_PURCHASE_LIMIT)
    return true;
  const std::string body = response.DataAsText();
  try {
    // A body of {"store_transaction_close": 1} closes the purchase, and 0 does not. A body that
    // cannot be parsed does not either, which leaves the purchase with the store.
    return IsJsonWith(body, "store_transaction_close") &&
           FromJsonText<VerifyReceiptError>(body).store_transaction_close > 0;
  } catch (const std::exception&) {
    return false;
  }
}

void VerifyReceipt(const PurselyTransaction& transaction, bool isRestarted) {
  // Copied because the callbacks run later, when another Begin may have changed the shared flag.
  const bool isMonthly = isBuyingMonthly;
  const auto request = std::make_shared<Sigwell::AuthHTTPRequest>(
      HttpMethods::Post, isMonthly ? "/api/shop/buy_monthly_product" : "api/shop/buy_pulse_gem");
  request->payload = {{"receipt", transaction.platformTransaction.receipt},
                      {"signature", transaction.platformTransaction.signature},
                      {"currency", transaction.currency},
                      {"price", transaction.price},
                      {"quantity", transaction.quantity}};
  request->successCallback = [=](const Response& response) {
    // Consuming is not yet success: the onConsumed handler completes the purchase.
    if (!isMonthly) return BillingService::Instance().Consume(transaction.productId());
    const std::string body = response.DataAsText();
    // A monthly purchase can be refused inside a successful response, so a body that mentions
    // "error" goes to the aborted event.
    IsJsonWith(body, "error") ? Fail(Manager().purchaseProductAbortedEvent, body) : Complete(transaction);
  };
  // A purchase that the server refuses for good is consumed, so that it is not sent again, and still fails: nothing
  // was credited for it.
  request->failureCallback = [=](const Response& response) {
    if (!isMonthly && ShouldCloseTransaction(response, isRestarted)) {
      // Stored before the call to Consume, because the onConsumed handler tells a refusal from a
      // success by it.
      closingRefusal = response.DataAsText();
      return BillingService::Instance().Consume(transaction.productId());
    }
    Fail(Manager().purchaseProductFailedEvent, response.DataAsText());
  };
  request->Send();
}

void MergeInventory(std::vector<StorePurchase> owned, const std::vector<StoreProduct>& details) {
  // Replaced before the success event below, whose handler looks here for unfinished purchases.
  Manager().RemainTransactions = std::move(owned);
  for (const StoreProduct& detail : details) {
    const auto product = Manager().FindProduct(detail.productId);
    // Details for products that the server did not list are skipped.
    if (!product) continue;
    product->title = detail.title;
    product->description = detail.description;
    // A price of 1990000 millionths becomes "1.99".
    product->price = fmt::format("{}", static_cast<double>(detail.priceMicros) / MICROS);
    product->currency = detail.currencyCode;
    product->formattedPrice = detail.formattedPrice;
    product->type = detail.type;
  }
  Manager().productListRequestSucceededEvent.Emit(Manager().Products);
}

}  // namespace

bool IsJsonWith(std::string_view text, std::string_view key) {
  // This is a test on the text, not a parse: leading white space makes it false, and the key may
  // stand anywhere between the braces.
  return text.starts_with('{') && text.ends_with('}') && text.find(key) != std::string_view::npos;
}

PurselyTransaction::PurselyTransaction(StorePurchase purchase, bool isMonthly)
    : platformTransaction(std::move(purchase)), IsMonthly(isMonthly) {
  // The product id is read from the member, since the parameter has been moved from. An unlisted
  // product leaves price and currency empty and the quantity at 0.
  const auto product = Manager().FindProduct(productId());
  if (!product) return;
  currency = product->currency;
  price = product->price;
  quantity = product->quantity;
}

PurselyManager& PurselyManager::Instance() {
  static PurselyManager manager;
  return manager;
}

void PurselyManager::enable() {
  // A second call must not subscribe again, or each store event would be handled twice.
  if (std::exchange(m_isEnabled, true)) return;
  BillingService& store = BillingService::Instance();
  store.onBillingSupported.Add([] { Manager().initStoreSucceededEvent.Emit(); });
  store.onBillingNotSupported.Add([](const std::string& error) { Manager().initStoreFailedEvent.Emit(error); });
  store.onInventory.Add(MergeInventory);
  store.onInventoryFailed.Add([](const std::string& error) { Manager().productListRequestFailedEvent.Emit(error); });
  store.onPurchased.Add([](const StorePurchase& purchase) {
    // A purchase reported while none is under way is not verified here.
    if (Manager().IsPurchasing) VerifyReceipt({purchase, false}, false);
  });
  store.onPurchaseFailed.Add([](const std::string& error, int code) {
    const bool isCancelled = code == BillingService::USER_CANCELED;
    Fail(isCancelled ? Manager().purchaseProductCancelledEvent : Manager().purchaseProductFailedEvent, error);
  });
  store.onConsumed.Add([](const StorePurchase& purchase) {
    // Taking the refusal also clears it, so the next consumed purchase can complete.
    if (const auto refusal = std::exchange(closingRefusal, std::nullopt))
      return Fail(Manager().purchaseProductFailedEvent, *refusal);
    Complete({purchase, false});
  });
  store.onConsumeFailed.Add([](const std::string& error) {
    // The purchase was not consumed, so the store's error is told instead of the kept refusal.
    closingRefusal.reset();
    Fail(Manager().purchaseProductFailedEvent, error);
  });
}

Shared<PurselyProduct> PurselyManager::FindProduct(const std::string& productId) const {
  const auto found = std::ranges::find(Products, productId, [](const auto& product) { return product->productId; });
  return found == Products.end() ? nullptr : *found;
}

namespace PurselyBinding {

void initStore(const std::string& key) {
  fetchEndpoint = PRODUCTS_PATH;
  BillingService::Instance().Init(key);
}

void initContinuationStore(const std::string& key) {
  fetchEndpoint = MONTHLY_PRODUCTS_PATH;
  BillingService::Instance().Init(key);
}

void fetchProducts() {
  Manager().productListRequestStartedEvent.Emit();
  const auto request = std::make_shared<Sigwell::AuthHTTPRequest>(HttpMethods::Get, fetchEndpoint);
  request->successCallback = [](const Response& response) {
    Manager().Products.clear();
    // The handler has to fill Products during this call, as the loop below collects the ids to ask
    // the store about.
    Manager().fetchProductIdsSucceededEvent.Emit(response.DataAsText());
    std::vector<std::string> productIds;
    for (const auto& product : Manager().Products) productIds.push_back(product->productId);
    BillingService::Instance().QueryInventory(productIds);
  };
  request->failureCallback = [](const Response& response) {
    Manager().productListRequestFailedEvent.Emit(response.DataAsText());
  };
  request->Send();
}

void purchaseProduct(const std::string& productId) {
  Begin(false);
  BillingService::Instance().Purchase(productId);
}

void purchaseContinuationProduct(const std::string& productId) {
  Begin(true);
  BillingService::Instance().Purchase(productId);
}

void restartTransaction(const PurselyTransaction& transaction) {
  // The receipt is already at hand, so the store's purchase step is left out. Begin still has to
  // come first, because VerifyReceipt reads the monthly flag that it sets.
  Begin(transaction.IsMonthly);
  VerifyReceipt(transaction, true);
}

}  // namespace PurselyBinding
}  // namespace Pursely

}  // namespace tunora
