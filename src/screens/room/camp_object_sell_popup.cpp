/*
 * Lets the player pick how many spare copies of one room object to sell, previews the gold, then
 * names the object on a result popup. The group popup holds the record and the chosen count, so
 * the record has to be there before the check popup's Setup reads it. Each plus or minus step
 * redraws the figures and writes the count back to the group. Confirming fills the result popup
 * and asks the main menu to show it; gold and quantities are not changed here.
 */
#include "screens/room/camp_object_sell_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/long_press_button.h"
#include "scenes/icons/room_icon_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/camp_main_menu.h"

namespace tunora {

DESCRIBE(CampObjectSellCheckPopup) {
  REQUIRED_FIELDS(m_ObjectSellPopup, m_ObjectName, m_PositionQuantity, m_PurchaseMoney, m_SellQuantity, m_GetSellMoney,
                  m_DisablePlus, m_DisableMinus, m_BeforeMoney, m_AfterGetMoney, m_IconNode, m_PlusButton,
                  m_MinusButton);
  ACTIONS(SellNumPlus, SellNumMinus, OnSellClick);
}

DESCRIBE(CampObjectSellResultPopup) { REQUIRED_FIELDS(m_ObjectName); }

DESCRIBE(CampObjectSellPopup) {
  REQUIRED_FIELDS(m_SellCheckPopup, m_SellResultPopup);
  ACTIONS(SwitchCampMenuState);
}

// ---- The check

void CampObjectSellCheckPopup::Setup(int goldBefore, Action<> onReady) {
  // Without a record the popup keeps its former contents and `onReady` does not run.
  const Shared<CampObjectData>& data = m_ObjectSellPopup->SellObjectData();
  if (!data) return;
  m_SellNum = 1;
  // Copies in use cannot be sold: 5 owned with 2 in use leave 3.
  m_PossessionNum = data->roomObjectQuantity - data->roomObjectUseQuantity;
  m_ObjectSellPopup->SetSellObjectQuantity(1);
  m_BeforePossessionMoney = goldBefore;
  m_GetMoney = data->sellingGoldValue;
  m_ObjectName->SetText(data->name);
  m_PositionQuantity->SetText(std::to_string(m_PossessionNum));
  m_PurchaseMoney->SetText(CampMainMenu::GetValueText(data->purchaseGoldValue));
  ShowCount();
  m_DisablePlus->SetActive(m_SellNum >= m_PossessionNum);
  m_DisableMinus->SetActive(m_SellNum < 2);

  // The icon is made once; each object sold after that is drawn into it.
  if (m_Icon) {
    m_Icon->SetData(data->RoomObjectMasterDto(), data->roomObjectGrade - 1, Bind(this, [onReady = std::move(onReady)] {
                      if (onReady) onReady();
                    }));
  } else if (const Ref<CampMainMenu> menu = m_ObjectSellPopup->MainMenu()) {
    if (const auto builder = menu->IconBuilder()) {
      m_Icon = GetIconFamily<RoomIconBuilder>(builder)
                   ->CreateRoomObjectM(m_IconNode, data->RoomObjectMasterDto(), data->roomObjectGrade,
                                       Bind(this,
                                            [onReady = std::move(onReady)](const Ref<UIIcon>&) {
                                              if (onReady) onReady();
                                            }))
                   ->GetComponent<UIObjectsIcon>();
    }
  }
  // Confirming works again for this new sale.
  m_IsSold = false;
}

// Recomputes the total from the unit price, so repeated steps cannot drift: at 50 gold each, 3
// copies give 150, and 1000 gold before shows 1150 after.
void CampObjectSellCheckPopup::ShowCount() {
  const auto& data = m_ObjectSellPopup->SellObjectData();
  m_ObjectSellPopup->SetSellObjectQuantity(m_SellNum);
  m_GetMoney = (data ? data->sellingGoldValue : 0) * m_SellNum;
  m_SellQuantity->SetText(std::to_string(m_SellNum));
  m_GetSellMoney->SetText(CampMainMenu::GetValueText(m_GetMoney));
  m_BeforeMoney->SetText(CampMainMenu::GetValueText(m_BeforePossessionMoney));
  m_AfterGetMoney->SetText(CampMainMenu::GetValueText(m_BeforePossessionMoney + m_GetMoney));
}

void CampObjectSellCheckPopup::SellNumPlus() {
  ++m_SellNum;
  // Tested before the cover below is updated, so a held button still sounds on the step that
  // reaches the limit and is silent afterwards.
  if (m_PlusButton->IsRepeating() && !m_DisablePlus->IsActiveSelf()) PlaySe(100001);
  if (m_SellNum >= m_PossessionNum) {
    // Steps past the limit fall back to it: with 3 spare, 4 becomes 3. The count stays at least 1
    // even with nothing spare.
    m_SellNum = std::max(m_PossessionNum, 1);
    m_DisablePlus->SetActive(true);
  }
  m_DisableMinus->SetActive(m_SellNum < 2);
  ShowCount();
}

void CampObjectSellCheckPopup::SellNumMinus() {
  --m_SellNum;
  if (m_MinusButton->IsRepeating() && !m_DisableMinus->IsActiveSelf()) PlaySe(100001);
  if (m_SellNum <= 1) {
    m_SellNum = 1;
    m_DisableMinus->SetActive(true);
  }
  m_DisablePlus->SetActive(m_SellNum >= m_PossessionNum);
  ShowCount();
}

void CampObjectSellCheckPopup::OnSellClick() {
  // A second click is ignored until Setup has run again with a record.
  if (m_IsSold) return;
  m_IsSold = true;
  m_ObjectSellPopup->SetSellObjectQuantity(m_SellNum);
  // The name is filled in before the menu switches to the result.
  if (const auto& data = m_ObjectSellPopup->SellObjectData()) m_ObjectSellPopup->SellResultPopup()->Setup(data->name);
  if (const auto menu = m_ObjectSellPopup->MainMenu())
    menu->SwitchCampMenuState(CampMainMenu::CampMenuType::CAMP_MENU_SELL_RESULT);
}

// ---- The result

void CampObjectSellResultPopup::Setup(const std::string& name) {
  m_ObjectName->SetText(LocalizationManager::GetText("camp_object_sell_result_popup/name", name));
}

// ---- The group

void CampObjectSellPopup::Reset() {
  m_CurrentCampObjectData = nullptr;
  m_CurrentCampObjectSellQuantity = 0;
}

void CampObjectSellPopup::SwitchCampMenuState(int type) {
  if (m_MainMenu) m_MainMenu->SwitchCampMenuState(static_cast<CampMainMenu::CampMenuType>(type));
}

}  // namespace tunora
