#pragma once

#include "engine/format/date_time.h"
#include "foundation/async/answer.h"
#include "proxies/shop/pursely.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct PulseGemUpdatedVO;
class LoginDTO;
class ShopProductDTO;
class ShopProductsMonthlyDTO;

/// The shop of premium currency, which sells through the store. It holds at most one start and one purchase.
class ShopProxy : public MasterUsableProxy {
 public:
  enum class StartErrors { InitStore = 1, RemainTransactions, RequestProducts };
  enum class PurchaseErrors { PurchaseProduct, PurchaseProductAPI, PurchaseProductCancelled };

  using ProductList = std::vector<Shared<ShopProductDTO>>;

  /// How a start ended: its products, or its error with the store's detail.
  struct Started {
    ProductList products;
    std::optional<StartErrors> error;
    std::string detail;
  };
  /// How a purchase or a restore ended: the product paid for (none if it is no longer listed), or its error with the
  /// detail. A restore that the store aborts fails as PurchaseProduct.
  struct Purchased {
    Shared<ShopProductDTO> product;
    std::optional<PurchaseErrors> error;
    std::string detail;
  };

  static std::string GetErrorTitle(StartErrors error);
  static std::string GetErrorMessage(StartErrors error);
  static std::string GetErrorTitle(PurchaseErrors error);
  /// Empty for PurchaseProductAPI, whose detail is the server's own message.
  static std::string GetErrorMessage(PurchaseErrors error);

  void OnEnter() override;
  void OnExit() override;

  /// Gets the products and their prices. An unfinished purchase ends it with RemainTransactions: then RequestRestore.
  Answer<Started> RequestStart();
  /// `login` may be none. A purchase that has been paid is answered once it is credited, even when the new counts
  /// cannot be fetched.
  Answer<Purchased> RequestPurchase(const std::string& productId, const Shared<LoginDTO>& login);
  Answer<Purchased> RequestRestore(const Shared<LoginDTO>& login);
  bool IsProcessing() const { return m_startRequest || m_purchaseRequest; }
  Shared<ShopProductDTO> GetProdcut(const std::string& productId) const;

  /// Whether the product may be bought now.
  Answer<bool> RequestShopConfirm(const Shared<ShopProductDTO>& product);
  const Shared<ShopProductsMonthlyDTO>& ShopProductsMonthly() const { return m_ShopProductsMonthly; }

  // This edition has no limits by age.
  bool NeedsToAgeVerification() const { return false; }
  bool NeedsToParentalAuthorityAgreement() const { return false; }
  bool CanSale() const { return true; }
  void SaveAgeVerification(int birthYear, int birthMonth);
  /// The first day of the stored month. These two throw when none has been stored.
  DateTime GetBirthday() const;
  int CalcAge() const;

 private:
  // The store answers through its events: the request that it answers holds the answer's setter until then.
  struct StartRequest {
    Action<Started> give;
  };

  struct PurchaseRequest {
    Shared<LoginDTO> login;
    Action<Purchased> give;
    /// A restore that the store aborts ends as a failed purchase; an aborted purchase ends unanswered.
    bool isRestore = false;
    bool isExecuted = false;
  };

  void OnFetchProductIdsSucceeded(const std::string& json);
  void OnProductListRequestSucceeded(const std::vector<Shared<Pursely::PurselyProduct>>& products);
  void FailStart(StartErrors error, const std::string& detail);

  void OnPurchaseProductSucceeded(const Pursely::PurselyTransaction& transaction);
  /// Fetches the new counts or the fan club's state: a paid purchase is complete once they are answered or have failed
  /// before the player.
  Task CompletePurchase(Shared<ShopProductDTO> product, Shared<LoginDTO> login);
  Answer<Shared<PulseGemUpdatedVO>> RequestPulseGemDetail();
  /// `login` may be none.
  Answer<Shared<ShopProductsMonthlyDTO>> RequestFanClubInfo(const Shared<LoginDTO>& login);
  void OnPurchaseProductFailed(const std::string& error);
  void OnPurchaseProductAborted(const std::string& error);
  void FailPurchase(PurchaseErrors error, const std::string& detail);

  std::string NowDateValue() const;

  std::optional<StartRequest> m_startRequest;
  std::optional<PurchaseRequest> m_purchaseRequest;
  std::optional<Pursely::PurselyTransaction> m_remainTransaction;
  Shared<ShopProductsMonthlyDTO> m_ShopProductsMonthly;
};

}  // namespace tunora
