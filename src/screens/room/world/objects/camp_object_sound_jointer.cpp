/*
 * Passes an animation's sound requests on to the sound director with the index unchanged, and does
 * nothing while no director is set.
 */
#include "screens/room/world/objects/camp_object_sound_jointer.h"

#include "presentation/chibi/chibi_chara_sound.h"

namespace tunora {

DESCRIBE(CampObjectSoundJointer) {
  // Not among the required fields, so the actions check it before use.
  FIELDS(m_SoundDirector);
  ACTIONS(PlaySE, PlayLoopSE, StopLoopSE);
}

void CampObjectSoundJointer::PlaySE(int se_index) {
  if (m_SoundDirector) m_SoundDirector->PlaySE(se_index);
}

void CampObjectSoundJointer::PlayLoopSE(int se_index) {
  if (m_SoundDirector) m_SoundDirector->PlayLoopSE(se_index);
}

void CampObjectSoundJointer::StopLoopSE(int se_index) {
  if (m_SoundDirector) m_SoundDirector->StopLoopSE(se_index);
}

}  // namespace tunora
