#pragma once

#include "engine/core/fwd.h"

namespace tunora {

/// A timer that its owner advances. Play is ignored without a positive time and an action.
class DeltaTimer {
 public:
  /// `updateFunc` gets the part of the time that has passed, up to exactly 1.
  void Play(float seconds, Action<float> updateFunc, Action<> finishFunc);
  void Play(float seconds, Action<> finishFunc);
  void Cancel();
  /// A finish action that starts this timer again is cancelled with it.
  void Update(float deltaTime);

 private:
  Action<> m_finishAction;
  Action<float> m_updateAction;
  float m_limitTime = 0;
  float m_currentTime = 0;
};

}  // namespace tunora
