#pragma once

#include "foundation/utils/orvex_utils.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/events/special/event_character_list_scene_base.h"
#include "screens/events/special/event_special_character_list_manager.h"
#include "screens/events/special/valentine_character_list_base.h"

namespace tunora {

class EventCharacterListDTO;
class EventCharacterRankMasterDTO;
class EventValentineDTO;
class EventValentineHeader;
struct EventSpecialSaveDataList;

/// The valentine event's characters, in their own order or in the order of recent choice that the device remembers.
/// A tap on one moves it to the front of that order and tells the scene which one it was.
class EventValentineCharacterListPage : public EventCharacterListPage {
  COMPONENT(EventValentineCharacterListPage, EventCharacterListPage);

 public:
  void SetData(std::vector<Shared<EventCharacterListDTO>> entries, const Shared<EventValentineDTO>& record);
  /// Flips between the two orders; no tap is taken until the icons stand in the new one. The choice is stored with
  /// the next character chosen.
  void onSortChange();

  const Ref<ValentineCharacterListBase>& List() const { return m_ValentineCharacterList; }

 protected:
  void OnStart() override;

 private:
  void OnClick(const Shared<EventValentineCharacterListPageEvent::ClickParam>& param);
  void CreateIcons();

  Ref<GameObject> m_CharacterListPrefab;
  Ref<GameObject> m_CharacterListParent;

  Ref<EventValentineHeader> m_Header;
  Ref<ValentineCharacterListBase> m_ValentineCharacterList;
  Shared<EventValentineDTO> m_record;
  /// Kept from a flip of the order until the icons stand in it.
  OrvexUtils::InputOffHold m_sorting;
};

using EventValentineCharacterListHost = EventCharacterListSceneBase<EventValentineCharacterListPage, EventValentineDTO>;

/// The valentine event's characters to make chocolate for; a tap opens that character's detail.
class EventValentineCharacterList : public EventValentineCharacterListHost {
  COMPONENT(EventValentineCharacterList, EventValentineCharacterListHost);

 public:
  static constexpr ViewEvent<Shared<EventCharacterListDTO>> EVENT_EVENTVALENTINECHARACTERLIST_CLICK{
      "EVENT_EVENTVALENTINECHARACTERLIST_CLICK"};
  static constexpr char PrefabName[] =
      "out_game/event/event_valentine/detail/event_valentine_character_list_page.prefab";

 protected:
  Task Prepare() override;
  void OnStart() override;

 private:
  void OnClick(const Shared<EventCharacterListDTO>& entry);
};

}  // namespace tunora
