/*
 * Changes model parameters and part opacities on each call. Blinks and springs keep state between
 * calls, while a pose depends only on the current parameters. All three start from the values the
 * model holds then, so whatever sets those must run first.
 */
#include "engine/model/model_controllers.h"

#include "engine/core/random.h"

namespace engine {
namespace {

/// Longer steps would make a stiff spring blow up.
constexpr float LONGEST_STEP = 1.0f / 30;

}  // namespace

void EyeBlink::Apply(Model& model, double now) {
  const float opensAt = m_timing.closing + m_timing.closed;
  const float endsAt = opensAt + m_timing.opening;
  // With the default timing a blink lasts 0.27 s, and the next starts 1.75 to 5.25 s after a call
  // finds it over.
  if (!m_blinkAt || now > *m_blinkAt + endsAt) m_blinkAt = now + m_timing.interval * Random::Range(0.5f, 1.5f);
  const ModelCurve openness{{0, 1}, {m_timing.closing, 0}, {opensAt, 0}, {endsAt, 1}};
  const float open = SampleCurve(openness, static_cast<float>(now - *m_blinkAt));
  for (const char* eye : {ModelParameters::EYE_L_OPEN, ModelParameters::EYE_R_OPEN}) {
    model.SetParameter(eye, model.Parameter(eye) * open);
  }
}

ModelPhysics::ModelPhysics(std::vector<ModelSpring> springs) {
  for (ModelSpring& spring : springs) m_weights.push_back({.spring = std::move(spring)});
}

void ModelPhysics::Apply(Model& model, float seconds) {
  const float step = std::min(seconds, LONGEST_STEP);
  for (auto& [spring, position, velocity] : m_weights) {
    const float target = model.Parameter(spring.input);
    // The new velocity moves the position in the same step, which keeps the spring steadier than
    // the old one would.
    velocity += (spring.stiffness * (target - position) - spring.damping * velocity) * step;
    position += velocity * step;
    model.AddToParameter(spring.output, (position - target) * spring.gain);
  }
}

void ApplyPose(Model& model, const std::vector<ModelPoseGroup>& groups) {
  for (const ModelPoseGroup& group : groups) {
    const long shown = std::lround(model.Parameter(group.parameter));
    // A number outside the list, such as 3 for three parts, hides them all.
    for (long i = 0; i < std::ssize(group.parts); ++i) model.SetPartOpacity(group.parts[i], i == shown ? 1 : 0);
  }
}

}  // namespace engine
