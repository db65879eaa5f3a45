/*
 * Presets the dialog's toggles from the stored sort and filters, and turns them back into a choice
 * when the player confirms. In both directions a toggle's place in its list plus one is its value,
 * so Setup must run before OnDecide. The choice goes to the apply task, which the closing waits
 * for, and to the decide callback.
 */
#include "screens/cards/list/card_sort_dialog.h"

#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "records/profile/school_master_dto.h"

namespace tunora {

DESCRIBE(CardSortDialog) {
  REQUIRED_FIELDS(m_schollCheckPrefab, m_schollCheckGroup);
  FIELDS(m_sortToggles, m_typeToggles);
  ACTIONS(OnFilterAllOn, OnFilterAllOff, OnToggle);
}

void CardSortDialog::Setup(const SortParamDTO& sortParam,
                           Action<CardSortDialogEvent::CardSortDialogParam> decideCallback, const FilterDic& filterDic,
                           Apply apply) {
  m_decideCallback = std::move(decideCallback);
  m_apply = std::move(apply);
  m_filterToggles = m_typeToggles;
  m_schollCheckGroup->DestroyChildren();
  // The map's key does not number the box, its place does: after three type toggles the first
  // school box is filter 4, so the school keys must run on from there without a gap.
  for (const auto& [key, value] : filterDic) {
    if (!value.m_schoolMasterDTO) continue;
    const Ref<Toggle> box = Clone(m_schollCheckPrefab, m_schollCheckGroup);
    box->Owner().GetComponentInChildren<Text>(Search::IncludeInactive)->SetText(value.m_schoolMasterDTO->ShortName());
    box->OnValueChanged().Add(Bind(this, [this](bool) { OnToggle(); }));
    m_filterToggles.push_back(box);
  }

  // With no stored filter (the first opening, or a choice of none) every filter starts on.
  const std::vector<int>& filters = sortParam.Filters();
  for (int key = 1; const Ref<Toggle>& box : m_filterToggles) {
    box->SetIsOnWithoutNotify(filters.empty() || std::ranges::find(filters, key) != filters.end());
    ++key;
  }
  // Sort value 3 turns on the toggle at index 2. A value of 0 wraps round to the largest size_t
  // and fails the bound check.
  if (const auto key = static_cast<size_t>(sortParam.Sort()) - 1; key < m_sortToggles.size())
    m_sortToggles[key]->SetIsOnWithoutNotify(true);
  SetOkSE(SE::COM_OK_S);
  SetCancelSE(SE::COM_OK_S);
}

void CardSortDialog::Open() {
  SetOkCallback(Bind(this, &Self::OnDecide));
  HideOnCancel();
  ShowAndOpen();
}

void CardSortDialog::SetAllFilters(bool isOn) {
  PlaySe(SE::COM_OK_S);
  for (const Ref<Toggle>& box : m_filterToggles) box->SetIsOnWithoutNotify(isOn);
}

void CardSortDialog::OnDecide() {
  CardSortDialogEvent::CardSortDialogParam choice;
  for (int i = 0; i < std::ssize(m_sortToggles); ++i) {
    if (m_sortToggles[i]->IsOn()) choice.sort = static_cast<CardDTO::Sort>(i + 1);
  }
  for (int i = 0; i < std::ssize(m_filterToggles); ++i) {
    if (m_filterToggles[i]->IsOn()) choice.filters.push_back(i + 1);
  }
  StartTask(ApplyThenClose(choice));
  m_decideCallback(choice);
}

// The choice is taken by value because the task can outlive the caller's local. With no apply
// function the dialog closes at once.
Task CardSortDialog::ApplyThenClose(CardSortDialogEvent::CardSortDialogParam choice) {
  if (m_apply) co_await m_apply(std::move(choice));
  CloseAndHide();
}

}  // namespace tunora
