#pragma once

#include "records/music/music_dto.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class Toggle;
}

namespace tunora {

/// Chooses the song list's filter and order. A confirmed change raises ChangeFilterAndSort with this dialog.
class SortDialog : public BaseDialog {
  COMPONENT(SortDialog, BaseDialog);

 public:
  void Open(MusicDTO::Filter filter, MusicDTO::Sort sort);
  MusicDTO::Filter SelectedFilter() const { return m_selectedFilter; }
  MusicDTO::Sort SelectedSort() const { return m_selectedSort; }
  void UpdateFilter(MusicDTO::Filter filter);
  void UpdateSort(MusicDTO::Sort sort);

 private:
  void OnCreate() override;

  /// Both in the order of their enumerations.
  std::vector<Ref<Toggle>> m_filterToggles;
  std::vector<Ref<Toggle>> m_sortToggles;
  MusicDTO::Filter m_selectedFilter = MusicDTO::Filter::None;
  MusicDTO::Sort m_selectedSort = MusicDTO::Sort::Default;
};

}  // namespace tunora
