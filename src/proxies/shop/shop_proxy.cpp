/*
 * Turns the purchase library's events into answers to the shop's own requests. OnEnter subscribes
 * to those events and has to run before a request is made. A start passes through the store's
 * setup, the server's product list and the store's prices; an unfinished purchase found at the end
 * fails it and is kept for RequestRestore. Purchases and restores share one slot, which is emptied
 * before its answer is given, so late events find nothing to answer.
 */
#include "proxies/shop/shop_proxy.h"

#include "engine/format/parse.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/settings/settings.h"
#include "foundation/utils/unix_time.h"
#include "foundation/utils/utils.h"
#include "proxies/tracking/event_tracker.h"
#include "records/shop/shop_product_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/shop_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

using namespace Pursely;

constexpr char AGE_VERIFICATION_KEY[] = "ShopAgeVerification";
constexpr char BIRTH_DATE_KEY[] = "BirthDate";
constexpr KeptValue AGE_VERIFICATION{"The age given to the shop"};

struct PurchaseProductErrorVO {
  std::string error;
  RECORD_FIELDS(error)
};

// Gives the message out of a body such as {"error": "Sold out"}, or the whole text if it cannot be
// parsed.
std::string ErrorOf(const std::string& json) {
  try {
    return FromJsonText<PurchaseProductErrorVO>(json).error;
  } catch (const std::exception&) {
    return json;
  }
}

const char* TextKeyOf(ShopProxy::StartErrors error) {
  using enum ShopProxy::StartErrors;
  if (error == InitStore) return "init_store";
  return error == RemainTransactions ? "remain_transactions" : "request_products";
}

const char* TextKeyOf(ShopProxy::PurchaseErrors error) {
  // PurchaseProductAPI shares the title of a plain failed purchase.
  return error == ShopProxy::PurchaseErrors::PurchaseProductCancelled ? "purchase_product_cancelled"
                                                                      : "purchase_product";
}

std::string ErrorText(std::string_view part, std::string_view key) {
  // For "title" and "init_store" the key is "shop_proxy/error_title_init_store".
  return LocalizationManager::GetText(fmt::format("shop_proxy/error_{}_{}", part, key));
}

Shared<ShopProductDTO> Find(const ShopProxy::ProductList& list, const std::string& productId) {
  const auto found = std::ranges::find(list, productId, [](const auto& product) { return product->ProductId(); });
  return found == list.end() ? nullptr : *found;
}

/// A discounted product takes the place of its twin, and shows the twin's price.
ShopProxy::ProductList OriginalPriceCheck(const ShopProxy::ProductList& list) {
  // Twins are removed from a copy, because the loop and Find still go through the full list. If A
  // is in its display term and names B as its original, A takes B's formatted price and B
  // disappears from the copy.
  ShopProxy::ProductList shown = list;
  for (const auto& product : list) {
    const auto twin = product->IsDisplayTerm() ? Find(list, product->OriginalPriceID()) : nullptr;
    if (!twin) continue;
    product->SetOriginalPrice(twin->FormattedPrice());
    std::erase(shown, twin);
  }
  return shown;
}

// Year and month become one number: 1990 and 4 give "199004". The day is not kept.
std::string GetDateValue(int year, int month) { return std::to_string(year * 100 + month); }

DateTime ToDateTime(const std::string& dateValue) {
  // Splits the number again, so "199004" becomes 1 April 1990. Text that is no number counts as 0,
  // which gives month 0.
  const int value = ParseInt(dateValue).value_or(0);
  return DateTime::Local(value / 100, value % 100, 1);
}

}  // namespace

std::string ShopProxy::GetErrorTitle(StartErrors error) { return ErrorText("title", TextKeyOf(error)); }

std::string ShopProxy::GetErrorMessage(StartErrors error) { return ErrorText("message", TextKeyOf(error)); }

std::string ShopProxy::GetErrorTitle(PurchaseErrors error) { return ErrorText("title", TextKeyOf(error)); }

std::string ShopProxy::GetErrorMessage(PurchaseErrors error) {
  return error == PurchaseErrors::PurchaseProductAPI ? "" : ErrorText("message", TextKeyOf(error));
}

void ShopProxy::OnEnter() {
  PurselyManager& iap = PurselyManager::Instance();
  iap.enable();
  iap.initStoreSucceededEvent.Add(this, [this] {
    // The store can also become ready when no start is waiting, as after OnExit, and then no
    // products are fetched.
    if (m_startRequest) PurselyBinding::fetchProducts();
  });
  iap.initStoreFailedEvent.Add(this, [this](const std::string& error) { FailStart(StartErrors::InitStore, error); });
  iap.fetchProductIdsSucceededEvent.Add(this, &ShopProxy::OnFetchProductIdsSucceeded);
  iap.productListRequestSucceededEvent.Add(this, &ShopProxy::OnProductListRequestSucceeded);
  iap.productListRequestFailedEvent.Add(
      this, [this](const std::string& error) { FailStart(StartErrors::RequestProducts, error); });
  iap.purchaseProductSucceededEvent.Add(this, &ShopProxy::OnPurchaseProductSucceeded);
  iap.purchaseProductFailedEvent.Add(this, &ShopProxy::OnPurchaseProductFailed);
  iap.purchaseProductCancelledEvent.Add(
      this, [this](const std::string& error) { FailPurchase(PurchaseErrors::PurchaseProductCancelled, error); });
  iap.purchaseProductAbortedEvent.Add(this, &ShopProxy::OnPurchaseProductAborted);
}

