/*
 * Fills in the purchase question from a record and the player's funds, and prepares the result
 * panel in the same pass. Initialize has to come before Setup, which does nothing without a record
 * and hands the copied icon on to the result. Setup also keeps the price, from which UpdatePGMenu
 * works out the figures again after gems were bought. Whether the piece stays in the room is
 * stored in the result panel and only passed through here.
 */
#include "screens/room/popups/shop/camp_shop_purchase_check.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/shop/camp_shop_purchase_result.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

// These values index m_TypeButtons, so their order has to match the order of the buttons in the
// layout.
enum TypeButton { GOLD, PULSEGEM, PULSEGEM_SHORT, GOLD_CONTINUE, PULSEGEM_CONTINUE };

}  // namespace

DESCRIBE(CampShopPurchaseCheck) {
  REQUIRED_FIELDS(m_Header, m_Infomation, m_ObjectName, m_ObjectNum, m_ObjectImage, m_CirrencyIcons, m_Value,
                  m_CirrencyLabel, m_BeforeFund, m_AfterFund, m_TypeButtons, m_PurchaseResult,
                  m_AgreePurchaseContinueMasks, m_PurchaseWarning);
}

void CampShopPurchaseCheck::Initialize(const Shared<CampObjectData>& data, const Ref<GameObject>& iconObject) {
  m_ObjectData = data;
  // The previous copy would otherwise stay in the frame along with the new one.
  if (m_IconObject) m_IconObject->Destroy();
  m_IconObject = nullptr;
  if (iconObject) {
    m_IconObject = CloneIconInto(iconObject, m_ObjectImage);
  }
}

void CampShopPurchaseCheck::Setup(bool setPattern, int gold, int pulseGem, const RoomForAnother& roomForAnother) {
  if (!m_ObjectData) return;
  const CampObjectData& r = *m_ObjectData;
  // A gold price above 0 decides the payment, whatever the gem price: a piece at 300 gold and 5
  // gems is offered for gold.
  const bool isGold = r.Master().buy_gold_price() > 0;
  std::string key =
      setPattern ? "camp_shop_purchase_check/information_pattern" : "camp_shop_purchase_check/information";
  if (isGold)
    key = setPattern ? "camp_shop_purchase_check/information_pattern_confirm"
                     : "camp_shop_purchase_check/information_confirm";
  m_Infomation->SetText(GetText(key, r.Master().Name()));
  m_ObjectName->SetText(r.Master().Name());

  int price = 0;
  int funds = 0;
  if (!isGold) {
    m_Header->SetText(GetText("camp_shop_purchase_check/no_gold_header"));
    price = r.Master().buy_pulse_gem_price();
    funds = pulseGem;
    m_CirrencyIcons[0]->SetActive(false);
    m_CirrencyIcons[1]->SetActive(true);
    m_CirrencyLabel->SetText(GetText("camp_shop_purchase_check/no_gold_currency_label"));
    m_PurchaseWarning->SetText(GetText("camp_shop_purchase_check/warning_1"));
    m_PurchaseWarning->SetActive(true);
    SetButtonActivate(false, funds >= price);
  } else {
    m_Header->SetText(GetText("camp_shop_purchase_check/gold_header"));
    price = r.Master().buy_gold_price();
    funds = gold;
    m_CirrencyIcons[0]->SetActive(true);
    m_CirrencyIcons[1]->SetActive(false);
    m_CirrencyLabel->SetText(GetText("camp_shop_purchase_check/gold_currency_label"));
    m_PurchaseWarning->SetActive(false);
    // Gold is offered even when short: the funds after show the shortage, and the server decides.
    SetButtonActivate(true, true);
  }
  m_PurchaseValue = price;
  m_CurrentFund = funds;
  m_Value->SetText(CampMainMenu::GetValueText(price));
  m_BeforeFund->SetText(CampMainMenu::GetValueText(funds));
  const int after = funds - price;
  // GetValueText reports an amount it can't show with the word "error", and this test depends on
  // that exact text. The funds left are then replaced by a message.
  if (CampMainMenu::GetValueText(after) == "error") {
    m_AfterFund->SetText(GetText("camp_shop_purchase_check/fund_error"));
    m_PurchaseWarning->SetText(GetText("camp_shop_purchase_check/warning_2"));
  } else {
    m_AfterFund->SetText(CampMainMenu::GetValueText(after));
  }
  m_ObjectNum->SetText(CampMainMenu::GetValueText(r.roomObjectQuantity));

  // A second piece needs funds for two, a purchase limit that allows two more, and space for its
  // cells. At a price of 400, funds of 1000 leave 600 and then 200, which passes; funds of 700
  // leave 300 and then -100, which fails. With a limit of 3, one earlier purchase passes (2 < 3)
  // and two fail (3 < 3).
  const bool canContinue = after > 0 && after - price >= 0 &&
                           r.roomObjectPurchaseQuantity + 1 < r.Master().limit_quantity() && roomForAnother &&
                           roomForAnother(static_cast<int>(r.Master().size().x * r.Master().size().y));
  for (const auto& mask : m_AgreePurchaseContinueMasks) mask->SetActive(!canContinue);
  // Set up before anything is bought, so the result already holds the expected figures: one piece
  // more than now, and the funds less one price.
  m_PurchaseResult->Setup(setPattern, r.Master().Name(), r.roomObjectQuantity + 1, isGold, after, m_IconObject);
}

void CampShopPurchaseCheck::SetButtonActivate(bool isGold, bool canBuy) {
  const auto show = [&](int button, bool isShown) {
    // A list shorter than the enum is allowed: a button beyond its end is skipped.
    if (button < static_cast<int>(m_TypeButtons.size())) m_TypeButtons[static_cast<size_t>(button)]->SetActive(isShown);
  };
  show(GOLD, isGold);
  show(PULSEGEM, !isGold && canBuy);
  // With too few gems this is the one button shown, in place of both gem purchases. For gold,
  // canBuy plays no part.
  show(PULSEGEM_SHORT, !isGold && !canBuy);
  show(GOLD_CONTINUE, isGold);
  show(PULSEGEM_CONTINUE, !isGold && canBuy);
}

// Serves gem purchases only and relies on the price kept by Setup. At a price of 50, going from 30
// gems to 80 swaps the short button for the two buying ones and shows 30 as the funds left.
void CampShopPurchaseCheck::UpdatePGMenu(int pulseGem) {
  m_CurrentFund = pulseGem;
  SetButtonActivate(false, pulseGem >= m_PurchaseValue);
  m_BeforeFund->SetText(CampMainMenu::GetValueText(pulseGem));
  const int after = pulseGem - m_PurchaseValue;
  std::string warning = "camp_shop_purchase_check/warning_1";
  if (CampMainMenu::GetValueText(after) == "error") {
    m_AfterFund->SetText(GetText("camp_shop_purchase_check/fund_error"));
    warning = "camp_shop_purchase_check/warning_2";
  } else {
    m_AfterFund->SetText(CampMainMenu::GetValueText(after));
  }
  m_PurchaseWarning->SetText(GetText(warning));
  // The result was given the funds from before the gems were bought, so it needs the new amount
  // too.
  m_PurchaseResult->UpdateFund(after);
}

bool CampShopPurchaseCheck::IsBuyAndSet() const { return m_PurchaseResult->IsBuyAndSet(); }
void CampShopPurchaseCheck::SetIsBuyAndSet(bool value) { m_PurchaseResult->SetIsBuyAndSet(value); }

}  // namespace tunora
