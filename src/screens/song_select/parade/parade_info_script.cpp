/*
 * Refreshes the panel through ChangeDifficulty, then sets the mark from the given difficulty when
 * there is no song.
 */
#include "screens/song_select/parade/parade_info_script.h"

#include "scenes/indicators/icon_image_table.h"

namespace tunora {

DESCRIBE(ParadeInfoScript) {}

void ParadeInfoScript::ChangeMusic(const Shared<MusicDTO>& music, MusicDifficulties difficulty) {
  ChangeDifficulty(music, nullptr);
  if (!music) m_difficultyImages->SetToImage(m_difficultyImage, difficulty);
}

}  // namespace tunora
