#pragma once

#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "scenes/header/header_manager.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/events/special/event_special_character_list_manager.h"

namespace tunora {

/// What the special and the valentine event's character list scenes have in common: the event taken in, the list
/// page put in place with its packs, the header with its way back, and the way on to the chosen character's detail.
/// `ListPage` is the event's list page and `Record` the event's record that it shows.
template <class ListPage, class Record>
class EventCharacterListSceneBase : public UISceneBase {
 protected:
  /// Keeps the event and its record and plays the event's music; without either the scene leads home and this is
  /// false.
  bool TakeEvent(Shared<Record> record);
  /// Preloads the list's packs and puts the page from `prefabName` in place with the entries.
  Task ShowList(const char* prefabName, bool shouldDestroyCurrentPage,
                std::vector<Shared<EventCharacterListDTO>> entries);
  /// The header with its way back, and the page slides in.
  void OnStart() override;
  /// The header slides out and then the chosen character's detail comes; the page slides out at once.
  void GoToDetail(SceneName detail);

  Shared<EventMasterDTO> m_event;
  Shared<Record> m_record;
  Ref<ListPage> m_Page;

 private:
  void OnBack();
};

template <class ListPage, class Record>
bool EventCharacterListSceneBase<ListPage, Record>::TakeEvent(Shared<Record> record) {
  m_event = GetProxy<EventProxy>().EventMasterData();
  m_record = std::move(record);
  if (!m_event || !m_record) {
    // Only the event's top page comes here, with both loaded.
    JumpScene(SceneName::TransitionToHome);
    return false;
  }
  SetBgmCode(m_event->BgmName());
  return true;
}

template <class ListPage, class Record>
Task EventCharacterListSceneBase<ListPage, Record>::ShowList(const char* prefabName, bool shouldDestroyCurrentPage,
                                                             std::vector<Shared<EventCharacterListDTO>> entries) {
  co_await RequestPreload(CharacterListPacks(*m_event, *m_record, entries));
  m_Page = co_await RequestChangePage<ListPage>(prefabName, shouldDestroyCurrentPage);
  if (m_Page) m_Page->SetData(std::move(entries), m_record);
}

template <class ListPage, class Record>
void EventCharacterListSceneBase<ListPage, Record>::OnStart() {
  UISceneBase::OnStart();
  if (!m_Page) return;  // on the way home
  ShowBg();
  Header()->SetLayoutPatternC(LocalizationManager::GetText("common/character_selection"), true,
                              Bind(this, &EventCharacterListSceneBase::OnBack), [] {});
  UpdateHeader();
  m_Page->InPage();
}

template <class ListPage, class Record>
void EventCharacterListSceneBase<ListPage, Record>::GoToDetail(SceneName detail) {
  PlaySe(SE::COM_OK);
  Header()->OnOutAnimation(Bind(this, [this, detail] { CallScene(detail, false); }));
  m_Page->OutPage();
}

template <class ListPage, class Record>
void EventCharacterListSceneBase<ListPage, Record>::OnBack() {
  FadeOutAndReturnScene(false);
}

}  // namespace tunora