void ShopProxy::OnExit() {
  // Events that arrive after this find no request and change nothing. An unfinished purchase that
  // was found earlier is kept.
  m_startRequest.reset();
  m_purchaseRequest.reset();
}

Answer<ShopProxy::Started> ShopProxy::RequestStart() {
  Answer<Started> started;
  // Held before the store is set up, since the handlers drop events while no start is waiting.
  m_startRequest = StartRequest{started.Setter()};
  PurselyBinding::initStore(Settings::Current().storeKey);
  return started;
}

void ShopProxy::OnFetchProductIdsSucceeded(const std::string& json) {
  // Runs while the library is fetching, just after it has emptied Products, so the entries added
  // below do not pile up over repeated starts.
  if (!m_startRequest) return;
  ShopProductsVO list;
  try {
    list = FromJsonText<ShopProductsVO>(json);
  } catch (const std::exception& error) {
    // The library still goes on to query the store, with no ids. Its answer is ignored, since the
    // start is over by then.
    return FailStart(StartErrors::RequestProducts, error.what());
  }
  for (const auto& product : list.product_list) {
    // The sale and the bonus belong to the whole list and are handed to each product.
    PurselyManager::Instance().Products.push_back(MakeShared<ShopProductDTO>(product, list.shop_sale, list.shop_bonus));
  }
}

void ShopProxy::OnProductListRequestSucceeded(const std::vector<Shared<PurselyProduct>>& products) {
  if (!m_startRequest) return;
  ProductList list;
  for (const auto& entry : products) {
    if (const auto product = entry.As<ShopProductDTO>(); product && product->IsValid()) list.push_back(product);
  }
  for (const StorePurchase& purchase : PurselyManager::Instance().RemainTransactions) {
    const auto product = Find(list, purchase.productId);
    // Monthly passes are not consumed after verification, so one that the store still reports is
    // no sign of an unfinished purchase. Purchases of products missing from the list are passed
    // over too.
    if (!product || product->IsMonthly()) continue;
    // Kept before the start fails, because the callback may ask for the restore at once.
    m_remainTransaction.emplace(purchase, false);
    return FailStart(StartErrors::RemainTransactions, "RemainTransactions");
  }
  // Twins are hidden only here, after the search above, so that an unfinished purchase of a hidden
  // twin is still found.
  std::exchange(m_startRequest, {})->give(Started{.products = OriginalPriceCheck(list)});
}

// Requests are forgotten before their callbacks run, since a callback may begin the next one.
void ShopProxy::FailStart(StartErrors error, const std::string& detail) {
  if (const auto request = std::exchange(m_startRequest, {})) request->give(Started{.error = error, .detail = detail});
}

Answer<ShopProxy::Purchased> ShopProxy::RequestPurchase(const std::string& productId, const Shared<LoginDTO>& login) {
  Answer<Purchased> purchased;
  // Stored before the store is called, so that an early event finds its request.
  m_purchaseRequest = PurchaseRequest{.login = login, .give = purchased.Setter()};
  PurselyBinding::purchaseProduct(productId);
  return purchased;
}

Answer<ShopProxy::Purchased> ShopProxy::RequestRestore(const Shared<LoginDTO>& login) {
  Answer<Purchased> restored;
  const auto give = restored.Setter();
  // Taken out, so one found purchase can be restored once. Another restore without a new start in
  // between fails with "FailedToRestore".
  const auto transaction = std::exchange(m_remainTransaction, {});
  if (!transaction) {
    give(Purchased{.error = PurchaseErrors::PurchaseProduct, .detail = "FailedToRestore"});
    return restored;
  }
  m_purchaseRequest = PurchaseRequest{.login = login, .give = give, .isRestore = true};
  PurselyBinding::restartTransaction(*transaction);
  return restored;
}

void ShopProxy::OnPurchaseProductSucceeded(const PurselyTransaction& transaction) {
  // The request stays in place while the new state is fetched, which keeps IsProcessing true. The
  // flag makes a second success event for it do nothing.
  if (!m_purchaseRequest || std::exchange(m_purchaseRequest->isExecuted, true)) return;
  const auto product = GetProdcut(transaction.productId());
  // A product that is no longer listed has no price to report, so tracking is skipped.
  if (product) EventTracker::SendForPurchase(product->PriceValue(), product->Currency(), transaction.transactionId());

  // The purchase has been paid and credited, so it is complete even if the new state cannot be fetched.
  StartGlobalTask(CompletePurchase(product, m_purchaseRequest->login));
}

