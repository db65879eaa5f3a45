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
  /// The dialog stays open until whoever applies the choice calls this.
  Action<> closeCallback;
};
inline constexpr ViewEvent<CardSortDialogEvent::CardSortDialogParam> EVENT_CARDSORTDIALOG_DECIDE{
    "EVENT_CARDSORTDIALOG_DECIDE"};

}  // namespace CardSortDialogEvent

/// Lets the player choose a sort key and filters for a list of cards. It stores nothing itself.
class CardSortDialog : public BaseDialog {
  COMPONENT(CardSortDialog, BaseDialog);

 public:
  using FilterDic = std::map<int, CardProxy::FilterValue>;

  /// Bind the callback.
  void Setup(const SortParamDTO& sortParam, Action<CardSortDialogEvent::CardSortDialogParam> decideCallback,
             const FilterDic& filterDic);
  void Open();

  void OnFilterAllOn() { SetAllFilters(true); }
  void OnFilterAllOff() { SetAllFilters(false); }
  void OnToggle() { PlaySe(SE::COM_OK_S); }

 private:
  void SetAllFilters(bool isOn);
  void OnDecide();

  /// In the order of CardDTO::Sort.
  std::vector<Ref<Toggle>> m_sortToggles;
  /// Red, blue and green.
  std::vector<Ref<Toggle>> m_typeToggles;
  Ref<Toggle> m_schollCheckPrefab;
  Ref<GameObject> m_schollCheckGroup;

  /// Filter key k is at k - 1.
  std::vector<Ref<Toggle>> m_filterToggles;
  Action<CardSortDialogEvent::CardSortDialogParam> m_decideCallback;
};

}  // namespace tunora
