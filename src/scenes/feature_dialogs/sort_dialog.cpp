/*
 * Lets the player choose a filter and an order with two sets of toggles. A toggle stores its
 * choice at once; OK then compares the choices with the values from the opening and raises an
 * event if either differs, while cancel puts those values back. The OK and cancel callbacks are
 * set at each opening, because they capture its values.
 */
#include "scenes/feature_dialogs/sort_dialog.h"

#include "engine/widgets/toggle.h"
#include "scenes/view/music_select_event.h"

namespace tunora {

DESCRIBE(SortDialog) { REQUIRED_FIELDS(m_filterToggles, m_sortToggles); }

void SortDialog::OnCreate() {
  for (int index = 0; index < std::ssize(m_filterToggles); ++index) {
    m_filterToggles[index]->OnValueChanged().Add(Bind(this, [this, index](bool isOn) {
      // Only a toggle that turns on counts; one that turns off changes no selection.
      if (isOn) UpdateFilter(static_cast<MusicDTO::Filter>(index));
    }));
  }
  for (int index = 0; index < std::ssize(m_sortToggles); ++index) {
    m_sortToggles[index]->OnValueChanged().Add(Bind(this, [this, index](bool isOn) {
      // Sort values start at 1, so the toggle at index 0 selects value 1. Open subtracts the one
      // again.
      if (isOn) UpdateSort(static_cast<MusicDTO::Sort>(index + 1));
    }));
  }
}

void SortDialog::Open(MusicDTO::Filter filter, MusicDTO::Sort sort) {
  SetOkSE(SE::COM_OK_S);
  SetOkCallback(Bind(this, [this, filter, sort] {
    CloseAndHide();
    if (m_selectedFilter != filter || m_selectedSort != sort) DispatchViewEvent(MusicSelectEvent::ChangeFilterAndSort);
  }));
  SetCancelCallback(Bind(this, [this, filter, sort] {
    CloseAndHide();
    m_selectedFilter = filter;
    m_selectedSort = sort;
  }));

  // Selected first, so that the toggles find nothing to change and make no sound.
  m_selectedFilter = filter;
  m_selectedSort = sort;
  ShowAndOpen();
  m_filterToggles.at(static_cast<size_t>(filter))->SetIsOn(true);
  m_sortToggles.at(static_cast<size_t>(sort) - 1)->SetIsOn(true);
}

void SortDialog::UpdateFilter(MusicDTO::Filter filter) {
  // The exchange stores the new filter and returns the old one, so choosing the same filter again
  // is silent.
  if (std::exchange(m_selectedFilter, filter) != filter) PlaySe(SE::COM_OK_S);
}

void SortDialog::UpdateSort(MusicDTO::Sort sort) {
  if (std::exchange(m_selectedSort, sort) != sort) PlaySe(SE::COM_OK_S);
}

}  // namespace tunora
