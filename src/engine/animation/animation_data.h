#pragma once

#include "engine/animation/animator_controller.h"

// Clips and animators as packs hold them. The content build writes these records from the short YAML form.

namespace engine {

struct ClipData {
  float length = 0;
  bool isLooping = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  RECORD_FIELDS(length, isLooping, tracks, events)
};

struct AnimatorData {
  struct State {
    std::string name;
    ClipData clip;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> behaviours;

    RECORD_FIELDS(name, clip, transitions, behaviours)
  };

  std::vector<State> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  RECORD_FIELDS(states, anyStateTransitions)
};

/// Both throw JsonError for data that does not fit this program. The resolver finds the assets that keys name.
Shared<AnimationClip> MakeClip(ClipData data, ValueResolver* resolver = nullptr);
Shared<AnimatorController> MakeController(AnimatorData data, ValueResolver* resolver = nullptr);

/// How many floats a field of that kind is made of; 0 for the kinds that cannot glide.
int FloatCountOf(ValueKind kind);

}  // namespace engine
