#pragma once

#include "engine/core/shared.h"
#include "engine/store/billing_service.h"
#include "records/shop/pursely_product.h"

namespace tunora {

/// The purchase library. It has the game server verify every store receipt, and only then consumes the purchase; one
/// that is cut off before that stays with the store and can be restarted. One that the server refuses for good, as a
/// restarted purchase past its product's limit, is consumed as well, and fails with the server's words.
namespace Pursely {

struct PurselyTransaction {
  /// Takes the price and the quantity from the listed product, if there is one.
  PurselyTransaction(StorePurchase purchase, bool isMonthly);

  const std::string& productId() const { return platformTransaction.productId; }
  const std::string& transactionId() const { return platformTransaction.orderId; }

  StorePurchase platformTransaction;
  bool IsMonthly;
  std::string currency;
  std::string price;
  int quantity = 0;
};

/// The one purchase state, and its events.
class PurselyManager {
 public:
  static PurselyManager& Instance();

  /// Starts listening to the store.
  void enable();
  Shared<PurselyProduct> FindProduct(const std::string& productId) const;

  std::vector<Shared<PurselyProduct>> Products;
  /// Paid for and not consumed, as of the last product list.
  std::vector<StorePurchase> RemainTransactions;
  bool IsPurchasing = false;

  Signal<> initStoreSucceededEvent;
  Signal<std::string> initStoreFailedEvent;
  Signal<> productListRequestStartedEvent;
  /// The server's list as JSON. The handler fills Products from it.
  Signal<std::string> fetchProductIdsSucceededEvent;
  Signal<std::vector<Shared<PurselyProduct>>> productListRequestSucceededEvent;
  Signal<std::string> productListRequestFailedEvent;
  Signal<> purchaseProductStartedEvent;
  Signal<PurselyTransaction> purchaseProductSucceededEvent;
  Signal<std::string> purchaseProductFailedEvent;
  Signal<std::string> purchaseProductCancelledEvent;
  /// The server refused a monthly pass.
  Signal<std::string> purchaseProductAbortedEvent;

 private:
  bool m_isEnabled = false;
};

/// Whether the text is a JSON object that mentions the key.
bool IsJsonWith(std::string_view text, std::string_view key);

// Each is answered by the manager's events. A "continuation" is a monthly pass.
namespace PurselyBinding {

void initStore(const std::string& key);
void initContinuationStore(const std::string& key);
void fetchProducts();
void purchaseProduct(const std::string& productId);
void purchaseContinuationProduct(const std::string& productId);
void restartTransaction(const PurselyTransaction& transaction);

}  // namespace PurselyBinding
}  // namespace Pursely

}  // namespace tunora
