/*
 * Builds a check box for each school in a filter table, and reports the codes that are on when the
 * player confirms. Setup comes before opening, since it creates the boxes and their state. The map
 * from code to box is shared by the later steps. Where code changes many boxes together, their
 * sounds are switched off first and on again afterwards.
 */
#include "scenes/feature_dialogs/school_filter_dialog.h"

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "records/profile/school_master_dto.h"
#include "scenes/widgets/toggle_helpers.h"

namespace tunora {

DESCRIBE(SchoolFilterDialog) {
  REQUIRED_FIELDS(m_schollCheckPrefab, m_schollCheckGroup);
  ACTIONS(OnFilterAllOn, OnFilterAllOff);
}

void SchoolFilterDialog::Setup(const std::optional<std::vector<int>>& filters, const FilterTable& filterDic) {
  // CreateSchoolToggles destroys the old boxes but leaves the map alone, so their entries must go
  // here.
  m_filterToggles.clear();
  CreateSchoolToggles(filterDic, 1);
  EnableFilterSe(false);
  // No filters and an empty list differ: the first turns every box on, the second turns every box
  // off. With 1 and 3 in the list, only those two boxes are on.
  for (const auto& [code, toggle] : m_filterToggles)
    toggle->SetIsOn(!filters || std::ranges::count(*filters, code) > 0);
  EnableFilterSe(true);
  SetOkSE(SE::COM_OK_S);
  SetCancelSE(SE::COM_OK_S);
}

// Codes count up from startKey in the table's order, and are not the table's keys. An entry that
// is no school uses up no code: if the second of three is skipped, the others get 1 and 2.
void SchoolFilterDialog::CreateSchoolToggles(const FilterTable& filterDic, int startKey) {
  m_schollCheckGroup->DestroyChildren();
  int code = startKey;
  for (const auto& [key, value] : filterDic) {
    const auto school = value.As<SchoolFilterValue>();
    if (!school || !school->SchoolMaster) continue;
    const Ref<Toggle> toggle = Clone(m_schollCheckPrefab, m_schollCheckGroup);
    toggle->GetComponentInChildren<Text>(Search::IncludeInactive)->SetText(school->SchoolMaster->ShortName());
    m_filterToggles[code++] = toggle;
  }
}

void SchoolFilterDialog::Open() {
  SetOkCallback(Bind(this, &SchoolFilterDialog::OnDecide));
  HideOnCancel();
  ShowAndOpen();
  StartTask(ScrollToTop());
}

// The list needs two frames to find its size.
Task SchoolFilterDialog::ScrollToTop() {
  co_await NextFrame{};
  co_await NextFrame{};
  if (const auto list = GetComponentInChildren<ScrollView>()) list->SetVerticalNormalizedPosition(1);
}

void SchoolFilterDialog::OnDecide() {
  using namespace SchoolFilterDialogEvent;
  DispatchViewEvent(EVENT_SCHOOLFILTERDIALOG_DECIDE, SchoolFilterDialogParam{CheckedCodes()});
}

std::vector<int> SchoolFilterDialog::CheckedCodes() const {
  std::vector<int> codes;
  // The map is ordered by key, so the codes come out ascending.
  for (const auto& [code, toggle] : m_filterToggles) {
    if (toggle->IsOn()) codes.push_back(code);
  }
  return codes;
}

void SchoolFilterDialog::SwitchAll(bool isOn) {
  PlaySe(SE::COM_OK_S);
  EnableFilterSe(false);
  for (const auto& [code, toggle] : m_filterToggles) toggle->SetIsOn(isOn);
  EnableFilterSe(true);
}

void SchoolFilterDialog::EnableFilterSe(bool isEnabled) {
  for (const auto& [code, toggle] : m_filterToggles) {
    if (const auto sound = toggle->GetComponent<CheckBoxSe>()) sound->SetEnable(isEnabled);
  }
}

}  // namespace tunora
