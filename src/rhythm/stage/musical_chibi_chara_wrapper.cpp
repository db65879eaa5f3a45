/*
 * Places a play figure in a scene and starts its motions from its motion table. Setup and
 * ReleaseAttach bracket its stay in a scene, and ChangeMotion filters requests by the last motion
 * asked for. OnEnable clears that memory.
 */
#include "rhythm/stage/musical_chibi_chara_wrapper.h"

#include "engine/core/transform.h"
#include "presentation/chibi/chibi_chara_base.h"

namespace tunora {

DESCRIBE(MusicalChibiCharaWrapper) {}

void MusicalChibiCharaWrapper::Setup(const Ref<GameObject>& parent, float scale) {
  // Without a parent the figure stays where it is in the tree, but its transform is still reset.
  if (parent) Owner().SetParent(parent);
  SetActive(true);
  GetTransform().SetLocalScale(scale);
  GetTransform().SetLocalPosition(Vec3(0));
  GetTransform().SetLocalRotation(0);
}

void MusicalChibiCharaWrapper::ReleaseAttach() {
  SetActive(false);
  Owner().SetParent(nullptr);
}

void MusicalChibiCharaWrapper::ChangeMotion(AnimeType type, float startTime, bool isForce) {
  if (!isForce && IsLoopAnim(type)) {
    if (type == m_lastAnimeType) return;
    // The last motion asked for counts here, even if its clip has ended. A motion that doesn't
    // loop passes both tests and restarts.
    if (type == AnimeType::Stay && !IsLoopAnim(m_lastAnimeType)) return;
  }
  PlayAnimWrap(EnumName(type), startTime);
  m_lastAnimeType = type;
}

void MusicalChibiCharaWrapper::PlayAnimWrap(const std::string& action, float time) {
  const Ref<ChibiCharaBase> figure = GetComponent<ChibiCharaBase>();
  const MotionData* motion = m_motionTable.Find(action);
  if (!figure || !motion) return;
  // Stores the new face and compares it with the old one, so the head is switched once per change
  // and not at every motion.
  if (std::exchange(m_lastFaceType, motion->FaceType) != motion->FaceType) figure->HeadObject()->SwitchSubCostume();
  figure->PlayAnimation(action, time);
}

DESCRIBE(MusicalAnimatorBehaviour) {}

void MusicalAnimatorBehaviour::OnStateExit(Animator& animator) {
  const Ref<ChibiCharaBaseParts> parts = animator.GetComponent<ChibiCharaBaseParts>();
  const std::string stay = EnumName(AnimeType::Stay);
  // A stroke that another one cuts short keeps what that one has just put in its hand.
  if (!parts || parts->Owner().Name().find("body") == std::string::npos || animator.StateName() != stay) return;
  parts->CheckAttachActivate(stay);
}

}  // namespace tunora
