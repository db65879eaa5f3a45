/*
 * Takes a purchase from the choice of a count to its result. The number dialog works out price,
 * balance and limit when it opens, holds the count to them in SetBuyData, and passes it to the
 * confirmation. The confirmation sends the request, or opens the gem shop when the balance falls
 * short; gems bought there lead back through UpdatePulseGem to the confirmation with the same
 * count. The pack dialogs reuse this flow with their own currency, picture and request steps. A
 * separate pop-up lists what a pack holds.
 */
#include "screens/shop/items/item_shop_dialogs.h"

#include <charconv>

#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "engine/graphics/raw_image.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/item/item_master_dto.h"
#include "records/item/item_pack_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/input/common_keyboard.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/shop/funds/funds_change.h"
#include "screens/shop/gems/pg_shop_manager.h"
#include "screens/shop/items/item_shop.h"
#include "screens/shop/items/item_shop_manager.h"

namespace tunora {
namespace {

using Type = GameShopCurrencyDTO::Type;

constexpr char MONEY_FORMAT[] = "{0:#,0}";

UIBasePage& PageOf(const BaseView& view) { return *view.GetComponentInParent<UIBasePage>(); }

// Null for a product without a reward, or whose reward is no item; HoldingLimit then answers
// NO_HOLDING_LIMIT.
Shared<ItemMasterDTO> SoldItem(const ShopProductMasterDTO& product) {
  const auto& reward = product.Reward();
  if (!reward || reward->MasterType() != RewardDTO::Type::ITEM) return nullptr;
  return reward->Reward().As<ItemMasterDTO>();
}

// A slot of -1 matches no index, so every picture is hidden.
void ShowOnly(const std::vector<Ref<GameObject>>& pictures, int slot) {
  for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetActive(static_cast<int>(i) == slot);
}

/// The picture of a currency in the dialogs, in the slots of the buy buttons.
int PictureSlotOf(Type type) {
  switch (type) {
    case Type::PULSE_GEM: return ItemShopNode::PULSE_GEM_SLOT;
    case Type::GOLD: return ItemShopNode::GOLD_SLOT;
    case Type::SOLBRITE_COIN: return ItemShopNode::SOLBRITE_COIN_SLOT;
    case Type::PAID_PULSE_GEM: return ItemShopNode::PAID_PULSE_GEM_SLOT;
    default: return -1;
  }
}

}  // namespace

DESCRIBE(ItemShopNumberSelect) {
  REQUIRED_FIELDS(m_PopUp, m_ItemNameText, m_RemainingText, m_HaveMaxText, m_MoneyName, m_HaveMoneyText, m_MoneyArrow,
                  m_UseMoneyText, m_ShortText, m_HaveItemText, m_KeyboardText, m_Icon, m_MoneyList, m_ExchangeSlider,
                  m_ExchangePulsButton, m_ExchangeMinusButton, m_YesButton, m_ItemShopConfirmPopUp);
  FIELDS(m_ItemNameMes, m_RemainingMes, m_HaveMaxMes, m_ShortMes);
  ACTIONS(onCountButton, OnValueChanged, onKeyboard, onDecision, onCancel, onClose);
}

const UserDTO& ItemShopNumberSelect::User() { return *PageOf(*this).GetProxy<UserProxy>().LoginInfo()->User(); }

int ItemShopNumberSelect::HoldingLimit() const {
  const auto item = SoldItem(*m_GameShopListDTO->ShopProductMaster());
  return item ? item->LimitQuantuty() : NO_HOLDING_LIMIT;
}

void ItemShopNumberSelect::BuildIcon() {
  const auto& reward = m_GameShopListDTO->ShopProductMaster()->Reward();
  if (reward) PageOf(*this).IconBuilder()->CreateIcon(m_Icon, reward, UIIconBuilder::NO_COUNT);
}

void ItemShopNumberSelect::ShowMoneyPicture(int slot) { ShowOnly(m_MoneyList, slot); }

// False means that the currency is not handled here, and onOpen then falls back to a price, limit
// and balance of zero.
bool ItemShopNumberSelect::SetUpCurrency(const UserDTO& user) {
  const ShopProductMasterDTO& product = *m_GameShopListDTO->ShopProductMaster();
  const int remaining = m_GameShopListDTO->LestQuantity();
  // Coins and gold buy no more than they pay for; gems as many as remain, since the gem shop makes up a lack.
  const auto byFunds = [&](int price, int balance) {
    m_Price = price;
    m_HaveMoney = balance;
    m_LimitBuyNumber = LimitByFunds(balance, price, remaining);
  };
  switch (m_GameShopCurrencyDTO->CurrencyType()) {
    case Type::PULSE_GEM:
      m_MoneyName->SetText(UserDTO::PulseGemName());
      m_Price = product.BuyPulseGemPrice();
      m_LimitBuyNumber = remaining;
      m_HaveMoney = user.PulseGemNum();
      break;
    case Type::SOLBRITE_COIN:
      m_MoneyName->SetText(UserDTO::SolbriteCoinName());
      byFunds(product.BuySolbriteCoinPrice(), user.SolbriteCoin());
      break;
    case Type::GOLD:
      m_MoneyName->SetText(UserDTO::GoldName());
      byFunds(product.BuyGoldPrice(), user.Gold());
      break;
    default: return false;
  }
  ShowMoneyPicture(PictureSlotOf(m_GameShopCurrencyDTO->CurrencyType()));
  return true;
}

void ItemShopNumberSelect::onOpen(const Shared<GameShopListDTO>& product, const Shared<GameShopCurrencyDTO>& currency) {
  m_Icon->DestroyChildren();
  SetActive(true);
  m_PopUp->onOpen();
  m_GameShopListDTO = product;
  m_GameShopCurrencyDTO = currency;
  const ShopProductMasterDTO& master = *product->ShopProductMaster();
  m_ItemNameText->SetText(Format(m_ItemNameMes, master.Name(), master.GainQuantity()));
  m_RemainingText->SetText(Format(m_RemainingMes, product->LestQuantity()));
  BuildIcon();

  m_Gainnumber = master.GainQuantity();
  m_HaveItemMax = HoldingLimit();
  m_HaveItem = product->ItemQuantity();
  if (!SetUpCurrency(User())) {
    m_Price = 0;
    m_LimitBuyNumber = 0;
    m_HaveMoney = 0;
  }

  m_ExchangeSlider->SetMaxValue(static_cast<float>(std::max(m_LimitBuyNumber, 0)));
  // Opens at one, or at zero when nothing remains, when gold or coins do not pay for one, or when
  // one more would pass the holding limit.
  m_NowBuyNumber = SetBuyData(1);
  m_HaveItemText->SetText(Format(MONEY_FORMAT, m_HaveItem));
  m_HaveMoneyText->SetText(Format(MONEY_FORMAT, m_HaveMoney));
}

// Cuts the asked count first to what the player may hold, then to the purchase limit. With 95
// held, 3 gained per unit and a maximum of 99, asking for 2 would make 101, so 1 is kept and the
// total is 98. The flag is set when the asked total reaches or passes the maximum, even if the
// limit then cuts further. Totals are 64-bit, so that a large count times the gain does not
// overflow.
ItemShopNumberSelect::Count ItemShopNumberSelect::KeepCount(int asked, int held, int gain, int holdingMax, int limit) {
  if (asked < 1) return {};
  const auto total = [&](int64_t units) { return int64_t{held} + units * gain; };
  Count kept{.count = asked};
  if (total(asked) >= holdingMax) {
    while (kept.count > 0 && total(kept.count) > holdingMax) --kept.count;
    kept.isAtHoldingMax = true;
  }
  if (kept.count >= limit) kept.count = std::max(limit, 0);
  return kept;
}

// Whole units that the balance pays for, held to what remains: 1000 at a price of 300 pays for 3,
// and with 2 remaining gives 2. A price of zero gives 0 in place of a division by zero.
int ItemShopNumberSelect::LimitByFunds(int balance, int price, int remaining) {
  return std::min(price > 0 ? balance / price : 0, remaining);
}

// Opening, buttons, slider and keyboard all set the count through here, so that texts, buttons and
// slider agree on it. The asked count may be out of range; the kept one is stored and returned.
int ItemShopNumberSelect::SetBuyData(int count) {
  m_HaveMaxText->SetText("");
  const Count kept = KeepCount(count, m_HaveItem, m_Gainnumber, m_HaveItemMax, m_LimitBuyNumber);
  const int n = kept.count;
  // This tests the asked count, not the kept one: stepping down from 1 asks for 0, which turns
  // minus off and leaves plus as the way back.
  if (count < 1) {
    m_ExchangeMinusButton->SetInteractable(false);
    m_ExchangePulsButton->SetInteractable(true);
  } else {
    const bool isAtLimit = kept.count >= m_LimitBuyNumber;
    m_ExchangeMinusButton->SetInteractable(true);
    m_ExchangePulsButton->SetInteractable(!kept.isAtHoldingMax && !isAtLimit);
    if (kept.isAtHoldingMax) m_HaveMaxText->SetText(Format(m_HaveMaxMes, m_HaveItemMax));
  }
  // A count that comes to nothing buys nothing, and gold or coins must pay for it.
  const bool isGold = m_GameShopCurrencyDTO && (m_GameShopCurrencyDTO->CurrencyType() == Type::GOLD ||
                                                m_GameShopCurrencyDTO->CurrencyType() == Type::SOLBRITE_COIN);
  // Gems may fall short here: 3 units at 50 against 100 held leave -50, and the button stays on
  // because the confirmation then leads to the gem shop.
  const int64_t after = int64_t{m_HaveMoney} - int64_t{n} * m_Price;
  m_YesButton->SetInteractable(n > 0 && !(after < 0 && isGold));
  m_NowBuyNumber = n;
  ShowBalanceAfter(n);
  m_KeyboardText->SetText(std::to_string(n));
  // Set without a notice, which would come back through OnValueChanged into this method.
  m_ExchangeSlider->SetValueWithoutNotify(static_cast<float>(n));
  return n;
}

void ItemShopNumberSelect::ShowBalanceAfter(int count) {
  // Only gems can fall short here: coins and gold buy no more than they pay for.
  ShowFunds({m_HaveMoneyText, m_MoneyArrow, m_UseMoneyText, m_ShortText}, m_HaveMoney, int64_t{count} * m_Price,
            m_ShortMes, m_MoneyName->GetText());
}

void ItemShopNumberSelect::onCountButton(int step) {
  PlaySe(SE::COM_OK_S);
  SetBuyData(m_NowBuyNumber + step);
}

void ItemShopNumberSelect::OnValueChanged(float value) {
  // Slider values are cut to whole counts, 2.7 to 2, and a drag that stays on the same count
  // redraws nothing.
  if (static_cast<int>(value) != m_NowBuyNumber) SetBuyData(static_cast<int>(value));
}

// The whole trimmed text has to be a number that fits an int: "12" gives 12, while an empty text,
// "3a" or too many digits give 1. A value below one passes through, and SetBuyData deals with it.
int ItemShopNumberSelect::ParseCount(const std::string& text) {
  const std::string trimmed = Trim(text);
  int value = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [last, error] = std::from_chars(trimmed.data(), end, value);
  return error == std::errc{} && last == end && !trimmed.empty() ? value : 1;
}

void ItemShopNumberSelect::onKeyboard() {
  PlaySe(SE::COM_OK_S);
  GetComponent<CommonKeyboard>()->OpenSimpleKeyboard(
      InputContent::Digits, std::to_string(m_NowBuyNumber), "", KEYBOARD_LENGTH, 1,
      Bind(this, [this](const std::string& text) { SetBuyData(ParseCount(text)); }), {});
}

void ItemShopNumberSelect::onDecision() {
  if (m_NowBuyNumber < 1) return;
  PlaySe(SE::COM_OK);
  m_ItemShopConfirmPopUp->onOpen(m_GameShopListDTO, m_GameShopCurrencyDTO, m_NowBuyNumber);
}

void ItemShopNumberSelect::onCancel() {
  PlaySe(SE::COM_OK);
  onClose();
}

// Plays no sound of its own; the confirmation calls it too, after a purchase attempt. The object
// is switched off only when the pop-up has finished closing.
void ItemShopNumberSelect::onClose() {
  m_PopUp->onClose(Bind(this, [this] { SetActive(false); }));
}

// Called when the gem shop reports a purchase. Only the balance is read anew: for gems the limit
// comes from what remains, not from the funds, so the chosen count still holds. The confirmation,
// closed by OpenPGShop, is opened again and works out its remaining money from the new balance.
void ItemShopNumberSelect::UpdatePulseGem() {
  if (!m_GameShopCurrencyDTO) return;
  m_HaveMoney = m_GameShopCurrencyDTO->GetNowMoney(User());
  ShowBalanceAfter(m_NowBuyNumber);
  PlaySe(SE::COM_OK);
  m_ItemShopConfirmPopUp->onOpen(m_GameShopListDTO, m_GameShopCurrencyDTO, m_NowBuyNumber);
}

DESCRIBE(ItemShopConfirmPopUp) {
  REQUIRED_FIELDS(m_PopUp, m_DescriptionText, m_ItemNameText, m_BuyCountText, m_MoneyName, m_HaveMoneyText,
                  m_MoneyArrow, m_UseMoneyText, m_PulseGemText, m_Icon, m_MoneyList, m_ItemShopNumberSelect,
                  m_PGShopParent);
  FIELDS(m_DescriptionMes, m_ItemNameMes, m_PulseGemMes, m_BuyMes);
  ACTIONS(onDecision, onCancel);
}

const UserDTO& ItemShopConfirmPopUp::User() { return *PageOf(*this).GetProxy<UserProxy>().LoginInfo()->User(); }

GameShopBuysVO ItemShopConfirmPopUp::BuildBody(const ShopProductMasterDTO& product, int count,
                                               const GameShopCurrencyDTO& currency) {
  return GameShopBuyDTO::BuyItemshop(product, count, currency);
}

void ItemShopConfirmPopUp::BuildIcon() {
  const auto& reward = m_GameShopList->ShopProductMaster()->Reward();
  if (reward) PageOf(*this).IconBuilder()->CreateIcon(m_Icon, reward, UIIconBuilder::NO_COUNT);
}

void ItemShopConfirmPopUp::ShowMoneyPicture(Type type) {
  if (type == Type::PULSE_GEM || type == Type::GOLD || type == Type::SOLBRITE_COIN) {
    ShowOnly(m_MoneyList, PictureSlotOf(type));
  }
}

void ItemShopConfirmPopUp::onOpen(const Shared<GameShopListDTO>& product, const Shared<GameShopCurrencyDTO>& currency,
                                  int count) {
  m_Icon->DestroyChildren();
  SetActive(true);
  m_PopUp->onOpen2();
  m_GameShopList = product;
  m_GameShopCurrency = currency;
  m_BuyCount = count;
  const ShopProductMasterDTO& master = *product->ShopProductMaster();
  // The request is built from the same count and currency that the dialog shows, and Purchase
  // sends it as it is.
  m_GameShopBuy = BuildBody(master, count, *currency);

  const int64_t holding = currency->GetNowMoney(User());
  const int64_t total = int64_t{count} * currency->Price();
  // The sign decides what onDecision does: 500 held against 3 at 200 leaves -100, which leads to
  // the gem shop, while exactly zero still buys. Clamping before the cast keeps that sign when the
  // difference does not fit an int.
  m_RemainMoney = static_cast<int>(std::clamp<int64_t>(holding - total, INT32_MIN, INT32_MAX));

  m_DescriptionText->SetText(m_DescriptionMes);
  BuildIcon();
  m_ItemNameText->SetText(Format(m_ItemNameMes, master.Name(), master.GainQuantity()));
  m_BuyCountText->SetText(Format(MONEY_FORMAT, count));
  m_MoneyName->SetText(currency->Name());
  ShowMoneyPicture(currency->CurrencyType());

  // The note names the currency of the row: paid gems are short where a pack finds free ones held.
  ShowFunds({m_HaveMoneyText, m_MoneyArrow, m_UseMoneyText, m_PulseGemText}, holding, total, m_PulseGemMes,
            currency->Name());
}

void ItemShopConfirmPopUp::onDecision() {
  PlaySe(SE::COM_OK);
  if (m_RemainMoney < 0) return OpenPGShop();
  StartTask(Purchase());
}

void ItemShopConfirmPopUp::onCancel() {
  PlaySe(SE::COM_OK);
  m_PopUp->onClose2(Bind(this, [this] { SetActive(false); }));
}

Task ItemShopConfirmPopUp::Purchase() {
  BasePage& page = PageOf(*this);
  LoadingViewHold loading = HoldLoadingView();
  // Name and count are taken before the wait, so the message tells of the purchase that was sent
  // even if the dialog's fields change meanwhile.
  const std::string name = m_GameShopList->ShopProductMaster()->Name();
  const int count = m_BuyCount;
  const auto bought =
      co_await page.GetProxy<GameShopProxy>().RequestBuyShop(m_GameShopBuy, page.GetProxy<UserProxy>().LoginInfo());
  if (!bought) co_return;
  loading.Release();
  // An error goes through AfterPurchase as a success does, so both dialogs close and the list is
  // fetched again in either case.
  if (!bought->error.empty()) {
    DialogBuilder::OpenNoTitleOkDialog(bought->error, Bind(this, &ItemShopConfirmPopUp::AfterPurchase));
    co_return;
  }
  // The first entry is the title and the second the message, filled with name and count; a missing
  // entry gives an empty text.
  const std::string title = !m_BuyMes.empty() ? m_BuyMes[0] : "";
  const std::string message = m_BuyMes.size() > 1 ? Format(m_BuyMes[1], name, count) : "";
  DialogBuilder::OpenOkDialog(title, message, Bind(this, &ItemShopConfirmPopUp::AfterPurchase));
}

// Runs from the result dialog, after success and error alike. The event makes ItemShop fetch the
// list again, so that the rows show the quantities that now remain.
void ItemShopConfirmPopUp::AfterPurchase() {
  m_PopUp->onClose2(Bind(this, [this] { SetActive(false); }));
  m_ItemShopNumberSelect->onClose();
  DispatchViewEvent(ItemShop::BuyShopEvent);
}

void ItemShopConfirmPopUp::OpenPGShop() {
  // Moved into the callback below, so the loading view stays until the gem shop has been made.
  LoadingViewHold loading = HoldLoadingView();
  m_PopUp->onClose2(Bind(this, [this] { SetActive(false); }));
  const Ref<ItemShopNumberSelect> numberSelect = m_ItemShopNumberSelect;
  PGShopManager::CreatePGShop(AssetsBinder(), m_PGShopParent,
                              [numberSelect, loaded = std::move(loading).AsCallback()](const Ref<PGShopManager>& shop) {
                                // The number dialog is held by Ref and tested, as it may be gone
                                // by the time gems are bought.
                                shop->SetOnPurchased([numberSelect] {
                                  if (numberSelect) numberSelect->UpdatePulseGem();
                                });
                                loaded();
                              });
}

void ShowPackIcon(BaseView& view, const Ref<engine::RawImage>& picture, const ShopProductMasterDTO& product) {
  // The old picture is cleared first, so the pack before does not show while the new texture
  // loads.
  picture->SetTexture(nullptr);
  const auto pack = product.ItemPackMaster();
  picture->SetActive(static_cast<bool>(pack));
  if (!pack) return;
  view.AssetsBinder()->LoadAssetAsync<Texture>(pack->GetIconName(), Bind(&view, [picture](Shared<Texture> texture) {
                                                 if (picture) picture->SetTexture(std::move(texture));
                                               }));
}

DESCRIBE(ItemPackShopNumberSelect) { REQUIRED_FIELDS(m_PackIcon); }

// Paid gems are limited by what remains, not by the balance, since the gem shop can make up a
// lack. Other currencies go by the item shop's rules.
bool ItemPackShopNumberSelect::SetUpCurrency(const UserDTO& user) {
  if (m_GameShopCurrencyDTO->CurrencyType() != Type::PAID_PULSE_GEM) return ItemShopNumberSelect::SetUpCurrency(user);
  m_MoneyName->SetText(UserDTO::PaidPulseGemName());
  m_Price = m_GameShopListDTO->ShopProductMaster()->BuyPaidPulseGemPrice();
  m_LimitBuyNumber = m_GameShopListDTO->LestQuantity();
  m_HaveMoney = user.PaidPulseGem();
  ShowMoneyPicture(ItemShopNode::PAID_PULSE_GEM_SLOT);
  return true;
}

void ItemPackShopNumberSelect::BuildIcon() { ShowPackIcon(*this, m_PackIcon, *m_GameShopListDTO->ShopProductMaster()); }

DESCRIBE(ItemPackShopConfirmPopUp) { REQUIRED_FIELDS(m_PackIcon); }

GameShopBuysVO ItemPackShopConfirmPopUp::BuildBody(const ShopProductMasterDTO& product, int count,
                                                   const GameShopCurrencyDTO& currency) {
  return GameShopBuyDTO::BuyItemPackshop(product, count, currency);
}

void ItemPackShopConfirmPopUp::BuildIcon() { ShowPackIcon(*this, m_PackIcon, *m_GameShopList->ShopProductMaster()); }

void ItemPackShopConfirmPopUp::ShowMoneyPicture(Type type) { ShowOnly(m_MoneyList, PictureSlotOf(type)); }

DESCRIBE(ItemPackDetailItem) { REQUIRED_FIELDS(m_Description, m_Name, m_Icon, m_Period, m_PeriodSpace, m_PeriodText); }

void ItemPackDetailItem::SetData(const Shared<ItemMasterDTO>& item, int quantity) {
  m_Description->SetText(item->Description());
  m_Name->SetText(Format("{0} ×{1}", item->Name(), quantity));
  m_Icon->DestroyChildren();
  // The page is looked up through the parents, so the row must be in the page's tree before this
  // runs; Open clones it into the content first.
  GetComponentInParent<UIBasePage>()->IconBuilder()->CreateItem(m_Icon, item, UIIconBuilder::NO_COUNT,
                                                                SizeType::SIZE_L);
  m_Period->SetActive(item->HasPeriodEnd());
  m_PeriodSpace->SetActive(item->HasPeriodEnd());
  if (item->HasPeriodEnd()) m_PeriodText->SetText(item->PeriodEndDetailText());
}

DESCRIBE(ItemPackDetailPopup) {
  REQUIRED_FIELDS(m_PopUp, m_ScrollRect, m_Content, m_Item);
  ACTIONS(onClose);
}

void ItemPackDetailPopup::Open(const Shared<ItemPackMasterDTO>& pack) {
  m_Content->GetTransform().SetLocalPosition(Vec3(0, 0, 0));
  // Scrolling stays off until the pop-up has opened, so the list holds still at its start during
  // the animation.
  m_ScrollRect->SetEnabled(false);
  for (const auto& row : std::exchange(m_Items, {})) row->Owner().Destroy();
  SetActive(true);
  for (const auto& member : pack->members) {
    // A member without master data gets no row, since SetData reads the item unchecked.
    if (!member->ItemMaster()) continue;
    const auto row = m_Items.emplace_back(Clone(m_Item, m_Content));
    row->Owner().GetTransform().SetLocalPosition(Vec3(0, 0, 0));
    row->Owner().GetTransform().SetLocalScale(Vec3(1, 1, 1));
    row->SetActive(true);
    row->SetData(member->ItemMaster(), member->GainQuantity());
  }
  m_PopUp->onOpen(Bind(this, [this] { m_ScrollRect->SetEnabled(true); }));
}

void ItemPackDetailPopup::onClose() {
  PlaySe(SE::COM_OK);
  m_PopUp->onClose(Bind(this, [this] { SetActive(false); }));
}

}  // namespace tunora
