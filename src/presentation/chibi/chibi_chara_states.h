#pragma once

#include "engine/animation/animator.h"

namespace tunora {

/// Marks the state that leads up to an action: the action starts when it is left.
class ChibiCharaFirstStateManager : public StateBehaviour {
  COMPONENT(ChibiCharaFirstStateManager, StateBehaviour);

 public:
  void OnStateExit(Animator& animator) override;
};

/// Marks a walk, which starts as soon as it is entered.
class ChibiCharaWalkingState : public StateBehaviour {
  COMPONENT(ChibiCharaWalkingState, StateBehaviour);

 public:
  void OnStateEnter(Animator& animator) override;
};

/// Marks an action's last state: the action ends when its clip does.
class ChibiCharaEndStateManager : public StateBehaviour {
  COMPONENT(ChibiCharaEndStateManager, StateBehaviour);

 public:
  void OnStateEnter(Animator& animator) override;
};

}  // namespace tunora
