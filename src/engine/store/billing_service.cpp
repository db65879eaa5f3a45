/*
 * Sells the products of a local catalogue and keeps what was bought in a ledger, a JSON text in
 * the device's settings. Init has to load the key and the products first; Purchase then asks the
 * buyer, directly or through StoreSheet, and the reply goes to Conclude, which writes the ledger
 * before it announces the purchase. The ledger is read anew whenever it is needed, less the
 * consumed orders that m_unkeptConsumes still lists. Results go out as signals by way of Answer,
 * which puts them on a timer.
 */
#include "engine/store/billing_service.h"

#include <openssl/hmac.h>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/timers.h"
#include "engine/device/device.h"
#include "engine/device/storage_fault.h"
#include "engine/store/store_sheet.h"

namespace engine {
namespace {

constexpr char CATALOGUE[] = "Store/products";
constexpr char LEDGER_KEY[] = "store_ledger";
constexpr int ITEM_UNAVAILABLE = 4;
constexpr int ITEM_ALREADY_OWNED = 7;
constexpr int STORE_ERROR = 6;
constexpr char NO_ROOM_FOR_THE_LEDGER[] =
    "There is not enough free space on this device to record the purchase. You have not been charged.";
constexpr char LEDGER_NOT_WRITABLE[] =
    "This device's storage cannot be written, so the purchase cannot be recorded. You have not been charged.";

// The type_identity_t keeps the arguments out of the deduction, so the signal alone fixes the
// types and a literal can stand for a std::string. The arguments are copied into the callback, but
// the signal is held by reference and has to outlive the wait.
template <class... Args>
void Answer(const Signal<Args...>& signal, std::type_identity_t<Args>... args) {
  Timers::After(std::chrono::milliseconds(0), [&signal, args...] { signal.Emit(args...); });
}

}  // namespace

// A consume does not lower orderCount, so a product bought again gets a new order id.
struct BillingService::Ledger {
  int orderCount = 0;
  std::vector<StorePurchase> owned;
  RECORD_FIELDS(orderCount, owned)
};

BillingService& BillingService::Instance() {
  static BillingService service;
  return service;
}

BillingService::Ledger BillingService::ReadLedger() {
  Ledger ledger = FromJsonText<Ledger>(Device::Current().Settings().GetString(LEDGER_KEY, "{}"));
  if (m_unkeptConsumes.empty()) return ledger;
  // Matched by order and not by product, so that a later purchase of the same product is not
  // dropped with the consumed one.
  std::erase_if(ledger.owned, [this](const StorePurchase& purchase) {
    return std::ranges::count(m_unkeptConsumes, purchase.orderId) > 0;
  });
  // Tries again the write that failed before. If it fails once more, the list stays and the caller
  // still gets the filtered ledger.
  PassOverStorageFault("The store's ledger", [&] { WriteLedger(ledger); });
  return ledger;
}

void BillingService::WriteLedger(const Ledger& ledger) {
  // The clearing comes after the write, so a write that throws leaves the list for the next try.
  // The ledger passed in has to come from ReadLedger, which has already taken the listed orders
  // out of it.
  Device::Current().Settings().SetString(LEDGER_KEY, ToJsonText(ledger));
  m_unkeptConsumes.clear();
  m_unkeptFault.reset();
}

std::string BillingService::Sign(const std::string& receipt, const std::string& key) {
  std::array<unsigned char, 32> digest{};
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(receipt.data()),
       receipt.size(), digest.data(), nullptr);
  // Each byte becomes two digits, 10 being written 0a, so the 32 bytes of SHA-256 give 64
  // characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

void BillingService::Init(std::string key) {
  m_key = std::move(key);
  m_products.clear();
  for (const std::string& path : Resources::List(CATALOGUE)) {
    m_products.push_back(FromJsonText<StoreProduct>(Resources::Load<TextAsset>(path)->Text()));
  }
  if (m_key.empty() || m_products.empty()) return Answer(onBillingNotSupported, "The store is closed.");
  Answer(onBillingSupported);
}

void BillingService::QueryInventory(const std::vector<std::string>& productIds) {
  if (m_products.empty()) return Answer(onInventoryFailed, "The store is closed.");
  std::vector<StoreProduct> products = m_products;
  // Ids that the catalogue lacks are left out without an error. The owned purchases are sent
  // whole, whatever was asked for.
  std::erase_if(products, [&](const auto& product) { return std::ranges::count(productIds, product.productId) == 0; });
  Answer(onInventory, ReadLedger().owned, products);
}

void BillingService::Purchase(const std::string& productId) {
  const auto product = std::ranges::find(m_products, productId, &StoreProduct::productId);
  if (product == m_products.end()) return Answer(onPurchaseFailed, "The store has no such product.", ITEM_UNAVAILABLE);
  Ledger ledger = ReadLedger();
  if (std::ranges::count(ledger.owned, productId, &StorePurchase::productId) > 0) {
    return Answer(onPurchaseFailed, "You own this product already.", ITEM_ALREADY_OWNED);
  }
  // Holds the id and not the iterator, since another Init could reload m_products while the sheet
  // is open.
  const auto conclude = [this, productId](bool agrees) { return Conclude(productId, agrees); };
  if (!m_buyerAgrees) return StoreSheet::Ask(*product, conclude);
  // With no sheet to show the problem, it goes out as a signal. On the sheet's way the sheet takes
  // the returned text and stays open.
  if (const auto problem = conclude(m_buyerAgrees(*product))) Answer(onPurchaseFailed, *problem, STORE_ERROR);
}

std::optional<std::string> BillingService::Conclude(const std::string& productId, bool agrees) {
  // Nothing is taken until the buyer agrees: a purchase cancelled, or cut off while the store asks, leaves no trace.
  if (!agrees) {
    Answer(onPurchaseFailed, "Cancelled.", USER_CANCELED);
    return std::nullopt;
  }
  // Read and checked again, since the sheet may be answered long after Purchase looked.
  Ledger ledger = ReadLedger();
  if (std::ranges::count(ledger.owned, productId, &StorePurchase::productId) > 0) {
    Answer(onPurchaseFailed, "You own this product already.", ITEM_ALREADY_OWNED);
    return std::nullopt;
  }
  // Nothing is taken either until the ledger holds the purchase: one that the device cannot keep is not paid for.
  if (const auto fault = PassOverStorageFault("The store's record of the purchase", [&] {
        // The count goes up in this local copy, so a failed write uses up no number. With a stored
        // count of 4 the id ends in ".5".
        const std::string orderId = fmt::format("{}.{}", Device::Current().UniqueIdentifier(), ++ledger.orderCount);
        const std::string receipt = ToJsonText(StoreReceipt{productId, orderId});
        ledger.owned.push_back({productId, orderId, receipt, Sign(receipt, m_key)});
        WriteLedger(ledger);
      })) {
    return fault == StorageFault::Full ? NO_ROOM_FOR_THE_LEDGER : LEDGER_NOT_WRITABLE;
  }
  Answer(onPurchased, ledger.owned.back());
  return std::nullopt;
}

void BillingService::Consume(const std::string& productId) {
  Ledger ledger = ReadLedger();
  const auto owned = std::ranges::find(ledger.owned, productId, &StorePurchase::productId);
  if (owned == ledger.owned.end()) return Answer(onConsumeFailed, "You do not own this product.");
  // Taken out before the erase, which ends the iterator, because the signal and the fault's
  // message still need it.
  StorePurchase purchase = std::move(*owned);
  ledger.owned.erase(owned);
  // What was bought has been delivered by now. Where the ledger cannot let go of it, this run does, and writes it
  // once the storage takes it; a later run may be offered it again, and its consume then delivers nothing more.
  if (const auto fault = PassOverStorageFault(fmt::format("The store's record that {} was consumed", purchase.orderId),
                                              [&] { WriteLedger(ledger); })) {
    // Added to any earlier orders still waiting: one write that succeeds settles them all.
    m_unkeptConsumes.push_back(purchase.orderId);
    m_unkeptFault = fault;
  }
  Answer(onConsumed, purchase);
}

}  // namespace engine
