#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/signal.h"
#include "engine/device/storage_fault.h"

namespace engine {

struct StoreProduct {
  std::string productId;
  std::string title;
  std::string description;
  std::string formattedPrice;
  int64_t priceMicros = 0;
  std::string currencyCode;
  std::string type;
  RECORD_FIELDS(productId, title, description, formattedPrice, priceMicros, currencyCode, type)
};

/// What a receipt says.
struct StoreReceipt {
  std::string productId;
  std::string orderId;
  RECORD_FIELDS(productId, orderId)
};

struct StorePurchase {
  std::string productId;
  std::string orderId;
  /// A StoreReceipt as JSON.
  std::string receipt;
  std::string signature;
  RECORD_FIELDS(productId, orderId, receipt, signature)
};

/// Stands in for an app store, with no money involved. It sells the products in the resources' "Store/products",
/// asking the buyer first on a sheet of its own, and a purchase stays owned, also over a restart, until it is
/// consumed. Every answer comes in a later frame.
class BillingService {
 public:
  static constexpr int USER_CANCELED = -1005;

  static BillingService& Instance();
  static std::string Sign(const std::string& receipt, const std::string& key);

  /// The key signs the receipts.
  void Init(std::string key);
  void QueryInventory(const std::vector<std::string>& productIds);
  void Purchase(const std::string& productId);
  void Consume(const std::string& productId);
  /// Stands in for the buyer, whose answer to the store's question comes at once. Without one, the store's own sheet
  /// asks, and nothing is bought until the buyer agrees there.
  void SetBuyer(std::function<bool(const StoreProduct&)> agrees) { m_buyerAgrees = std::move(agrees); }
  /// Why the device does not yet hold that a purchase was consumed, while it does not: the purchase is done, and the
  /// ledger is brought up to date at its next use that the storage takes.
  std::optional<StorageFault> UnkeptFault() const { return m_unkeptFault; }

  Signal<> onBillingSupported;
  Signal<std::string> onBillingNotSupported;
  Signal<std::vector<StorePurchase> /*owned*/, std::vector<StoreProduct>> onInventory;
  Signal<std::string> onInventoryFailed;
  Signal<StorePurchase> onPurchased;
  Signal<std::string, int /*code*/> onPurchaseFailed;
  Signal<StorePurchase> onConsumed;
  Signal<std::string> onConsumeFailed;

 private:
  /// What the store holds on the device.
  struct Ledger;

  /// What keeps the store from taking the payment that the buyer agreed to, for the buyer to try again.
  std::optional<std::string> Conclude(const std::string& productId, bool agrees);
  /// Without the purchases that this run has consumed and the device could not yet let go of.
  Ledger ReadLedger();
  void WriteLedger(const Ledger& ledger);

  std::string m_key;
  std::vector<StoreProduct> m_products;
  std::function<bool(const StoreProduct&)> m_buyerAgrees;
  /// Their order ids.
  std::vector<std::string> m_unkeptConsumes;
  std::optional<StorageFault> m_unkeptFault;
};

}  // namespace engine
