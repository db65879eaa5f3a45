/*
 * Makes a song's icon in one of two sizes: each method creates it from its own holder's template,
 * then fills it with the SetData variant of the same size.
 */
#include "scenes/icons/song_icon_builder.h"

namespace tunora {

DESCRIBE(SongIconBuilder) { REQUIRED_FIELDS(m_MusicIconM, m_MusicIconS); }

Ref<MusicIcon> SongIconBuilder::CreateMusicM(Parent parent, const Shared<MusicProfileMasterDTO>& master) {
  const auto icon = Create<MusicIcon>(m_MusicIconM->m_Icon, parent);
  icon->SetDataM(master);
  return icon;
}

Ref<MusicIcon> SongIconBuilder::CreateMusicS(Parent parent, const Shared<MusicProfileMasterDTO>& master) {
  const auto icon = Create<MusicIcon>(m_MusicIconS->m_Icon, parent);
  icon->SetDataS(master);
  return icon;
}

}  // namespace tunora
