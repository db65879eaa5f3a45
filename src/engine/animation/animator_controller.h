#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

struct AnimatorCondition {
  NESTED_NAMED_ENUM(Test, Equal, NotEqual, Less, Greater);

  std::string parameter;
  /// A flag or a trigger is 1 or 0.
  Test test = Test::NotEqual;
  double value = 0;

  RECORD_FIELDS(parameter, test, value)
};

struct AnimatorTransition {
  /// All must hold.
  std::vector<AnimatorCondition> conditions;
  /// Only at the clip's end; for a looping clip, at the end of a round.
  bool waitsForEnd = false;
  int targetState = 0;

  RECORD_FIELDS(conditions, waitsForEnd, targetState)
};

struct AnimatorState {
  std::string name;
  Shared<AnimationClip> clip;
  std::vector<AnimatorTransition> transitions;
  /// Names of StateBehaviour classes.
  std::vector<std::string> behaviours;
};

/// The states that an Animator or a ClipPlayer plays; the first is the default. See docs/animation.md.
class AnimatorController : public Asset {
 public:
  std::optional<int> FindState(std::string_view name) const;

  std::vector<AnimatorState> states;
  /// Tried first, from every state but their target.
  std::vector<AnimatorTransition> anyStateTransitions;
};

}  // namespace engine
