#pragma once

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "records/shop/game_shop_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class RawImage;
}

namespace tunora {

class ItemPackDetailPopup;
class ItemShopNumberSelect;
class Slide;

/// One product of the item shop: its icon, name, counts, reset, lock and a buy button for each currency it is sold for.
class ItemShopNode : public BaseView {
  COMPONENT(ItemShopNode, BaseView);

 public:
  // The slots of the buy buttons.
  static constexpr int SOLBRITE_COIN_SLOT = 0;
  static constexpr int GOLD_SLOT = 1;
  static constexpr int PULSE_GEM_SLOT = 2;
  static constexpr int PAID_PULSE_GEM_SLOT = 3;

  virtual void SetData(const Shared<GameShopListDTO>& product, int64_t now, int rank);
  void onBuyButton(int slot);
  void SetNumberSelect(Ref<ItemShopNumberSelect> dialog) { m_ItemShopNumberSelect = std::move(dialog); }
  const Shared<GameShopListDTO>& GameShopList() const { return m_GameShopList; }

  /// "{0}/{1}/{2} {3}:{4:D2}" in the device's time, then the text of the key.
  /// The date and time, and the text after it.
  static std::string PeriodText(const DateTime& time, const std::string& after);
  /// The reset text for a limit type, or none for a type that the list does not hold.
  static std::string ResetText(const std::vector<std::string>& texts, ShopProductMasterDTO::LIMIT_TYPE type);

 protected:
  void SetUpCommon(int rank, int64_t now);
  void HideBuyButtons();
  virtual void SetUpBuyButton(int slot, const Shared<GameShopCurrencyDTO>& currency);

  Shared<GameShopListDTO> m_GameShopList;
  Ref<Text> m_ItemName;
  Ref<Text> m_ItemNumber;
  Ref<Text> m_ItemResetText;
  Ref<Text> m_PeriodText;
  Ref<Text> m_LockText;
  Ref<GameObject> m_Icon;
  Ref<GameObject> m_NewObject;
  Ref<GameObject> m_Period;
  Ref<GameObject> m_CoverObject;
  Ref<GameObject> m_LockObject;
  std::vector<Ref<Button>> m_BuyButton;
  std::vector<Ref<Text>> m_PriceTextList;
  std::vector<Ref<GameObject>> m_HaveMaxImage;
  std::vector<Shared<GameShopCurrencyDTO>> m_SaveCurrencyNumber;
  Ref<ItemShopNumberSelect> m_ItemShopNumberSelect;
  std::string m_ItemNumberMes;
  std::string m_LockMes;
  std::vector<std::string> m_ResetMesList;
};

/// The item shop's page: the tabs and the list of products.
class ItemShopManager : public UIBasePage {
  COMPONENT(ItemShopManager, UIBasePage);

 public:
  using SUB_TYPE = ShopCategoryMasterDTO::SUB_TYPE;

  /// Rebuilds the list and shows the tab.
  virtual void SetData(const Shared<GameShopDTO>& shop, SUB_TYPE tab);
  void SetList(SUB_TYPE tab);
  SUB_TYPE TagType() const { return m_TagType; }
  void OnRightOut();

  void onPeriodItem(bool isOn) { OnTab(SUB_TYPE::PERIOD, isOn); }
  void onTraingItem(bool isOn) { OnTab(SUB_TYPE::TRAIMING, isOn); }
  void onSpecialItem(bool isOn) { OnTab(SUB_TYPE::SPECIAL, isOn); }
  void onHealItem(bool isOn) { OnTab(SUB_TYPE::HEAL, isOn); }
  void onOtherItem(bool isOn) { OnTab(SUB_TYPE::OTHER, isOn); }

  /// By order, then the rank-locked ones, then the sold-out ones.
  static std::vector<Shared<GameShopListDTO>> SortedProducts(std::vector<Shared<GameShopListDTO>> products, int rank);

 protected:
  void OnStart() override;
  void DestroyRows();
  /// A row for each product, set up and hidden, in the list's order.
  void BuildRows(const GameShopDTO& shop);
  void ScrollToTop();

  Ref<Slide> m_Slide;
  Ref<GameObject> m_Content;
  Ref<ScrollView> m_ScrolRect;
  Ref<ItemShopNode> m_ItemShopNode;
  Ref<GameObject> m_NoItemImage;
  Ref<ItemShopNumberSelect> m_ItemShopNumberSelect;
  std::vector<Ref<ItemShopNode>> m_ItemNodeLsit;
  SUB_TYPE m_TagType = SUB_TYPE::PERIOD;

 private:
  void OnTab(SUB_TYPE tab, bool isOn);
};

/// An item pack for sale: its banner, its next reset or sale end, its details and its price in paid gems.
class ItemPackShopNode : public ItemShopNode {
  COMPONENT(ItemPackShopNode, ItemShopNode);

 public:
  void SetData(const Shared<GameShopListDTO>& product, int64_t now, int rank) override;
  void onDetail();

 private:
  void SetUpBuyButton(int slot, const Shared<GameShopCurrencyDTO>& currency) override;

  Ref<engine::RawImage> m_PackImage;
};

/// The item-pack shop's page: one list, no tabs.
class ItemPackShopManager : public ItemShopManager {
  COMPONENT(ItemPackShopManager, ItemShopManager);

 public:
  /// With the Shared<ItemPackMasterDTO> whose details to show.
  static constexpr ViewEvent<Shared<ItemPackMasterDTO>> OpenDetailEvent{"OpenItemPackDetail"};

  /// The tab is not used: all the packs show in one list.
  void SetData(const Shared<GameShopDTO>& shop, SUB_TYPE tab) override;

 private:
  void OnStart() override;

  Ref<ItemPackDetailPopup> m_ItemPackDetailPopup;
};

}  // namespace tunora
