/*
 * Switches the prop's first child on or off when a clip event calls one of the two actions, and
 * looks that child up on first use.
 */
#include "presentation/chibi/chibi_chara_attach_parts.h"

namespace tunora {

DESCRIBE(ChibiCharaAttachParts) { ACTIONS(SleepAttach, WakeupAttach); }

bool ChibiCharaAttachParts::SetPartsJointer(const Ref<GameObject>& jointerParent) {
  if (!jointerParent || jointerParent->ChildCount() == 0) return false;
  m_PartsJointer = &jointerParent->Child(0);
  return true;
}

void ChibiCharaAttachParts::ShowContent(bool isShown) {
  if (m_PartsJointer || SetPartsJointer(GetObject())) m_PartsJointer->SetActive(isShown);
}

}  // namespace tunora
