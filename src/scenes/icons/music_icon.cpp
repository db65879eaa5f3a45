/*
 * Loads a song's middle or small jacket into the icon's one image, taking the texture name from
 * the master, which must not be none.
 */
#include "scenes/icons/music_icon.h"

#include "records/music/music_profile_master_dto.h"

namespace tunora {

DESCRIBE(MusicIcon) { REQUIRED_FIELDS(m_Icon); }

void MusicIcon::SetDataM(const Shared<MusicProfileMasterDTO>& master) {
  LoadPicture(m_Icon, master->MiddleJacketTextureName(), Fit::Frame);
}

void MusicIcon::SetDataS(const Shared<MusicProfileMasterDTO>& master) {
  LoadPicture(m_Icon, master->SmallJacketTextureName(), Fit::Frame);
}

}  // namespace tunora
