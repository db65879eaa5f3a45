#pragma once

#include "records/profile/filter_value.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class Toggle;
}

namespace tunora {

namespace SchoolFilterDialogEvent {

inline constexpr char EVENT_SCHOOLFILTERDIALOG_DECIDE[] = "EVENT_SCHOOLFILTERDIALOG_DECIDE";

struct SchoolFilterDialogParam {
  /// The codes that are switched on.
  std::vector<int> filters;
};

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
