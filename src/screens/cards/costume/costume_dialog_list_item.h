/*
 * Declares a list row that keeps its costume, selected flag and callbacks, so that its owner can
 * read the selection back from the rows.
 */
#pragma once

#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

/// One costume of the costume picker. A locked one can only be asked about.
class CostumeDialogListItem : public BaseView {
  COMPONENT(CostumeDialogListItem, BaseView);

 public:
  using CostumeAction = Action<Shared<CostumeMasterDTO>>;

  // Call this before the row can be pressed, since both handlers use the stored callbacks
  // directly. The costume must not be null, because its name is read at once.
  void Setup(Shared<CostumeMasterDTO> costume, CostumeAction selectCallback, const Ref<UIIconBuilder>& iconBuilder,
             bool isLock, CostumeAction conditionCallback);
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_costume; }
  bool Selected() const { return m_selected; }
  void SetSelected(bool isSelected);

  void OnSelect();
  void OnCondition() { m_conditionCallback(m_costume); }

 private:
  Ref<GameObject> m_disableFrame;
  Ref<GameObject> m_CostumeIconGroup;
  Ref<Text> m_CostumeNameText;
  Ref<Button> m_SelectButton;
  Ref<GameObject> m_SelectedIcon;

  Shared<CostumeMasterDTO> m_costume;
  bool m_selected = false;
  CostumeAction m_selectCallback;
  CostumeAction m_conditionCallback;
};

}  // namespace tunora
