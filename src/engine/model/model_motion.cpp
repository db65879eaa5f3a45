/*
 * Blends motions into a model's parameters. Start only queues a motion; the next Apply starts its
 * clock and begins fading out those before it. Motions are applied oldest first, so the newest
 * comes last.
 */
#include "engine/model/model_motion.h"

namespace engine {
namespace {

float Ramp(double elapsed, float duration) {
  // Without this case a duration of zero would divide by zero in smoothstep.
  return duration <= 0 ? 1 : glm::smoothstep(0.0f, duration, static_cast<float>(elapsed));
}

}  // namespace

bool MotionManager::Reserve(int priority) {
  if (priority <= m_reservedPriority || priority <= m_currentPriority) return false;
  m_reservedPriority = priority;
  return true;
}

void MotionManager::Start(ModelMotion motion, int priority) {
  if (m_reservedPriority == priority) m_reservedPriority = 0;
  m_currentPriority = priority;
  m_playing.push_back({.motion = std::move(motion)});
}

void MotionManager::Apply(Model& model, double now) {
  for (Playing& playing : m_playing) {
    if (!playing.startedAt) playing.startedAt = now;
    if (!playing.replacedAt && &playing != &m_playing.back()) playing.replacedAt = now;
    const ModelMotion& motion = playing.motion;
    const double elapsed = now - *playing.startedAt;
    float weight = Ramp(elapsed, motion.fade_in);
    // Both fades multiply: a motion replaced halfway through its fade-in goes on from weight 0.5
    // without a jump.
    if (playing.replacedAt) weight *= 1 - Ramp(now - *playing.replacedAt, motion.fade_out);
    for (const ModelTrack& track : motion.tracks) {
      const float value = SampleCurve(track.keys, static_cast<float>(elapsed), true);
      if (track.adds) {
        model.AddToParameter(track.parameter, value, weight);
      } else {
        model.SetParameter(track.parameter, value, weight);
      }
    }
  }
  std::erase_if(m_playing, [now](const Playing& playing) {
    // A replaced motion lasts until its fade-out ends, even past its own duration.
    if (playing.replacedAt) return now - *playing.replacedAt >= playing.motion.fade_out;
    return playing.motion.duration > 0 && now - *playing.startedAt >= playing.motion.duration;
  });
  // Motions still fading out hold the priority too.
  if (m_playing.empty()) m_currentPriority = 0;
}

}  // namespace engine
