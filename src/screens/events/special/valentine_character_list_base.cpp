/*
 * Builds and reorders a list of character icons under m_Content. UpdateList destroys the old icons
 * and makes new ones, while Sort only rearranges those that exist, so UpdateList has to come
 * first. Both work on m_IconList, in which icons are found by character code.
 */
#include "screens/events/special/valentine_character_list_base.h"

#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/profile/school_master_dto.h"
#include "scenes/icons/character_icon_builder.h"

namespace tunora {

DESCRIBE(ValentineCharacterListBase) { REQUIRED_FIELDS(m_Content, m_CharacterListIconGenerator); }

void ValentineCharacterListBase::UpdateList(const std::vector<ListItemParam>& items) {
  // The member is emptied before the old icons are destroyed, so m_IconList holds none of them
  // while the loop runs.
  for (const auto& icon : std::exchange(m_IconList, {})) {
    if (icon) icon->Owner().Destroy();
  }
  for (const auto& [entry, rankMaster] : items) {
    const auto icon = CreateCharacter(m_Content, entry, rankMaster);
    // The entry is captured by value, so the click still has its record after the caller's items
    // are gone.
    icon->SetOnClick(Bind(this, [this, entry] {
      using Event = EventValentineCharacterListPageEvent;
      DispatchViewEvent(Event::EVENT_EVENTVALENTINECHARACTERLISTPAGE_CLICK,
                        MakeShared<Event::ClickParam>(Event::ClickParam{entry, entry->CharacterMasterCode()}));
    }));
    m_IconList.push_back(icon);
  }
}

Ref<ValentineCharacterListIcon> ValentineCharacterListBase::CreateCharacter(
    const Ref<GameObject>& parent, const Shared<EventCharacterListDTO>& entry,
    const Shared<EventCharacterRankMasterDTO>& rankMaster) {
  const auto icon = CreateIcon<ValentineCharacterListIcon>(m_CharacterListIconGenerator->m_CharacterListIcon, parent);
  const auto& character = entry->CharacterMaster();
  // A character without a master or a school still gets an icon, with a null school line.
  const auto school = character ? character->SchoolMaster() : nullptr;
  icon->SetData(entry, school ? m_CharacterListIconGenerator->GetSchoolLineObject(school->SchoolType()) : nullptr,
                rankMaster);
  return icon;
}

void ValentineCharacterListBase::Sort(std::vector<Shared<EventCharacterListDTO>> entries, Action<> callback) {
  StartTask(CoSort(std::move(entries), std::move(callback)));
}

Task ValentineCharacterListBase::CoSort(std::vector<Shared<EventCharacterListDTO>> entries, Action<> callback) {
  // Every icon is taken out first, so Sort also filters: with icons A, B and C and the entries C,
  // A, the list shows C, A. B stays detached and disabled but remains in m_IconList, so a later
  // Sort can bring it back.
  for (const auto& icon : m_IconList) {
    icon->GetObject()->SetParent(nullptr);
    icon->SetEnabled(false);
  }
  co_await NextFrame{};
  for (const auto& entry : entries) {
    const auto found = std::ranges::find_if(m_IconList, [&](const Ref<ValentineCharacterListIcon>& icon) {
      return icon->GetCharacterDTO()->CharacterMasterCode() == entry->CharacterMasterCode();
    });
    if (found == m_IconList.end()) continue;
    (*found)->GetObject()->SetParent(m_Content);
    (*found)->GetObject()->SetAsLastSibling();
    (*found)->SetEnabled(true);
  }
  if (callback) callback();
}

}  // namespace tunora
