#pragma once

#include "engine/core/component.h"
#include "foundation/async/answer.h"

namespace engine {
class Animator;
}

namespace tunora {

/// Grows a dialog or panel open and shrinks it closed. Each operation replaces the callback of the one before.
class PopUp : public Component {
  COMPONENT(PopUp, Component);

 public:
  void onOpen(Action<> callback = {}) { Play("Big", std::move(callback)); }
  /// The same, for a task to await: the answer comes when it stands open, and fails when another operation comes
  /// first.
  Answer<> RequestOpen();
  void onClose(Action<> callback = {}) { Play("Small", std::move(callback)); }
  /// The same, for a task to await: the answer comes when it has shrunk closed, and fails when another operation comes
  /// first.
  Answer<> RequestClose();
  void onOpen2(Action<> callback = {}) { Play("Big2", std::move(callback)); }
  void onClose2(Action<> callback = {}) { Play("Small2", std::move(callback)); }
  /// Shows the object and grows it open; shrinks it closed and then hides it.
  void ShowAndOpen();
  void CloseAndHide();
  void onOpen3(Action<> callback = {}) { Play("Big3", std::move(callback)); }
  void onClose3(Action<> callback = {}) { Play("Small3", std::move(callback)); }

  /// Raised by the end of each clip.
  void PlayEnd();
  /// After `time` seconds, calls back in every frame until the animation has finished: a list can be held at its start.
  void onScrollSetting(Action<> callback, float time);

 private:
  void Play(const std::string& state, Action<> callback);
  Task RepeatWhileAnimating(Action<> callback, float delay);

  Ref<Animator> m_Animator;
  Action<> m_PlayEndCallBack;
};

}  // namespace tunora
