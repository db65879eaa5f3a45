/*
 * Names the figure's node that holds a lent part and plays the part's left or right animation.
 */
#include "screens/room/world/objects/camp_object_attach.h"

#include "engine/animation/animator.h"

namespace tunora {

DESCRIBE(CampObjectAttach) { FIELDS(m_AttachParentName, m_ParentName); }

void CampObjectAttach::OnStart() {
  Init();
  Initialize();
}

void CampObjectAttach::Init() {
  // Keeps a name given through SetAttachParentName after the first Init, since CheckAttachParent
  // would overwrite it if it ran again.
  if (m_IsInited) return;
  m_AttachAnimator = GetComponent<Animator>();
  CheckAttachParent();
  m_IsInited = true;
}

void CampObjectAttach::CheckAttachParent() {
  switch (m_ParentName) {
    case ParentName::PARENT_ATTACH_L: m_AttachParentName = "attach_l"; break;
    case ParentName::PARENT_ATTACH_R: m_AttachParentName = "attach_r"; break;
    default: m_AttachParentName = "all"; break;
  }
}

void CampObjectAttach::PlayAnimation(bool left) {
  if (m_AttachAnimator) m_AttachAnimator->Play(left ? "L_Anim" : "R_Anim");
}

}  // namespace tunora
