#pragma once

#include "proxies/shop/shop_proxy.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class BaseDialog;
class PGShopAgeConfirmationDialog;
class PGShopAgeInputDialog;
class PGShopDialog;
class PGShopParentConfirmationDialog;
class PGShopPurchaseLimitDialog;
class PGShopSuccessDialog;
class UserDTO;
class WebViewManager;

/// The gem shop, which any screen can lay over itself. It destroys itself when the player leaves.
class PGShopManager : public UIBasePage {
  COMPONENT(PGShopManager, UIBasePage);

 public:
  static constexpr char PrefabName[] = "out_game/shop/pgshop_manager.prefab";
  /// Raised after the closed callback. Only the home page and the game shop's top listen, and only when they are the
  /// shop's parents; elsewhere it goes unheard.
  static constexpr ViewEvent<> CloseEvent{"ClosePGShop"};

  static Ref<PGShopManager> CreatePGShop(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent);
  static void CreatePGShop(const Shared<IAssetsBinder>& assetsBinder, const Ref<GameObject>& parent,
                           const Action<Ref<PGShopManager>>& callback);

  void SetOnPurchased(Action<> callback) { m_onPurchased = std::move(callback); }
  void SetPGShopClosedCallback(Action<> callback) { m_PGShopClosedCallback = std::move(callback); }
  /// Runs in place of the closed callback when the shop leaves because nothing is on sale.
  void SetOnProductZero(Action<> callback) { m_onProductZero = std::move(callback); }

 private:
  void Init();
  void OnDisable() override;
  void OnDestroy() override;
  const UserDTO& User();
  void UpdateShopList();
  Task ListProducts();
  void OnShopList(const ShopProxy::ProductList& products);
  void OnStartError(ShopProxy::StartErrors error, const std::string& detail);
  void Restore();
  Task RestorePurchase();
  void ShowShopDialog();
  void OpenAgeInput();
  void CheckPurchase(Shared<ShopProductDTO> product);
  void Purchase(Shared<ShopProductDTO> product);
  Task ConfirmAndPurchase(Shared<ShopProductDTO> product);
  void OnPurchaseEnded(const ShopProxy::Purchased& purchased);
  void OnPurchased(const Shared<ShopProductDTO>& product);
  void OnPurchaseError(ShopProxy::PurchaseErrors error, const std::string& detail);
  void OnProductZero();
  void OpenLegalText(void (WebViewManager::*open)(Action<>, Action<>));
  void OnCloseButton();
  void CloseShop();

  Ref<PGShopDialog> m_PGShopDialog;
  Ref<PGShopSuccessDialog> m_PurchaseSuccess;
  Ref<BaseDialog> m_PurchaseFailed;
  Ref<PGShopAgeInputDialog> m_AgeInputDialog;
  Ref<PGShopAgeConfirmationDialog> m_AgeConfDialog;
  Ref<PGShopParentConfirmationDialog> m_ParentConfDialog;
  Ref<PGShopPurchaseLimitDialog> m_PurchaseLimitDialog;
  Action<> m_PGShopClosedCallback;
  Action<> m_onPurchased;
  Action<> m_onProductZero;
  ShopProxy::ProductList m_Products;
  // Each is taken back by its answer, or when the scene is left or put away before that comes.
  LoadingViewHold m_listLoading;
  LoadingViewHold m_purchaseLoading;
  /// From its making until the first list of products, or the failure to get one, has been answered.
  bool m_isOpening = false;
  /// A restore has failed in this visit: a purchase still unfinished after it closes the shop rather than be offered
  /// again.
  bool m_isRestoreRefused = false;
  bool m_IsMultiTapEnabled = true;
  bool m_IsClosing = false;
  double m_shopOpenTime = 0;
};

}  // namespace tunora
