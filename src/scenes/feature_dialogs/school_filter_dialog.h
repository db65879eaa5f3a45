#pragma once

#include "records/profile/filter_value.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace engine {
class Toggle;
}

namespace tunora {

namespace SchoolFilterDialogEvent {

struct SchoolFilterDialogParam {
  /// The codes that are switched on.
  std::vector<int> filters;
};
inline constexpr ViewEvent<SchoolFilterDialogEvent::SchoolFilterDialogParam> EVENT_SCHOOLFILTERDIALOG_DECIDE{
    "EVENT_SCHOOLFILTERDIALOG_DECIDE"};

}  // namespace SchoolFilterDialogEvent

/// A check box for each school. The page that hears of the decision closes it.
class SchoolFilterDialog : public BaseDialog {
  COMPONENT(SchoolFilterDialog, BaseDialog);

 public:
  /// The boxes have codes from 1. With no filters, all are on.
  void Setup(const std::optional<std::vector<int>>& filters, const FilterTable& filterDic);
  void Open();
  void OnFilterAllOn() { SwitchAll(true); }
  void OnFilterAllOff() { SwitchAll(false); }

 protected:
  virtual void OnDecide();
  void CreateSchoolToggles(const FilterTable& filterDic, int startKey);
  void EnableFilterSe(bool isEnabled);
  std::vector<int> CheckedCodes() const;

  std::map<int, Ref<Toggle>> m_filterToggles;

 private:
  void SwitchAll(bool isOn);
  Task ScrollToTop();

  Ref<Toggle> m_schollCheckPrefab;
  Ref<GameObject> m_schollCheckGroup;
};

}  // namespace tunora
