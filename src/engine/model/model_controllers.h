#pragma once

#include "engine/model/model.h"

namespace engine {

namespace ModelParameters {
inline constexpr char EYE_L_OPEN[] = "PARAM_EYE_L_OPEN";
inline constexpr char EYE_R_OPEN[] = "PARAM_EYE_R_OPEN";
inline constexpr char EYE_BALL_X[] = "PARAM_EYE_BALL_X";
inline constexpr char EYE_BALL_Y[] = "PARAM_EYE_BALL_Y";
inline constexpr char BREATH[] = "PARAM_BREATH";
inline constexpr char ANGLE_X[] = "PARAM_ANGLE_X";
inline constexpr char MOUTH_OPEN_Y[] = "PARAM_MOUTH_OPEN_Y";
}  // namespace ModelParameters

/// Closes the eyes now and then, from however far they are open.
class EyeBlink {
 public:
  /// In seconds. The interval is the mean time between blinks.
  struct Timing {
    float interval = 3.5f;
    float closing = 0.08f;
    float closed = 0.05f;
    float opening = 0.14f;
  };

  void SetTiming(const Timing& timing) { m_timing = timing; }
  void Apply(Model& model, double now);

 private:
  Timing m_timing;
  std::optional<double> m_blinkAt;
};

/// A weight on a spring that trails behind its input; how far it trails is the output.
struct ModelSpring {
  std::string input;
  std::string output;
  float gain = 1;
  float stiffness = 40;
  float damping = 5;
  RECORD_FIELDS(input, output, gain, stiffness, damping)
};

/// Swings hair after the head.
class ModelPhysics {
 public:
  explicit ModelPhysics(std::vector<ModelSpring> springs);

  void Apply(Model& model, float seconds);

 private:
  struct Weight {
    ModelSpring spring;
    float position = 0;
    float velocity = 0;
  };

  std::vector<Weight> m_weights;
};

/// Of these parts one shows at a time: that whose number the parameter has.
struct ModelPoseGroup {
  std::string parameter;
  std::vector<std::string> parts;
  RECORD_FIELDS(parameter, parts)
};

void ApplyPose(Model& model, const std::vector<ModelPoseGroup>& groups);

}  // namespace engine
