/*
 * Shows a costume's name and icon in a row and hands the costume back through the callbacks from
 * Setup when the row is used.
 */
#include "screens/cards/costume/costume_dialog_list_item.h"

#include "engine/widgets/button.h"
#include "records/costume/costume_master_dto.h"

namespace tunora {

DESCRIBE(CostumeDialogListItem) {
  REQUIRED_FIELDS(m_disableFrame, m_CostumeIconGroup, m_CostumeNameText, m_SelectButton, m_SelectedIcon);
  ACTIONS(OnSelect, OnCondition);
}

void CostumeDialogListItem::Setup(Shared<CostumeMasterDTO> costume, CostumeAction selectCallback,
                                  const Ref<UIIconBuilder>& iconBuilder, bool isLock, CostumeAction conditionCallback) {
  m_costume = std::move(costume);
  m_selectCallback = std::move(selectCallback);
  m_conditionCallback = std::move(conditionCallback);
  m_CostumeNameText->SetText(m_costume->Name());
  iconBuilder->CreateCostume(m_CostumeIconGroup, m_costume, false, false);
  m_disableFrame->SetActive(isLock);
  // The lock changes whether the button can be pressed, while SetSelected changes whether it is
  // there at all. Neither undoes the other, so a selected row that is locked stays locked when the
  // selection moves on.
  m_SelectButton->SetInteractable(!isLock);
}

void CostumeDialogListItem::SetSelected(bool isSelected) {
  m_selected = isSelected;
  m_SelectedIcon->SetActive(isSelected);
  m_SelectButton->SetActive(!isSelected);
}

void CostumeDialogListItem::OnSelect() {
  PlaySe(SE::COM_OK);
  m_selectCallback(m_costume);
}

}  // namespace tunora
