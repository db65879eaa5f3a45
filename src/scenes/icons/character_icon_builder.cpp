/*
 * Makes the icons of characters, chibi figures, costumes and voices from templates in the
 * builder's layout. A method copies its holder's template into the parent with Create, fills the
 * copy with its data and returns it. For the list icons, SchoolLine also picks the school's badge
 * from the same holder, and the icon makes its own copy of that badge. Some overloads take an
 * owned character, look up its master record and hand over to the ones that take a master.
 */
#include "scenes/icons/character_icon_builder.h"

#include "presentation/chibi/chibi_chara_icon.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/profile/school_master_dto.h"

namespace tunora {
namespace {

// Needs a master that has a school, since both are followed here. The badge may come back empty,
// for a school that has none; it is passed on as it is, because the icons' Show skips an empty
// badge.
Ref<GameObject> SchoolLine(const Ref<UICharacterListIcon>& holder, const Shared<CharacterMasterDTO>& master) {
  return holder->GetSchoolLineObject(master->SchoolMaster()->SchoolType());
}

}  // namespace

DESCRIBE(UICharacterListIcon) { REQUIRED_FIELDS(m_CharacterListIcon, m_ShcoolLine); }
DESCRIBE(CharacterIconBuilder) {
  REQUIRED_FIELDS(m_CharacterListIcon, m_CharacterListIcon2, m_CharacterListIcon3, m_CharacterListIcon4,
                  m_CharacterListIconHome, m_CharacterIconFaceList, m_CharacterIconS, m_ChibiCharaIcon,
                  m_ChibiCharaIconL, m_CostumeIconM, m_CostumeIconS, m_VoiceIcon);
}

Ref<GameObject> UICharacterListIcon::GetSchoolLineObject(int schoolType) const {
  return PieceAt(m_ShcoolLine, schoolType);
}

Ref<CharacterListIcon> CharacterIconBuilder::CreateCharacter(Parent parent, const Shared<CharacterDTO>& character) {
  // The first name is the builder's holder and the second is the holder's own template of the same
  // name.
  const auto icon = Create<CharacterListIcon>(m_CharacterListIcon->m_CharacterListIcon, parent);
  icon->SetData(character, SchoolLine(m_CharacterListIcon, character->CharacterMaster()));
  return icon;
}

Ref<CharacterListIcon2> CharacterIconBuilder::CreateCharacter2(Parent parent, Binder binder,
                                                               const Shared<CharacterDTO>& character, bool isNew,
                                                               bool isBirthday) {
  // Reads the master from the character, which must therefore be set.
  return CreateCharacter2(parent, binder, character->CharacterMaster(), isNew, isBirthday);
}

Ref<CharacterListIcon2> CharacterIconBuilder::CreateCharacter2(Parent parent, Binder binder,
                                                               const Shared<CharacterMasterDTO>& master, bool isNew,
                                                               bool isBirthday) {
  const auto icon = Create<CharacterListIcon2>(m_CharacterListIcon2->m_CharacterListIcon, parent);
  // The binder travels through SetData to LoadPicture, unlike in CreateCharacter, where the icon
  // passes an empty one.
  icon->SetData(binder, master, SchoolLine(m_CharacterListIcon2, master), isNew, isBirthday);
  return icon;
}

Ref<CharacterListIcon3> CharacterIconBuilder::CreateCharacter3(Parent parent, Binder binder,
                                                               const Shared<CharacterDTO>& character) {
  return CreateCharacter3(parent, binder, character->CharacterMaster());
}

Ref<CharacterListIcon3> CharacterIconBuilder::CreateCharacter3(Parent parent, Binder binder,
                                                               const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterListIcon3>(m_CharacterListIcon3->m_CharacterListIcon, parent);
  icon->SetData(binder, master, SchoolLine(m_CharacterListIcon3, master));
  return icon;
}

Ref<CharacterListIcon4> CharacterIconBuilder::CreateCharacter4(Parent parent,
                                                               const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterListIcon4>(m_CharacterListIcon4->m_CharacterListIcon, parent);
  icon->SetData(master, SchoolLine(m_CharacterListIcon4, master));
  return icon;
}

Ref<CharacterListIconHome> CharacterIconBuilder::CreateHomeCharacter(Parent parent,
                                                                     const Shared<CharacterDTO>& character,
                                                                     const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterListIconHome>(m_CharacterListIconHome->m_CharacterListIcon, parent);
  // The character may be empty, for one that is not owned, so the badge is taken from the master
  // and not from the character.
  icon->SetData(character, master, SchoolLine(m_CharacterListIconHome, master));
  return icon;
}

Ref<CharacterIcon> CharacterIconBuilder::CreateCharacterFace(Parent parent, const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterIcon>(m_CharacterIconFaceList->m_Icon, parent);
  // This icon and the one of CreateCharacterS are both a CharacterIcon; the call made here chooses
  // which of two textures it loads, so it must match the holder's template.
  icon->SetDataFaceList(master);
  return icon;
}

Ref<CharacterIcon> CharacterIconBuilder::CreateCharacterS(Parent parent, const Shared<CharacterMasterDTO>& master) {
  const auto icon = Create<CharacterIcon>(m_CharacterIconS->m_Icon, parent);
  icon->SetDataS(master);
  return icon;
}

// Serves both sizes: the holder decides the template, and the rest is the same.
Ref<UIIcon> CharacterIconBuilder::CreateChibi(const Ref<UICommonIcon>& holder, Parent parent,
                                              const std::string& iconCode, Binder binder, OnLoaded onLoaded) {
  const auto icon = Create<ChibiCharaIcon>(holder->m_Icon, parent);
  // ReportLoaded ties the new icon to the callback, so the caller gets it back with the report,
  // and an empty onLoaded is skipped. The icon is also returned directly, so a caller need not
  // wait for the report to place it.
  icon->SetData(iconCode, binder, ReportLoaded(icon, std::move(onLoaded)));
  return icon;
}

Ref<UIIcon> CharacterIconBuilder::CreateChibiChara(Parent parent, const std::string& iconCode, OnLoaded onLoaded) {
  // Binder is a const reference, so nullptr becomes an empty temporary that lives until
  // CreateChibi returns.
  return CreateChibi(m_ChibiCharaIcon, parent, iconCode, nullptr, std::move(onLoaded));
}

Ref<UIIcon> CharacterIconBuilder::CreateChibiCharaL(Parent parent, const std::string& iconCode, OnLoaded onLoaded) {
  return CreateChibi(m_ChibiCharaIconL, parent, iconCode, nullptr, std::move(onLoaded));
}

Ref<UIIcon> CharacterIconBuilder::CreateChibiCharaL(Parent parent, const std::string& iconCode, Binder binder,
                                                    OnLoaded onLoaded) {
  return CreateChibi(m_ChibiCharaIconL, parent, iconCode, binder, std::move(onLoaded));
}

Ref<CostumeIcon> CharacterIconBuilder::CreateCostume(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew,
                                                     bool isLock) {
  const auto icon = Create<CostumeIcon>(m_CostumeIconM->m_Icon, parent);
  icon->SetData(master, isNew, isLock);
  return icon;
}

Ref<CostumeIcon> CharacterIconBuilder::CreateCostumeS(Parent parent, const Shared<CostumeMasterDTO>& master, bool isNew,
                                                      bool isLock) {
  // Differs from CreateCostume only in the holder, and so in the template.
  const auto icon = Create<CostumeIcon>(m_CostumeIconS->m_Icon, parent);
  icon->SetData(master, isNew, isLock);
  return icon;
}

Ref<VoiceIcon> CharacterIconBuilder::CreateVoice(Parent parent, const Shared<VoiceMasterDTO>& master, bool isNew,
                                                 bool isLock) {
  const auto icon = Create<VoiceIcon>(m_VoiceIcon->m_Icon, parent);
  // The speaker starts in its silent state, as SetData ends by turning the voice off.
  icon->SetData(master, isNew, isLock);
  return icon;
}

}  // namespace tunora
