#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace tunora {

class ShopProductDTO;
class UserDTO;

/// What the gem shop's dialogs tell their page.
namespace PGShopEvent {
// These two come with a Shared<ShopProductDTO>.
inline constexpr ViewEvent<Shared<ShopProductDTO>> PurchaseGems{"PurchaseGems"};
inline constexpr ViewEvent<Shared<ShopProductDTO>> CheckPurchase{"CheckPurchase"};
inline constexpr ViewEvent<> ProductZero{"ProductZero"};
inline constexpr ViewEvent<> TermsOfUse{"TermsOfUse"};
inline constexpr ViewEvent<> PaymentServicesAct{"PaymentServicesAct"};
inline constexpr ViewEvent<> SpecifiedCommercialAct{"SpecifiedCommercialAct"};
}  // namespace PGShopEvent

/// The row of one pack of gems.
class PGShopProductFrame : public BaseView {
  COMPONENT(PGShopProductFrame, BaseView);

 public:
  void UpdateProduct(const Shared<ShopProductDTO>& product);
  const std::string& ProductID() const;
  void OnPurchase();

 private:
  void ShowPrice();

  Ref<GameObject> m_SaleLabel;
  Ref<GameObject> m_BonusLabel;
  Ref<GameObject> m_DisableCover;
  Ref<GameObject> m_SaleObject;
  Ref<GameObject> m_TimeLimitObject;
  Ref<GameObject> m_TotalCountObject;
  Ref<Text> m_Quantity;
  Ref<Text> m_Title;
  Ref<Text> m_Price;
  Ref<Text> m_SaleBeforePrice;
  Ref<Text> m_SaleAfterPrice;
  Ref<Text> m_TimeLimit;
  Ref<Text> m_TotalCount;
  Ref<Transform> m_SaleBeforePriceLine;
  Shared<ShopProductDTO> m_product;
};

/// Lists the packs on sale below the gems that the player holds.
class PGShopDialog : public BaseDialog {
  COMPONENT(PGShopDialog, BaseDialog);

 public:
  static constexpr int LimitUpperValue = 999999;

  void Open(const UserDTO& user, const std::vector<Shared<ShopProductDTO>>& products);
  void UpdatePulseGemValue(const UserDTO& user);
  /// An empty list leaves the rows as they are.
  void UpdateShopProduct(std::vector<Shared<ShopProductDTO>> products);
  bool IsCreatedProducts() const { return !m_Products.empty(); }

 private:
  Ref<PGShopProductFrame> FrameOf(const std::string& productId);

  Ref<Text> m_TotalPulseGem;
  Ref<Text> m_PaidPulseGem;
  Ref<Text> m_FreePulseGem;
  Ref<ScrollView> m_ScrollRect;
  Ref<PGShopProductFrame> m_FramePrefab;
  Ref<GameObject> m_Footer;
  std::vector<Ref<PGShopProductFrame>> m_Products;
};

/// Tells how many gems a purchase has brought, and whether the device could not keep that it is done.
class PGShopSuccessDialog : public BaseDialog {
  COMPONENT(PGShopSuccessDialog, BaseDialog);

 public:
  /// The product is none when a restored purchase is no longer listed.
  void Open(const Shared<ShopProductDTO>& product, Action<> opened = {});

 private:
  Ref<Text> m_Description;
};

}  // namespace tunora
