/*
 * Fills the icons of characters with their texture, school badge, name and marks. The list icons
 * first set what is their own and then call the shared Show, which copies the badge and starts the
 * load of the picture. CharacterIcon stands apart and loads only a picture, from one of two
 * textures.
 */
#include "scenes/icons/character_icons.h"

#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"

namespace tunora {

DESCRIBE(CharacterIcon) { REQUIRED_FIELDS(m_Icon); }
DESCRIBE(CharacterListIconBase) {
  REQUIRED_FIELDS(m_Icon, m_SchoolObj);
  // Optional, for layouts without a name; Show tests it before use.
  FIELDS(m_CharacterName);
}
DESCRIBE(CharacterListIcon) { REQUIRED_FIELDS(m_TrustLevel, m_TrustExpBar, m_NewObj); }
DESCRIBE(CharacterListIcon2) { REQUIRED_FIELDS(m_NewObj, m_BirthdayObj); }
DESCRIBE(CharacterListIcon3) {}
DESCRIBE(CharacterListIcon4) {}
DESCRIBE(CharacterListIconHome) { REQUIRED_FIELDS(m_UnlockObj); }

void CharacterIcon::SetDataFaceList(const Shared<CharacterMasterDTO>& master) {
  LoadPicture(m_Icon, master->CharacterCardFaceListTextureName(), Fit::Frame);
}

void CharacterIcon::SetDataS(const Shared<CharacterMasterDTO>& master) {
  LoadPicture(m_Icon, master->CharacterCardSmallTextureName(), Fit::Frame);
}

void CharacterListIconBase::Show(const Shared<CharacterMasterDTO>& master, const Ref<GameObject>& schoolLine,
                                 const Shared<IAssetsBinder>& binder) {
  if (m_CharacterName) m_CharacterName->SetText(master->Name());
  // The badge is copied, so the one in the holder stays ready for the next icon; an empty one adds
  // nothing.
  if (schoolLine) CopyObject(schoolLine, m_SchoolObj);
  LoadPicture(m_Icon, master->CharacterCardSmallTextureName(), Fit::Frame, {}, binder);
}

void CharacterListIcon::SetData(const Shared<CharacterDTO>& character, const Ref<GameObject>& schoolLine) {
  m_CharacterData = character;
  m_TrustLevel->SetText(std::to_string(character->Rank()));
  // A character at its cap, or with no experience set for a next rank, gets a full bar; the second
  // test also keeps a zero divisor out of the division below.
  const bool canGrow = character->Rank() < character->RankCap() && character->NextRankExp() > 0;
  // With 30 of 120 points the bar stands at 0.25; the casts keep the fraction, which a division of
  // whole numbers would lose.
  m_TrustExpBar->SetValue(
      canGrow ? static_cast<float>(character->RankExp()) / static_cast<float>(character->NextRankExp()) : 1);
  m_NewObj->SetActive(character->IsNew());
  Show(character->CharacterMaster(), schoolLine);
}

void CharacterListIcon2::SetData(const Shared<IAssetsBinder>& binder, const Shared<CharacterMasterDTO>& master,
                                 const Ref<GameObject>& schoolLine, bool isNew, bool isBirthday) {
  m_NewObj->SetActive(isNew);
  m_BirthdayObj->SetActive(isBirthday);
  Show(master, schoolLine, binder);
}

void CharacterListIcon3::SetData(const Shared<IAssetsBinder>& binder, const Shared<CharacterMasterDTO>& master,
                                 const Ref<GameObject>& schoolLine) {
  Show(master, schoolLine, binder);
}

void CharacterListIcon4::SetData(const Shared<CharacterMasterDTO>& master, const Ref<GameObject>& schoolLine) {
  Show(master, schoolLine);
}

void CharacterListIconHome::SetData(const Shared<CharacterDTO>& character, const Shared<CharacterMasterDTO>& master,
                                    const Ref<GameObject>& schoolLine) {
  m_CharacterData = character;
  m_CharacterMasterData = master;
  // An empty character means one that is not owned, so the cover goes on; the picture and name
  // still come from the master.
  m_UnlockObj->SetActive(!character);
  Show(master, schoolLine);
}

void CharacterListIconHome::SetButtonEnabled(bool isEnabled) { GetButton()->SetEnabled(isEnabled); }

}  // namespace tunora
