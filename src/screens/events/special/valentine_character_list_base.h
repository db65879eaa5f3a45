#pragma once

#include "scenes/view/base_view.h"
#include "screens/events/special/event_special_character_list_manager.h"

namespace tunora {

class EventCharacterListDTO;
class EventCharacterRankMasterDTO;
class UICharacterListIcon;

/// What the valentine lists tell their pages.
struct EventValentineCharacterListPageEvent {
  /// The argument of a click.
  struct ClickParam {
    Shared<EventCharacterListDTO> item;
    std::string character_master_code;
  };
  static constexpr ViewEvent<Shared<EventValentineCharacterListPageEvent::ClickParam>>
      EVENT_EVENTVALENTINECHARACTERLISTPAGE_CLICK{"EVENT_EVENTVALENTINECHARACTERLISTPAGE_CLICK"};
};

/// A valentine list of characters, each an icon with its event rank; a tap raises
/// EVENT_EVENTVALENTINECHARACTERLISTPAGE_CLICK with a ClickParam.
class ValentineCharacterListBase : public BaseView {
  COMPONENT(ValentineCharacterListBase, BaseView);

 public:
  /// One character to list.
  struct ListItemParam {
    Shared<EventCharacterListDTO> item;
    Shared<EventCharacterRankMasterDTO> rankMaster;
  };

  /// Replaces the icons by one for each item, in the given order.
  void UpdateList(const std::vector<ListItemParam>& items);
  /// Puts the icons in this order and calls back; entries without an icon are passed over.
  void Sort(std::vector<Shared<EventCharacterListDTO>> entries, Action<> callback);

  const std::vector<Ref<ValentineCharacterListIcon>>& Icons() const { return m_IconList; }

  /// A copy of the template under `parent`, at its origin, unscaled and shown.
  template <class Icon>
  Ref<Icon> CreateIcon(const Ref<GameObject>& iconTemplate, const Ref<GameObject>& parent) {
    const Ref<GameObject> copy = Clone(iconTemplate, parent);
    SetIconTransform(copy, parent);
    return copy->GetComponent<Icon>();
  }
  static void SetIconTransform(const Ref<GameObject>& icon, const Ref<GameObject>& parent) {
    tunora::SetIconTransform(icon, parent);
  }

 protected:
  Ref<ValentineCharacterListIcon> CreateCharacter(const Ref<GameObject>& parent,
                                                  const Shared<EventCharacterListDTO>& entry,
                                                  const Shared<EventCharacterRankMasterDTO>& rankMaster);

  Ref<GameObject> m_Content;
  Ref<UICharacterListIcon> m_CharacterListIconGenerator;
  std::vector<Ref<ValentineCharacterListIcon>> m_IconList;

 private:
  Task CoSort(std::vector<Shared<EventCharacterListDTO>> entries, Action<> callback);
};

}  // namespace tunora
