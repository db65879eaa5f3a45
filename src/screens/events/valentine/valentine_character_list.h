#pragma once

#include "scenes/icons/ui_icon.h"

namespace engine {
class Scrollbar;
}

namespace tunora {

class EventCharacterListDTO;
class EventCharacterRankMasterDTO;
class UICharacterListIcon;

/// One character of the valentine event: its small card, name and sweet level, and how far it is to the next level.
class ValentineCharacterListIcon : public UIIcon {
  COMPONENT(ValentineCharacterListIcon, UIIcon);

 public:
  /// The school line is copied under the icon's school mark; without a rank row the gauge stays empty.
  void SetData(const Shared<EventCharacterListDTO>& character, const Ref<GameObject>& schoolLine,
               const Shared<EventCharacterRankMasterDTO>& rankMaster);
  const Shared<EventCharacterListDTO>& GetCharacterDTO() const { return m_character; }

 private:
  Ref<RawImage> m_Icon;
  Ref<Text> m_CharacterName;
  Ref<Text> m_TrustLevel;
  Ref<Scrollbar> m_TrustExpBar;
  Ref<GameObject> m_NewObj;
  Ref<GameObject> m_MaxObj;
  Ref<GameObject> m_SchoolObj;
  Shared<EventCharacterListDTO> m_character;
};

/// A list of the valentine event's characters, whose icons come from the template of its generator.
class ValentineCharacterListBase : public BaseView {
  COMPONENT(ValentineCharacterListBase, BaseView);

 public:
  /// A copy of the template under `parent`, at its origin, unscaled and shown.
  template <class Icon>
  Ref<Icon> CreateIcon(const Ref<GameObject>& iconTemplate, const Ref<GameObject>& parent) {
    const Ref<GameObject> copy = iconTemplate->Clone(parent);
    SetIconTransform(copy, parent);
    return copy->GetComponent<Icon>();
  }
  static void SetIconTransform(const Ref<GameObject>& icon, const Ref<GameObject>& parent);

 protected:
  Ref<GameObject> m_Content;
  Ref<UICharacterListIcon> m_CharacterListIconGenerator;
  std::vector<Ref<ValentineCharacterListIcon>> m_IconList;
};

}  // namespace tunora
