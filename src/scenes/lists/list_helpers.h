#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
}

namespace tunora {

/// Folds a panel open and shut, by the animator states "Down" and "Up", which end in PlayEnd.
class Accordion : public Component {
  COMPONENT(Accordion, Component);

 public:
  void onOpen(Action<> callback = {}) { Play("Down", std::move(callback)); }
  void onClose(Action<> callback = {}) { Play("Up", std::move(callback)); }
  void PlayEnd();

 private:
  void Play(const std::string& state, Action<> callback);

  Ref<Animator> m_Animator;
  Action<> m_PlayEndCallBack;
};

/// Covers a list while it moves by itself, and reports a press:  EventTrigger: {on_down:
/// MovingListLocker.OnPointerDown}
class MovingListLocker : public Component {
  COMPONENT(MovingListLocker, Component);

 public:
  void SetOnPointerDown(Action<> func) { m_onPointerDown = std::move(func); }
  void OnPointerDown();

 private:
  Action<> m_onPointerDown;
};

/// Where to start on a screen of one shape.
struct AspectStartIndex {
  /// The aspect is the screen's height over its width.
  bool InAspect(float aspect) const { return m_BaseAspect - 0.01f < aspect && aspect < m_BaseAspect + 0.01f; }
  int StartPathIndex() const { return m_StartPathIndex; }

  float m_BaseAspect = 0;
  int m_StartPathIndex = 0;
  RECORD_FIELDS(m_BaseAspect, m_StartPathIndex)
};

}  // namespace tunora
