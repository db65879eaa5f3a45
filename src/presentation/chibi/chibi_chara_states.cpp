/*
 * Passes animator state changes on to the ChibiCharaBaseParts on the animator's object, if there
 * is one. Leaving a lead-up state and entering a walk both call StartFirstState, while entering a
 * last state calls StartEndState.
 */
#include "presentation/chibi/chibi_chara_states.h"

#include "presentation/chibi/chibi_chara_base_parts.h"

namespace tunora {

DESCRIBE(ChibiCharaFirstStateManager) {}
DESCRIBE(ChibiCharaWalkingState) {}
DESCRIBE(ChibiCharaEndStateManager) {}

void ChibiCharaFirstStateManager::OnStateExit(Animator& animator) {
  if (const auto part = animator.GetComponent<ChibiCharaBaseParts>()) part->StartFirstState();
}

void ChibiCharaWalkingState::OnStateEnter(Animator& animator) {
  if (const auto part = animator.GetComponent<ChibiCharaBaseParts>()) part->StartFirstState();
}

void ChibiCharaEndStateManager::OnStateEnter(Animator& animator) {
  if (const auto part = animator.GetComponent<ChibiCharaBaseParts>()) part->StartEndState();
}

}  // namespace tunora
