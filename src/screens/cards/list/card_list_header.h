#pragma once

#include "scenes/view/view_event.h"
#include "screens/cards/list/card_sort_dialog.h"

namespace engine {
class Text;
}

namespace tunora {

namespace CardListHeaderEvent {
/// Carries the new SortParamDTO::ESortOrder.
inline constexpr ViewEvent<SortParamDTO::ESortOrder> EVENT_CARDLISTHEADER_SORTORDER{"EVENT_CARDLISTHEADER_SORTORDER"};
}  // namespace CardListHeaderEvent

/// The strip above a list of cards: their number, the direction button, and the button of the sort dialog.
class CardListHeader : public BaseView {
  COMPONENT(CardListHeader, BaseView);

 public:
  void Setup(const Ref<GameObject>& dialogParent, Shared<SortParamDTO> sortParam, CardSortDialog::FilterDic filterDic);
  /// What applies the sort dialog's choice to the list.
  void SetSortApply(CardSortDialog::Apply apply) { m_sortApply = std::move(apply); }
  void SetNumber(int count);
  void SetSortOrder(SortParamDTO::ESortOrder order);

  void OnSort();
  void OnSortOrder();

 private:
  void ShowChoice(CardDTO::Sort sort, const std::vector<int>& filters);

  Ref<GameObject> m_ascending, m_descending, m_filterOn, m_filterOff;
  Ref<Text> m_totalNumber, m_filterText;
  Ref<CardSortDialog> m_cardSortDialogPrefab;

  Ref<CardSortDialog> m_cardSortDialog;
  SortParamDTO::ESortOrder m_sortOrder = SortParamDTO::ESortOrder::Ascending;
  Shared<SortParamDTO> m_sortParam;
  CardSortDialog::FilterDic m_filterDic;
  CardSortDialog::Apply m_sortApply;
};

}  // namespace tunora
