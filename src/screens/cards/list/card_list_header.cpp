/*
 * Shows the number of cards, the direction and the current choice above a list, and passes on what
 * the player changes. A new direction goes out as a view event, while a sort or filter choice is
 * applied by the function handed to the dialog. Setup must run before the sort button is used,
 * since it makes the dialog and stores what the dialog is opened with; later calls reuse that
 * dialog.
 */
#include "screens/cards/list/card_list_header.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"

namespace tunora {
namespace {

using ESortOrder = SortParamDTO::ESortOrder;

/// In the order of CardDTO::Sort.
constexpr std::array SORT_NAMES = {"reality", "level", "proficiency", "total",      "spirit", "technique",   "physical",
                                   "tension", "luck",  "training",    "limitbreak", "obtain", "alphabetical"};

}  // namespace

DESCRIBE(CardListHeader) {
  REQUIRED_FIELDS(m_ascending, m_descending, m_filterOn, m_filterOff, m_totalNumber, m_filterText,
                  m_cardSortDialogPrefab);
  ACTIONS(OnSort, OnSortOrder);
}

void CardListHeader::Setup(const Ref<GameObject>& dialogParent, Shared<SortParamDTO> sortParam,
                           CardSortDialog::FilterDic filterDic) {
  m_sortParam = std::move(sortParam);
  // Stored before ShowChoice, which measures the choice against its size.
  m_filterDic = std::move(filterDic);
  if (!m_cardSortDialog) m_cardSortDialog = Clone(m_cardSortDialogPrefab, dialogParent);
  SetSortOrder(m_sortParam->SortOrder());
  ShowChoice(m_sortParam->Sort(), m_sortParam->Filters());
}

void CardListHeader::SetNumber(int count) { m_totalNumber->SetText(std::to_string(count)); }

void CardListHeader::SetSortOrder(ESortOrder order) {
  m_sortOrder = order;
  m_ascending->SetActive(order == ESortOrder::Ascending);
  m_descending->SetActive(order == ESortOrder::Descending);
}

void CardListHeader::ShowChoice(CardDTO::Sort sort, const std::vector<int>& filters) {
  // Having every filter chosen counts as no filter: of 20 known keys, 20 chosen light the off mark
  // and 19 the on mark.
  const bool isFiltered = filters.size() < m_filterDic.size();
  m_filterOn->SetActive(isFiltered);
  m_filterOff->SetActive(!isFiltered);
  // A kept key from another version may be one that this one does not know.
  const auto key = static_cast<size_t>(sort) - 1;
  // The index is the sort's value less one: 1 gives "reality" and 13 "alphabetical". A value of 0
  // wraps round to the largest size_t, fails the check as well and leaves the text empty.
  m_filterText->SetText(key < SORT_NAMES.size()
                            ? LocalizationManager::GetText(std::string("card_list_header/filter_") + SORT_NAMES[key])
                            : "");
}

void CardListHeader::OnSort() {
  PlaySe(SE::COM_OK_S);
  // Changes only the header's own marks; the list is changed by m_sortApply.
  const auto onDecide = [this](const CardSortDialogEvent::CardSortDialogParam& choice) {
    ShowChoice(choice.sort, choice.filters);
  };
  m_cardSortDialog->SetActive(true);
  m_cardSortDialog->Setup(*m_sortParam, Bind(this, onDecide), m_filterDic, m_sortApply);
  m_cardSortDialog->Open();
}

void CardListHeader::OnSortOrder() {
  PlaySe(SE::COM_OK_S);
  // Flipped first, because the event below carries the member that this call sets.
  SetSortOrder(m_sortOrder == ESortOrder::Ascending ? ESortOrder::Descending : ESortOrder::Ascending);
  DispatchViewEvent(CardListHeaderEvent::EVENT_CARDLISTHEADER_SORTORDER, m_sortOrder);
}

}  // namespace tunora
