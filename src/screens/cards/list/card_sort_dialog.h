#pragma once

#include "proxies/card/card_proxy.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace engine {
class Toggle;
}

namespace tunora {

namespace CardSortDialogEvent {

struct CardSortDialogParam {
  CardDTO::Sort sort = CardDTO::Sort::Reality;
  std::vector<int> filters;
};

}  // namespace CardSortDialogEvent

/// Lets the player choose a sort key and filters for a list of cards. It stores nothing itself.
class CardSortDialog : public BaseDialog {
  COMPONENT(CardSortDialog, BaseDialog);

 public:
  using FilterDic = std::map<int, CardProxy::FilterValue>;
  /// Applies the choice to the list under the dialog, and ends once the list shows it; the dialog closes then. A choice
  /// that cannot be applied leaves it waiting, and the dialog open.
  using Apply = std::function<Task(CardSortDialogEvent::CardSortDialogParam choice)>;

  /// Bind the callback.
  void Setup(const SortParamDTO& sortParam, Action<CardSortDialogEvent::CardSortDialogParam> decideCallback,
             const FilterDic& filterDic, Apply apply);
  void Open();

  void OnFilterAllOn() { SetAllFilters(true); }
  void OnFilterAllOff() { SetAllFilters(false); }
  void OnToggle() { PlaySe(SE::COM_OK_S); }

 private:
  void SetAllFilters(bool isOn);
  void OnDecide();
  Task ApplyThenClose(CardSortDialogEvent::CardSortDialogParam choice);

  /// In the order of CardDTO::Sort.
  std::vector<Ref<Toggle>> m_sortToggles;
  /// Red, blue and green.
  std::vector<Ref<Toggle>> m_typeToggles;
  Ref<Toggle> m_schollCheckPrefab;
  Ref<GameObject> m_schollCheckGroup;

  /// Filter key k is at k - 1.
  std::vector<Ref<Toggle>> m_filterToggles;
  Action<CardSortDialogEvent::CardSortDialogParam> m_decideCallback;
  Apply m_apply;
};

}  // namespace tunora
