#pragma once

#include <optional>

#include "scenes/tips/guide.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/shop/costume/product_info.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class Toggle;
}  // namespace engine

namespace tunora {

class CharacterMasterDTO;

/// One character of a costume set on the character page: ticked to be bought, marked when already owned.
class CostumeSelectNode : public BaseView {
  COMPONENT(CostumeSelectNode, BaseView);

 public:
  void Setup(const GameShopListDTO& entry);
  /// The costume has just been bought.
  void Received();
  void SetSelectActive(bool isActive);

  const std::string& ProductCode() const { return m_ProductCode; }
  bool IsReceived() const { return m_IsReceived; }
  bool IsOn() const;
  /// Takes the tap on the tick that the page has let through: a costume already owned keeps its mark.
  void ToggleTick();
  Ref<Image> SchoolLabel() const { return m_SchoolLabel; }

 protected:
  /// The name of the view event of a tap.
  virtual ViewEvent<Ref<CostumeSelectNode>> SelectEvent() const = 0;

 private:
  void OnCheck();

  Ref<Image> m_SchoolLabel;
  Ref<GameObject> m_AlreadyPurchase;
  Ref<Toggle> m_Checkmark;
  Ref<GameObject> m_SelectFrame;
  std::string m_ProductCode;
  bool m_IsReceived = false;
};

/// The character page of a costume shop: a node for each character of the set, ticks, the total, a preview of the
/// character on show and its arrows, and the purchase check. Each shop previews in its own way.
class CostumeSelect : public UIBasePage {
  COMPONENT(CostumeSelect, UIBasePage);

 public:
  /// On each entry to the page.
  Task Init(ProductInfo info);
  /// After a purchase, with the holding that the purchase left.
  void UpdateSelectedChara(ProductInfo info, int holding);
  /// Empties the page on the way back to the list.
  void Reset();
  void SetNowPrice(int total);

  // What the page stands at; for those who look on.
  const std::string& NowSelectCode() const { return m_NowSelectCharaCode; }
  std::vector<std::string> SelectedCodes() const;
  int NowPriceValue() const { return m_NowPriceValue; }

 protected:
  void OnUpdate() override;

  /// Fills the page: first the head of the page (SetupHead), then the nodes and the preview.
  virtual Task Setup(ProductInfo info) = 0;
  /// Shows the character of that product in the preview, and accepts taps again at its end.
  virtual Task ChangePreview(std::string productCode) = 0;
  /// Takes the preview away: nothing is on show.
  virtual void HidePreview() = 0;
  /// Before a preview of a character who was not on show: the 2D-model shop shows its picture.
  virtual void ShowPreview() {}
  /// Lets go of the preview's figures or pictures and of the page's binder.
  virtual void ResetPreview() = 0;
  /// After a purchase, once the preview is hidden.
  virtual void AfterPurchase() {}
  virtual Guide::GuideTips GuideKind() const = 0;
  virtual ViewEvent<Ref<CostumeSelectNode>> SelectEvent() const = 0;
  virtual std::string AssetsBinderKey() const = 0;

  /// The set's icon, name, count and prices, or the sold-out look.
  void SetupHead(ProductInfo info);
  /// The set's entries in ascending product order.
  static std::vector<Shared<GameShopListDTO>> InProductOrder(std::vector<Shared<GameShopListDTO>> entries);
  /// The character master of an entry's costume; none when that names none.
  Shared<CharacterMasterDTO> CharacterOf(const GameShopListDTO& entry);
  Ref<CostumeSelectNode> AddNode(const Shared<GameShopListDTO>& entry);
  /// Preloads the packs with a binder of the page's own, registered under AssetsBinderKey.
  Task PreloadOwnBinder(PackPaths packs);
  Shared<IAssetsBinder> OwnBinder();
  void HideArrows() { ShowArrows(false); }
  void AcceptTaps() { m_IsEnableTap = true; }

  /// The nodes go into its content.
  Ref<ScrollView> m_CharacterList;
  Ref<CostumeSelectNode> m_CharacterNode;
  Ref<GameObject> m_NonSelectChara;

  std::optional<ProductInfo> m_ProductInfo;
  std::vector<Shared<GameShopListDTO>> m_ShopList;
  std::vector<Ref<CostumeSelectNode>> m_SelectNodeList;
  std::string m_NowSelectCharaCode;
  bool m_IsEnableTap = true;

 private:
  void SelectChara(const Ref<CostumeSelectNode>& node);
  Task SetupChara(std::string productCode);
  void ShowChara(bool isRight);
  void OnMoveRight();
  void OnMoveLeft();
  void OnConfirPurchase();
  void OnReturnCostumeSelect();
  void OnShowGuide();
  void ShowArrows(bool isShown);
  void SelectNode(const std::string& productCode);
  void InsertSelected(const Shared<GameShopListDTO>& entry);
  int UnreceivedSelectedCount() const;
  void ShowSoldOut();

  std::string m_DefaultCancelStr;
  std::string m_SoldOutCancelStr;
  Ref<GameObject> m_CostumeBase;
  Ref<Text> m_CostumeName;
  Ref<GameObject> m_RightArrow;
  Ref<GameObject> m_LeftArrow;
  Ref<GameObject> m_PurchaseInfo;
  Ref<Text> m_ListPrice;
  Ref<Text> m_SelectCharaCount;
  Ref<Text> m_TotalPrice;
  Ref<Button> m_CheckPurchase;
  /// Says what the purchase check waits for when the holding of a currency other than gems falls short of the total.
  Ref<Text> m_ShortageText;
  Ref<Text> m_CancelButtonText;
  Ref<Image> m_PriceIcon1;
  Ref<Image> m_PriceIcon2;
  Ref<Image> m_PriceIcon3;

  int m_Price = 0;
  int m_HaveMoney = 0;
  int m_NowPriceValue = 0;
  /// The ticked characters that are not yet received, in product order.
  std::vector<Shared<GameShopListDTO>> m_SelectedProducts;
  Action<> m_ReleaseBinder;
  /// The change of preview under way, which ends with the page's contents.
  TaskHandle m_previewTask;
  bool m_handlersAdded = false;

 protected:
  Ref<CostumeSelectNode> m_SelectedNode;
};

}  // namespace tunora
