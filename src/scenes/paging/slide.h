#pragma once

#include "engine/core/component.h"
#include "foundation/async/answer.h"

namespace engine {
class Animator;
}

namespace tunora {

/// Moves a panel in or out: kit/slide. Each operation replaces the callback of the one before. Bind the callbacks.
class Slide : public Component {
  COMPONENT(Slide, Component);

 public:
  void onRightIn(Action<> callback = {}) { Play("RightIn", std::move(callback)); }
  void onRightOut(Action<> callback = {}) { Play("RightOut", std::move(callback)); }
  void onLeftIn(Action<> callback = {}) { Play("LeftIn", std::move(callback)); }
  void onLeftOut(Action<> callback = {}) { Play("LeftOut", std::move(callback)); }
  void onBottomIn(Action<> callback = {}) { Play("BottomIn", std::move(callback)); }
  void onBottomOut(Action<> callback = {}) { Play("BottomOut", std::move(callback)); }
  // For a task to await: one that another slide takes the place of fails.
  Answer<> RequestRightIn() { return RequestPlay("RightIn"); }
  Answer<> RequestRightOut() { return RequestPlay("RightOut"); }
  void Reset() { Play("None", {}); }
  /// Raised by the end of each clip.
  void PlayEnd();

 private:
  void Play(const std::string& state, Action<> callback);
  Answer<> RequestPlay(const std::string& state);

  Ref<Animator> m_Animator;
  Action<> m_PlayEndCallBack;
};

}  // namespace tunora
