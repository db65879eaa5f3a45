#include "screens/room/popups/objects/camp_receipt_popup.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "screens/room/menus/camp_main_menu.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(CampReceiptPopup) {
  REQUIRED_FIELDS(m_Discription);
  ACTIONS(SwitchCampMenuState);
}

void CampReceiptPopup::SetDiscription(const std::string& objectName) {
  m_Discription->SetText(GetText("camp_receipt_popup/description", objectName));
}

void CampReceiptPopup::SwitchCampMenuState(int type) {
  if (m_switchState) m_switchState(static_cast<CampMainMenu::CampMenuType>(type), -1);
}

DESCRIBE(CampReceiptAllMenu) {
  REQUIRED_FIELDS(m_CheckBoxOn, m_CheckBoxOff, m_YesButton, m_YesModal, m_NoButton, m_TotalUseNum, m_TotalUseLimit);
  ACTIONS(SwitchCheckBoxState, ExecuteYesFunc, ExecuteNoFunc);
}

void CampReceiptAllMenu::OnCreate() {
  BaseView::OnCreate();
  m_CheckBoxStatusList = m_DefaulyStatusList;
  for (size_t i = 0; i < m_CheckBoxStatusList.size(); ++i) ShowCheckBox(i, m_CheckBoxStatusList[i]);
  UpateModal();
}

void CampReceiptAllMenu::Open(Action<> yes, Action<> no) {
  m_YesFunc = std::move(yes);
  m_NoFunc = std::move(no);
}

void CampReceiptAllMenu::Close() {
  m_YesFunc = {};
  m_NoFunc = {};
}

bool CampReceiptAllMenu::GetCheckBoxStatus(int index) const {
  return index >= 0 && index < static_cast<int>(m_CheckBoxStatusList.size()) &&
         m_CheckBoxStatusList[static_cast<size_t>(index)];
}

void CampReceiptAllMenu::UpdateTotalUseNum(int count, int limit) {
  m_TotalUseNum->SetText(std::to_string(count));
  m_TotalUseLimit->SetActive(limit > 0);
  if (limit > 0) m_TotalUseLimit->SetText(fmt::format("/{}", limit));
}

void CampReceiptAllMenu::SwitchCheckBoxState(int index) {
  if (index < 0 || index >= static_cast<int>(m_CheckBoxStatusList.size())) return;
  const auto at = static_cast<size_t>(index);
  m_CheckBoxStatusList[at] = !m_CheckBoxStatusList[at];
  ShowCheckBox(at, m_CheckBoxStatusList[at]);
}

void CampReceiptAllMenu::ShowCheckBox(size_t index, bool state) {
  if (index < m_CheckBoxOn.size() && m_CheckBoxOn[index]) m_CheckBoxOn[index]->SetActive(state);
  if (index < m_CheckBoxOff.size() && m_CheckBoxOff[index]) m_CheckBoxOff[index]->SetActive(!state);
  UpateModal();
}

void CampReceiptAllMenu::UpateModal() {
  m_YesModal->SetActive(!m_CheckBoxStatusList[BOX_FLOOR] && !m_CheckBoxStatusList[BOX_WALL]);
}

void CampReceiptAllMenu::ExecuteYesFunc() {
  if (m_YesFunc) m_YesFunc();
}

void CampReceiptAllMenu::ExecuteNoFunc() {
  if (m_NoFunc) m_NoFunc();
}

DESCRIBE(CampChangeWallSetAlart) {
  REQUIRED_FIELDS(m_Description);
  ACTIONS(OnYes, OnNo);
}

void CampChangeWallSetAlart::SetUp(const std::string& name, Action<> yes, Action<> no) {
  m_Description->SetText(GetText("camp_set_alert/wall_change_alert", name));
  m_Yes = std::move(yes);
  m_No = std::move(no);
}

void CampChangeWallSetAlart::OnYes() {
  if (Action<> yes = std::exchange(m_Yes, {})) {
    m_No = {};
    yes();
  }
}

void CampChangeWallSetAlart::OnNo() {
  if (Action<> no = std::exchange(m_No, {})) {
    m_Yes = {};
    no();
  }
}

}  // namespace tunora
