#include "screens/room/popups/objects/camp_object_sell_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/long_press_button.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/icons/room_icon_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/menus/camp_main_menu.h"

namespace tunora {

DESCRIBE(CampObjectSellCheckPopup) {
  REQUIRED_FIELDS(m_ObjectName, m_PositionQuantity, m_PurchaseMoney, m_SellQuantity, m_GetSellMoney, m_DisablePlus,
                  m_DisableMinus, m_BeforeMoney, m_AfterGetMoney, m_IconNode, m_PlusButton, m_MinusButton);
  ACTIONS(SellNumPlus, SellNumMinus, OnSellClick);
}

DESCRIBE(CampObjectSellResultPopup) { REQUIRED_FIELDS(m_ObjectName); }

DESCRIBE(CampObjectSellPopup) {
  REQUIRED_FIELDS(m_SellCheckPopup, m_SellResultPopup);
  ACTIONS(SwitchCampMenuState);
}

// ---- The check

void CampObjectSellCheckPopup::Initialize(Action<int> onCount, Action<int> onSell) {
  m_onCount = std::move(onCount);
  m_onSell = std::move(onSell);
}

void CampObjectSellCheckPopup::SetObjectData(Shared<CampObjectData> data, Ref<UIIconBuilder> icons) {
  m_data = std::move(data);
  m_icons = std::move(icons);
}

void CampObjectSellCheckPopup::Setup(int goldBefore, Action<> onReady) {
  const Shared<CampObjectData> data = m_data;
  if (!data) return;
  m_SellNum = 1;
  m_PossessionNum = data->roomObjectQuantity - data->roomObjectUseQuantity;
  if (m_onCount) m_onCount(1);
  m_BeforePossessionMoney = goldBefore;
  m_GetMoney = data->Master().sell_price();
  m_ObjectName->SetText(data->Master().Name());
  m_PositionQuantity->SetText(std::to_string(m_PossessionNum));
  m_PurchaseMoney->SetText(CampMainMenu::GetValueText(data->Master().buy_gold_price()));
  ShowCount();
  m_DisablePlus->SetActive(m_SellNum >= m_PossessionNum);
  m_DisableMinus->SetActive(m_SellNum < 2);

  // The icon is made once; each object sold after that is drawn into it.
  if (m_Icon) {
    m_Icon->SetData(data->RoomObjectMasterDto(), data->roomObjectGrade - 1, Bind(this, [onReady = std::move(onReady)] {
                      if (onReady) onReady();
                    }));
  } else {
    if (const auto builder = m_icons) {
      m_Icon = GetIconFamily<RoomIconBuilder>(builder)
                   ->CreateRoomObjectM(m_IconNode, data->RoomObjectMasterDto(), data->roomObjectGrade,
                                       Bind(this,
                                            [onReady = std::move(onReady)](const Ref<UIIcon>&) {
                                              if (onReady) onReady();
                                            }))
                   ->GetComponent<UIObjectsIcon>();
    }
  }
  m_IsSold = false;
}

void CampObjectSellCheckPopup::ShowCount() {
  if (m_onCount) m_onCount(m_SellNum);
  m_GetMoney = (m_data ? m_data->Master().sell_price() : 0) * m_SellNum;
  m_SellQuantity->SetText(std::to_string(m_SellNum));
  m_GetSellMoney->SetText(CampMainMenu::GetValueText(m_GetMoney));
  m_BeforeMoney->SetText(CampMainMenu::GetValueText(m_BeforePossessionMoney));
  m_AfterGetMoney->SetText(CampMainMenu::GetValueText(m_BeforePossessionMoney + m_GetMoney));
}

void CampObjectSellCheckPopup::SellNumPlus() {
  ++m_SellNum;
  if (m_PlusButton->IsRepeating() && !m_DisablePlus->IsActiveSelf()) PlaySe(100001);
  if (m_SellNum >= m_PossessionNum) {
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
  if (m_IsSold) return;
  m_IsSold = true;
  if (m_onSell) m_onSell(m_SellNum);
}

// ---- The result

void CampObjectSellResultPopup::Setup(const std::string& name) {
  m_ObjectName->SetText(LocalizationManager::GetText("camp_object_sell_result_popup/name", name));
}

// ---- The group

void CampObjectSellPopup::OnCreate() {
  BaseView::OnCreate();
  m_SellCheckPopup->Initialize(Bind(this, [this](int count) { m_CurrentCampObjectSellQuantity = count; }),
                               Bind(this, [this](int count) {
                                 m_CurrentCampObjectSellQuantity = count;
                                 if (m_CurrentCampObjectData)
                                   m_SellResultPopup->Setup(m_CurrentCampObjectData->Master().Name());
                                 if (m_switchState) m_switchState(CampMenuType::CAMP_MENU_SELL_RESULT, -1);
                               }));
}

void CampObjectSellPopup::Initialize(CampMenuStateSwitch switchState, Ref<UIIconBuilder> icons) {
  m_switchState = std::move(switchState);
  m_icons = std::move(icons);
  m_SellCheckPopup->SetObjectData(m_CurrentCampObjectData, m_icons);
}

void CampObjectSellPopup::SetSellObjectData(Shared<CampObjectData> data) {
  m_CurrentCampObjectData = std::move(data);
  m_SellCheckPopup->SetObjectData(m_CurrentCampObjectData, m_icons);
}

void CampObjectSellPopup::StartSale(Shared<CampObjectData> data, int goldBefore) {
  if (!data) return;
  SetSellObjectData(std::move(data));
  m_SellCheckPopup->Setup(goldBefore, {});
  if (m_switchState) m_switchState(CampMenuType::CAMP_MENU_SELL, -1);
}

void CampObjectSellPopup::Reset() {
  m_CurrentCampObjectData = nullptr;
  m_CurrentCampObjectSellQuantity = 0;
}

void CampObjectSellPopup::SwitchCampMenuState(int type) {
  if (m_switchState) m_switchState(static_cast<CampMenuType>(type), -1);
}

}  // namespace tunora
