/*
 * Plays animator states by name and keeps one callback for the end of the clip.
 */
#include "scenes/paging/slide.h"

#include "engine/animation/animator.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(Slide) {
  REQUIRED_FIELDS(m_Animator);
  ACTIONS(PlayEnd);
}

void Slide::Play(const std::string& state, Action<> callback) {
  // Stored before the state starts, so PlayEnd can't reach the previous slide's callback.
  m_PlayEndCallBack = std::move(callback);
  m_Animator->Play(state);
}

Answer<> Slide::RequestPlay(const std::string& state) {
  Answer<> played;
  Play(state, played.Setter());
  return played;
}

void Slide::PlayEnd() { Utils::CallCopy(m_PlayEndCallBack); }

}  // namespace tunora
