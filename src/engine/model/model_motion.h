#pragma once

#include "engine/model/model.h"

namespace engine {

struct ModelTrack {
  std::string parameter;
  /// Seconds and values.
  ModelCurve keys;
  /// Adds to the parameter instead of setting it.
  bool adds = false;
  RECORD_FIELDS(parameter, keys, adds)
};

/// Parameters over time. An expression is a motion of no duration, which holds until another replaces it.
struct ModelMotion {
  float duration = 0;
  float fade_in = 0.3f;
  float fade_out = 0.3f;
  std::vector<ModelTrack> tracks;
  RECORD_FIELDS(duration, fade_in, fade_out, tracks)
};

/// Plays one motion at a time, fading out those that it replaced. Times are seconds of any one clock.
class MotionManager {
 public:
  /// Refused unless the priority is above both the reserved and the current one.
  bool Reserve(int priority);
  void SetReservedPriority(int priority) { m_reservedPriority = priority; }
  void Start(ModelMotion motion, int priority = 0);
  bool IsFinished() const { return m_playing.empty(); }
  void Apply(Model& model, double now);

 private:
  struct Playing {
    ModelMotion motion;
    std::optional<double> startedAt;
    std::optional<double> replacedAt;
  };

  std::vector<Playing> m_playing;
  int m_currentPriority = 0;
  int m_reservedPriority = 0;
};

}  // namespace engine
