#pragma once

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "records/shop/game_shop_dto.h"
#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
}

namespace tunora {

class ItemPackMasterDTO;
class ItemShopConfirmPopUp;
class PopUp;
class UserDTO;

/// How many to buy: count buttons, a slider and the number keys, kept within the remaining count, the funds and the
/// holding limit.
class ItemShopNumberSelect : public BaseView {
  COMPONENT(ItemShopNumberSelect, BaseView);

 public:
  static constexpr int NO_HOLDING_LIMIT = 99999999;
  static constexpr int KEYBOARD_LENGTH = 8;

  void onOpen(const Shared<GameShopListDTO>& product, const Shared<GameShopCurrencyDTO>& currency);
  /// Returns the count kept.
  int SetBuyData(int count);
  void onCountButton(int step);
  void OnValueChanged(float value);
  void onKeyboard();
  void onDecision();
  void onCancel();
  void onClose();
  /// After gems were bought: the new balance, and the confirmation once more.
  void UpdatePulseGem();

  /// The number typed, or 1 when it is none.
  static int ParseCount(const std::string& text);

  struct Count {
    int count = 0;
    /// The holding maximum kept the count down, or was just reached.
    bool isAtHoldingMax = false;
    bool operator==(const Count&) const = default;
  };
  /// The count kept of the one asked for: none below 1, no more than can be held, and no more than the limit.
  static Count KeepCount(int asked, int held, int gain, int holdingMax, int limit);
  /// How many the balance pays for at that unit price, and no more than remain.
  static int LimitByFunds(int balance, int price, int remaining);
  int NowBuyNumber() const { return m_NowBuyNumber; }
  int LimitBuyNumber() const { return m_LimitBuyNumber; }

 protected:
  virtual int HoldingLimit() const;
  /// Sets the price, the limit, the balance and the currency's picture and name; false for a currency not sold here.
  virtual bool SetUpCurrency(const UserDTO& user);
  virtual void BuildIcon();
  void ShowMoneyPicture(int slot);
  const UserDTO& User();

  Ref<PopUp> m_PopUp;
  Ref<Text> m_ItemNameText;
  Ref<Text> m_RemainingText;
  Ref<Text> m_HaveMaxText;
  Ref<Text> m_MoneyName;
  Ref<Text> m_HaveMoneyText;
  Ref<GameObject> m_MoneyArrow;
  Ref<Text> m_UseMoneyText;
  /// How much a count of gems falls short by; the confirmation leads to the gem shop.
  Ref<Text> m_ShortText;
  Ref<Text> m_HaveItemText;
  Ref<Text> m_KeyboardText;
  Ref<GameObject> m_Icon;
  std::vector<Ref<GameObject>> m_MoneyList;
  Ref<Slider> m_ExchangeSlider;
  Ref<Button> m_ExchangePulsButton;
  Ref<Button> m_ExchangeMinusButton;
  Ref<Button> m_YesButton;
  Ref<ItemShopConfirmPopUp> m_ItemShopConfirmPopUp;
  Shared<GameShopListDTO> m_GameShopListDTO;
  Shared<GameShopCurrencyDTO> m_GameShopCurrencyDTO;
  int32_t m_Price = 0;
  int32_t m_LimitBuyNumber = 0;
  int32_t m_NowBuyNumber = 0;
  int32_t m_HaveMoney = 0;
  int32_t m_HaveItem = 0;
  int32_t m_HaveItemMax = 0;
  int32_t m_Gainnumber = 0;
  /// The product's name line; {0} is its name, {1} the units that one purchase brings.
  std::string m_ItemNameMes;
  std::string m_RemainingMes;
  std::string m_HaveMaxMes;
  /// {0} is the currency's name, {1} the amount missing.
  std::string m_ShortMes;

 private:
  void ShowBalanceAfter(int count);
};

/// What is about to be bought and paid; OK sends the purchase, or opens the gem shop when gems are short.
class ItemShopConfirmPopUp : public BaseView {
  COMPONENT(ItemShopConfirmPopUp, BaseView);

