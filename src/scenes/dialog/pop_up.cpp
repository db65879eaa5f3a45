/*
 * Plays animation states and reports their end. Every opening and closing goes through Play, which
 * keeps a single callback, and PlayEnd calls it. Replacing that callback is what makes an earlier
 * request fail.
 */
#include "scenes/dialog/pop_up.h"

#include "engine/animation/animator.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(PopUp) {
  REQUIRED_FIELDS(m_Animator);
  ACTIONS(PlayEnd);
}

void PopUp::Play(const std::string& state, Action<> callback) {
  m_PlayEndCallBack = std::move(callback);
  m_Animator->Play(state);
}

Answer<> PopUp::RequestOpen() {
  Answer<> opened;
  onOpen(Bind(this, opened.Setter()));
  return opened;
}

Answer<> PopUp::RequestClose() {
  Answer<> closed;
  onClose(Bind(this, closed.Setter()));
  return closed;
}

void PopUp::ShowAndOpen() {
  SetActive(true);
  onOpen();
}

void PopUp::CloseAndHide() {
  onClose(Bind(this, [this] { SetActive(false); }));
}

void PopUp::PlayEnd() {
  const Action<> callback = m_PlayEndCallBack;  // it may start the next animation
  Utils::Call(callback);
}

void PopUp::onScrollSetting(Action<> callback, float time) {
  StartTask(RepeatWhileAnimating(std::move(callback), time));
}

Task PopUp::RepeatWhileAnimating(Action<> callback, float delay) {
  co_await Seconds{delay};
  while (true) {
    // Read before the call, so the callback runs once more after the animation has finished: at
    // times 0.5, 0.9 and 1 it runs three times.
    const bool isFinished = m_Animator->NormalizedTime() >= 1;
    Utils::Call(callback);
    if (isFinished) co_return;
    co_await NextFrame{};
  }
}

}  // namespace tunora
