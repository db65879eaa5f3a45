#pragma once

#include "engine/widgets/button.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/shop/costume/confir_info.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class ShopProductMasterDTO;
class UIIconBuilder;

/// One costume set of the list: its name and icon, the marks of news and of an end of sale, and a price button for each
/// currency that buys it, or the sold-out frame. Both shops use it.
class ChibiCharaCostumeListNode : public BaseView {
  COMPONENT(ChibiCharaCostumeListNode, BaseView);

 public:
  void Setup(const Shared<ShopCategoryMasterDTO>& category, const Shared<GameShopListDTO>& entry,
             UIIconBuilder& iconBuilder, int64_t now, bool isSoldOut, const PriceIcons& priceIcons);
  void UpdateProductInfo(const Shared<GameShopListDTO>& entry, bool isSoldOut, const PriceIcons& priceIcons);
  void SetPriceButton1(const Shared<GameShopCurrencyDTO>& currency, const PriceIcons& priceIcons);
  void SetPriceButton2(const Shared<GameShopCurrencyDTO>& currency, const PriceIcons& priceIcons);

  /// The sale has an end.
  bool IsPeriodLimited() const;
  std::string CategoryMasterCode() const;
  int OrderIndex() const;
  bool IsSoldOut() const { return m_IsSoldOut; }

 private:
  // For the template: 1 and 2 are the price buttons, 0 the sold-out frame.
  void GotoCharaSelect(int button);
  void DressButton(const Ref<Button>& button, const Ref<Image>& icon, const Ref<Text>& price,
                   const Shared<GameShopCurrencyDTO>& currency, const PriceIcons& priceIcons);

  std::string m_DateUntilStr;
  Ref<Text> m_Title;
  Ref<GameObject> m_CostumeBase;
  Ref<GameObject> m_NewLabel;
  Ref<Text> m_Period;
  Ref<GameObject> m_PeriodLabel;
  Ref<GameObject> m_ButtonGroup;
  Ref<Button> m_Purchase1;
  Ref<Image> m_Purchase1Icon;
  Ref<Text> m_Purchase1Price;
  Ref<Button> m_Purchase2;
  Ref<Image> m_Purchase2Icon;
  Ref<Text> m_Purchase2Price;
  Ref<GameObject> m_SoldOutFrame;

  Shared<ShopCategoryMasterDTO> m_Category;
  Shared<ShopProductMasterDTO> m_Product;
  Shared<GameShopCurrencyDTO> m_Currency1;
  Shared<GameShopCurrencyDTO> m_Currency2;
  bool m_IsSoldOut = false;
};

/// The rows are the same in both shops.
using Live2DCostumeListNode = ChibiCharaCostumeListNode;

/// The first page of a costume shop: a row for each set on sale, with tabs for all sets and the time-limited ones.
class CostumeList : public UIBasePage {
  COMPONENT(CostumeList, UIBasePage);

 public:
  void Init(const CostumeProductMap& products, int64_t now, const PriceIcons& priceIcons);
  /// After a purchase: the rows change in place.
  void UpdateCostumeProduct(const CostumeProductMap& products, int64_t now, const PriceIcons& priceIcons);

  const std::vector<Ref<ChibiCharaCostumeListNode>>& Rows() const { return m_CostumeNodeList; }

 protected:
  bool AnyPeriodLimited() const;
  /// After the rows are built.
  virtual void OnBuilt() = 0;
  /// The time-limited tab is on; whether any row is time-limited.
  virtual void OnLimitedTab(bool hasLimited) = 0;
  virtual void OnAllTab() {}

  Ref<GameObject> m_TabGroup;

 private:
  Ref<ChibiCharaCostumeListNode> AddRow(const CostumeSet& set, int64_t now, const PriceIcons& priceIcons);
  void SortRows();
  void OnAllTabChanged(bool isOn);
  void OnPeriodLimitedTabChanged(bool isOn);

  Ref<ScrollView> m_ProductList;
  Ref<ChibiCharaCostumeListNode> m_ProductNode;
  std::vector<Ref<ChibiCharaCostumeListNode>> m_CostumeNodeList;
};

class ChibiCharaCostumeList : public CostumeList {
  COMPONENT(ChibiCharaCostumeList, CostumeList);

 private:
  void OnBuilt() override;
  void OnLimitedTab(bool hasLimited) override;
  void OnAllTab() override;

  Ref<GameObject> m_NoCostumeLimited;
  bool m_IsExistsLimitedCostume = true;
};

class Live2DCostumeList : public CostumeList {
  COMPONENT(Live2DCostumeList, CostumeList);

 private:
  void OnBuilt() override;
  void OnLimitedTab(bool) override {}

  Ref<GameObject> m_NoCostume;
};

}  // namespace tunora
