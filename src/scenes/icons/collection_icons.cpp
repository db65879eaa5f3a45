/*
 * Fills the icons of costumes and voices, each of which keeps its record and shows marks for new
 * and locked; only the costume loads a picture.
 */
#include "scenes/icons/collection_icons.h"

#include "records/costume/costume_master_dto.h"

namespace tunora {

DESCRIBE(CostumeIcon) { REQUIRED_FIELDS(m_Icon, m_Lock, m_New); }
DESCRIBE(VoiceIcon) { REQUIRED_FIELDS(m_IconOn, m_IconOff, m_Lock, m_New); }

void CostumeIcon::SetData(const Shared<CostumeMasterDTO>& costume, bool isNew, bool isLock) {
  m_Costume = costume;
  m_New->SetActive(isNew);
  Lock(isLock);
  LoadPicture(m_Icon, costume->IconTextureName(), Fit::Frame);
}

void VoiceIcon::SetData(const Shared<VoiceMasterDTO>& voice, bool isNew, bool isLock) {
  m_Voice = voice;
  m_New->SetActive(isNew);
  m_Lock->SetActive(isLock);
  // An icon that is filled again must not go on showing the playing state of its former voice.
  VoiceOff();
}

void VoiceIcon::SetPlaying(bool isPlaying) {
  m_IconOn->SetActive(isPlaying);
  m_IconOff->SetActive(!isPlaying);
}

}  // namespace tunora
