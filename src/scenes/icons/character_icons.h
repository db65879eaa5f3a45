#pragma once

#include "scenes/icons/ui_icon.h"

namespace engine {
class Slider;
}

namespace tunora {

class CharacterDTO;
class CharacterMasterDTO;

/// A character's picture and nothing else.
class CharacterIcon : public UIIcon {
  COMPONENT(CharacterIcon, UIIcon);

 public:
  void SetDataFaceList(const Shared<CharacterMasterDTO>& master);
  void SetDataS(const Shared<CharacterMasterDTO>& master);

 private:
  Ref<RawImage> m_Icon;
};

/// What the characters' list icons share: the picture, the school's badge and, if the layout has one, the name.
class CharacterListIconBase : public UIIcon {
  COMPONENT(CharacterListIconBase, UIIcon);

 protected:
  void Show(const Shared<CharacterMasterDTO>& master, const Ref<GameObject>& schoolLine,
            const Shared<IAssetsBinder>& binder = nullptr);

 private:
  Ref<RawImage> m_Icon;
  Ref<Text> m_CharacterName;
  Ref<GameObject> m_SchoolObj;
};

/// An owned character with its rank.
class CharacterListIcon : public CharacterListIconBase {
  COMPONENT(CharacterListIcon, CharacterListIconBase);

 public:
  void SetData(const Shared<CharacterDTO>& character, const Ref<GameObject>& schoolLine);
  const Shared<CharacterDTO>& GetCharacterDTO() const { return m_CharacterData; }
  void NewOff() { m_NewObj->SetActive(false); }

 private:
  Ref<Text> m_TrustLevel;
  Ref<Slider> m_TrustExpBar;
  Ref<GameObject> m_NewObj;
  Shared<CharacterDTO> m_CharacterData;
};

/// A character in the story lists, with marks for new stories and a birthday.
class CharacterListIcon2 : public CharacterListIconBase {
  COMPONENT(CharacterListIcon2, CharacterListIconBase);

 public:
  void SetData(const Shared<IAssetsBinder>& binder, const Shared<CharacterMasterDTO>& master,
               const Ref<GameObject>& schoolLine, bool isNew, bool isBirthday);

 private:
  Ref<GameObject> m_NewObj;
  Ref<GameObject> m_BirthdayObj;
};

/// A character without a name, at the head of its stories.
class CharacterListIcon3 : public CharacterListIconBase {
  COMPONENT(CharacterListIcon3, CharacterListIconBase);

 public:
  void SetData(const Shared<IAssetsBinder>& binder, const Shared<CharacterMasterDTO>& master,
               const Ref<GameObject>& schoolLine);
};

/// A character to choose, in a gacha or an event.
class CharacterListIcon4 : public CharacterListIconBase {
  COMPONENT(CharacterListIcon4, CharacterListIconBase);

 public:
  void SetData(const Shared<CharacterMasterDTO>& master, const Ref<GameObject>& schoolLine);
};

/// A character to choose for the home screen, covered unless it is owned.
class CharacterListIconHome : public CharacterListIconBase {
  COMPONENT(CharacterListIconHome, CharacterListIconBase);

 public:
  void SetData(const Shared<CharacterDTO>& character, const Shared<CharacterMasterDTO>& master,
               const Ref<GameObject>& schoolLine);
  void SetButtonEnabled(bool isEnabled);
  const Shared<CharacterDTO>& GetCharacterDTO() const { return m_CharacterData; }
  const Shared<CharacterMasterDTO>& GetCharacterMasterDTO() const { return m_CharacterMasterData; }

 private:
  Ref<GameObject> m_UnlockObj;
  Shared<CharacterDTO> m_CharacterData;
  Shared<CharacterMasterDTO> m_CharacterMasterData;
};

}  // namespace tunora
