/*
 * Declares the builder of a character's icons and the holder that pairs a list icon's template
 * with its school badges. The builder keeps a holder for each template it copies, and its public
 * methods differ in the holder they use and the data they pass on. Callers get the filled icon
 * back and do not touch the templates.
 */
#pragma once

#include "scenes/icons/character_icons.h"
#include "scenes/icons/collection_icons.h"
#include "scenes/icons/icon_family.h"
#include "scenes/icons/icon_holders.h"

namespace tunora {

// A list icon's template together with the badges that go on it, so that both are looked up in one
// place.
class UICharacterListIcon : public Component {
  COMPONENT(UICharacterListIcon, Component);

 public:
  /// None for a school without a badge.
  Ref<GameObject> GetSchoolLineObject(int schoolType) const;

  Ref<GameObject> m_CharacterListIcon;
  // GetSchoolLineObject picks from these by the school's type, so a change to either must keep the
  // two in step.
  IconPieces m_ShcoolLine;
};

/// Characters with the badge of their school, their chibi figures, costumes and voices.
class CharacterIconBuilder : public IconFamily {
  COMPONENT(CharacterIconBuilder, IconFamily);

 public:
  // Characters: 256x184 with a name, 256x144 without (3 and S); a face is 100.
  Ref<CharacterListIcon> CreateCharacter(Parent parent, const Shared<CharacterDTO>& character);
  Ref<CharacterListIcon2> CreateCharacter2(Parent parent, Binder binder, const Shared<CharacterDTO>& character,
                                           bool isNew, bool isBirthday);
  // For a character that need not be owned, since the master is enough.
  Ref<CharacterListIcon2> CreateCharacter2(Parent parent, Binder binder, const Shared<CharacterMasterDTO>& master,
                                           bool isNew, bool isBirthday);
  Ref<CharacterListIcon3> CreateCharacter3(Parent parent, Binder binder, const Shared<CharacterDTO>& character);
  Ref<CharacterListIcon3> CreateCharacter3(Parent parent, Binder binder, const Shared<CharacterMasterDTO>& master);
  Ref<CharacterListIcon4> CreateCharacter4(Parent parent, const Shared<CharacterMasterDTO>& master);
  // The character may be empty, which leaves the icon's cover on; the master is needed in either
  // case.
  Ref<CharacterListIconHome> CreateHomeCharacter(Parent parent, const Shared<CharacterDTO>& character,
                                                 const Shared<CharacterMasterDTO>& master);
  Ref<CharacterIcon> CreateCharacterFace(Parent parent, const Shared<CharacterMasterDTO>& master);
  Ref<CharacterIcon> CreateCharacterS(Parent parent, const Shared<CharacterMasterDTO>& master);

  // Chibi figures are 100, and 128 for L; they report when their pictures are in.
  Ref<UIIcon> CreateChibiChara(Parent parent, const std::string& iconCode, OnLoaded onLoaded);
  // Works as the overload below does with an empty binder.
  Ref<UIIcon> CreateChibiCharaL(Parent parent, const std::string& iconCode, OnLoaded onLoaded);
  Ref<UIIcon> CreateChibiCharaL(Parent parent, const std::string& iconCode, Binder binder, OnLoaded onLoaded);

  // 100, and 70 for S.
  Ref<CostumeIcon> CreateCostume(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew, bool isLock);
  Ref<CostumeIcon> CreateCostumeS(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew, bool isLock);
  Ref<VoiceIcon> CreateVoice(Parent parent, const Shared<VoiceMasterDTO>& master, bool isNew, bool isLock);

 private:
  Ref<UIIcon> CreateChibi(const Ref<UICommonIcon>& holder, Parent parent, const std::string& iconCode, Binder binder,
                          OnLoaded onLoaded);

  // The list icons need this kind of holder for its badges; the icons further down take just a
  // template from theirs.
  Ref<UICharacterListIcon> m_CharacterListIcon, m_CharacterListIcon2, m_CharacterListIcon3, m_CharacterListIcon4;
  Ref<UICharacterListIcon> m_CharacterListIconHome;
  Ref<UICommonIcon> m_CharacterIconFaceList, m_CharacterIconS;
  Ref<UICommonIcon> m_ChibiCharaIcon, m_ChibiCharaIconL;
  Ref<UICommonIcon> m_CostumeIconM, m_CostumeIconS, m_VoiceIcon;
};

}  // namespace tunora