 public:
  void onOpen(const Shared<GameShopListDTO>& product, const Shared<GameShopCurrencyDTO>& currency, int count);
  void onDecision();
  void onCancel();
  int RemainMoney() const { return m_RemainMoney; }

 protected:
  virtual GameShopBuysVO BuildBody(const ShopProductMasterDTO& product, int count, const GameShopCurrencyDTO& currency);
  virtual void BuildIcon();
  virtual void ShowMoneyPicture(GameShopCurrencyDTO::Type type);
  const UserDTO& User();

  Ref<PopUp> m_PopUp;
  Ref<Text> m_DescriptionText;
  Ref<Text> m_ItemNameText;
  Ref<Text> m_BuyCountText;
  Ref<Text> m_MoneyName;
  Ref<Text> m_HaveMoneyText;
  Ref<GameObject> m_MoneyArrow;
  Ref<Text> m_UseMoneyText;
  Ref<Text> m_PulseGemText;
  Ref<GameObject> m_Icon;
  std::vector<Ref<GameObject>> m_MoneyList;
  Ref<ItemShopNumberSelect> m_ItemShopNumberSelect;
  /// Where the gem shop opens: a node that stays shown when this closes.
  Ref<GameObject> m_PGShopParent;
  GameShopBuysVO m_GameShopBuy;
  Shared<GameShopListDTO> m_GameShopList;
  Shared<GameShopCurrencyDTO> m_GameShopCurrency;
  int m_RemainMoney = 0;
  int m_BuyCount = 0;
  std::string m_DescriptionMes;
  std::string m_ItemNameMes;
  std::string m_PulseGemMes;
  std::vector<std::string> m_BuyMes;

 private:
  Task Purchase();
  void OpenPGShop();
  void AfterPurchase();
};

/// The pack's own icon, in the place of the item icon of the item shop's dialogs.
void ShowPackIcon(BaseView& view, const Ref<engine::RawImage>& picture, const ShopProductMasterDTO& product);

class ItemPackShopNumberSelect : public ItemShopNumberSelect {
  COMPONENT(ItemPackShopNumberSelect, ItemShopNumberSelect);

 protected:
  int HoldingLimit() const override { return NO_HOLDING_LIMIT; }
  bool SetUpCurrency(const UserDTO& user) override;
  void BuildIcon() override;

 private:
  Ref<engine::RawImage> m_PackIcon;
};

class ItemPackShopConfirmPopUp : public ItemShopConfirmPopUp {
  COMPONENT(ItemPackShopConfirmPopUp, ItemShopConfirmPopUp);

 protected:
  GameShopBuysVO BuildBody(const ShopProductMasterDTO& product, int count,
                           const GameShopCurrencyDTO& currency) override;
  void BuildIcon() override;
  void ShowMoneyPicture(GameShopCurrencyDTO::Type type) override;

 private:
  Ref<engine::RawImage> m_PackIcon;
};

/// One item of a pack: what it is, how many, and until when it may be used.
class ItemPackDetailItem : public BaseView {
  COMPONENT(ItemPackDetailItem, BaseView);

 public:
  void SetData(const Shared<ItemMasterDTO>& item, int quantity);

 private:
  Ref<Text> m_Description;
  Ref<Text> m_Name;
  Ref<GameObject> m_Icon;
  Ref<GameObject> m_Period;
  Ref<GameObject> m_PeriodSpace;
  Ref<Text> m_PeriodText;
};

/// What a pack holds.
class ItemPackDetailPopup : public BaseView {
  COMPONENT(ItemPackDetailPopup, BaseView);

 public:
  void Open(const Shared<ItemPackMasterDTO>& pack);
  void onClose();

 private:
  Ref<PopUp> m_PopUp;
  Ref<ScrollView> m_ScrollRect;
  Ref<GameObject> m_Content;
  Ref<ItemPackDetailItem> m_Item;
  std::vector<Ref<ItemPackDetailItem>> m_Items;
};

}  // namespace tunora