// Both are asked without a retry, so a failure fails its answer at once. One that was let go, as at a start over,
// leaves the request to go with the proxy's reset.
Task ShopProxy::CompletePurchase(Shared<ShopProductDTO> product, Shared<LoginDTO> login) {
  // An unlisted product takes the other branch and refreshes the currency counts.
  if (product && product->IsMonthly()) {
    const auto state = co_await RequestFanClubInfo(login);
    // Other failures fall through to the successful answer below.
    if (!state && state.Why() == Failed::LetGo) co_return;
  } else {
    const auto counts = co_await RequestPulseGemDetail();
    if (!counts && counts.Why() == Failed::LetGo) co_return;
    // The counts are applied only if the request succeeded, a login was given and the answer holds
    // a value.
    if (counts && login && *counts) login->User()->UpdatePulseGem(*counts);
  }
  // OnExit may have dropped the request during the wait, so it is tested again.
  if (const auto request = std::exchange(m_purchaseRequest, {})) request->give(Purchased{.product = product});
}

void ShopProxy::OnPurchaseProductFailed(const std::string& error) {
  // The server's refusals come as JSON and the store's errors as other text. {"error": "Limit
  // reached"} gives PurchaseProductAPI with the detail "Limit reached".
  if (IsJsonWith(error, "error")) return FailPurchase(PurchaseErrors::PurchaseProductAPI, ErrorOf(error));
  FailPurchase(PurchaseErrors::PurchaseProduct, error);
}

void ShopProxy::OnPurchaseProductAborted(const std::string& error) {
  // The slot is emptied for a plain purchase as well, so IsProcessing no longer reports it even
  // though no answer is given.
  const auto request = std::exchange(m_purchaseRequest, {});
  if (request && request->isRestore)
    request->give(Purchased{.error = PurchaseErrors::PurchaseProduct, .detail = ErrorOf(error)});
}

void ShopProxy::FailPurchase(PurchaseErrors error, const std::string& detail) {
  if (const auto request = std::exchange(m_purchaseRequest, {}))
    request->give(Purchased{.error = error, .detail = detail});
}

Shared<ShopProductDTO> ShopProxy::GetProdcut(const std::string& productId) const {
  return PurselyManager::Instance().FindProduct(productId).As<ShopProductDTO>();
}

Answer<bool> ShopProxy::RequestShopConfirm(const Shared<ShopProductDTO>& product) {
  Answer<bool> canBuy;
  const auto request = CreateGetRequest().AddPayload("shop_master_code", product->ShopMasterCode());
  RequestJson<ShopConfirmVO>("/api/shop/confirm", request,
                             [give = canBuy.Setter()](Shared<ShopConfirmVO> vo) { give(vo->can_buy); });
  return canBuy;
}

Answer<Shared<PulseGemUpdatedVO>> ShopProxy::RequestPulseGemDetail() {
  Answer<Shared<PulseGemUpdatedVO>> answer;
  RequestJson<PulseGemUpdatedVO>("/api/user/pulse_gem_detail", answer.Setter());
  return answer;
}

Answer<Shared<ShopProductsMonthlyDTO>> ShopProxy::RequestFanClubInfo(const Shared<LoginDTO>& login) {
  Answer<Shared<ShopProductsMonthlyDTO>> answer;
  const auto onAnswer = [this, login, give = answer.Setter()](Shared<ShopProductsMonthlyVO> vo) {
    // The member and the login are updated before the answer, so its receiver already sees the new
    // state in both.
    m_ShopProductsMonthly = MakeShared<ShopProductsMonthlyDTO>(vo);
    if (login) login->UpdateFanClub(m_ShopProductsMonthly->isFanClub());
    give(m_ShopProductsMonthly);
  };
  RequestJson<ShopProductsMonthlyVO>("/api/fanclub/info", onAnswer);
  return answer;
}

std::string ShopProxy::NowDateValue() const {
  // Uses the server's time, so the device's clock does not decide the month.
  const DateTime now = UnixTime::FromUnixTime(CurrentServerTime());
  return GetDateValue(now.Year(), now.Month());
}

void ShopProxy::SaveAgeVerification(int birthYear, int birthMonth) {
  SetWritableMaster(AGE_VERIFICATION, BIRTH_DATE_KEY, GetDateValue(birthYear, birthMonth));
  // Keeps the month in which the age was given, beside the month of birth.
  SetWritableMaster(AGE_VERIFICATION, AGE_VERIFICATION_KEY, NowDateValue());
}

DateTime ShopProxy::GetBirthday() const { return ToDateTime(GetWritableMaster(BIRTH_DATE_KEY)); }

// Only the month of birth is known, so the age is counted from the first day of the month after
// it. A stored "200604" counts from 1 May 2006, and is compared with the first day of the current
// month.
int ShopProxy::CalcAge() const { return Utils::GetAge(GetBirthday().AddMonths(1), ToDateTime(NowDateValue())); }

}  // namespace tunora
