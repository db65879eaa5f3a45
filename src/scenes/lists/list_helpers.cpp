/*
 * Stores one callback for the end of a fold and one for a press, and calls each when its action
 * comes in.
 */
#include "scenes/lists/list_helpers.h"

#include "engine/animation/animator.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(Accordion) {
  REQUIRED_FIELDS(m_Animator);
  ACTIONS(PlayEnd);
}

void Accordion::Play(const std::string& state, Action<> callback) {
  // A new fold replaces the callback of the one before.
  m_PlayEndCallBack = std::move(callback);
  m_Animator->Play(state);
}

void Accordion::PlayEnd() { Utils::CallCopy(m_PlayEndCallBack); }

DESCRIBE(MovingListLocker) { ACTIONS(OnPointerDown); }

void MovingListLocker::OnPointerDown() { Utils::CallCopy(m_onPointerDown); }

}  // namespace tunora
