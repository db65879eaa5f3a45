#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

/// The base of the components that play one clip at a time on their object and what is below it.
class ClipPlayback : public Component {
  COMPONENT(ClipPlayback, Component);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The animation phase of a frame, while the component is active and enabled.
  virtual void OnAnimate(float deltaTime) = 0;

  /// Events from that time on are due. The pose is written before the frame is drawn. None stops.
  void StartClip(Shared<AnimationClip> clip, double time = 0);
  /// Writes the pose and raises the events that were passed. Once a handler starts a clip, the rest are dropped.
  void AdvanceClip(double seconds);

  const Shared<AnimationClip>& CurrentClip() const { return m_clip; }
  /// Seconds since the clip's start, counting on past its end.
  double ClipTime() const { return m_time; }
  /// The same in clip lengths. An empty clip is at 1 as soon as any time has passed.
  float NormalizedClipTime() const;
  /// Changes with every StartClip.
  int StartCount() const { return m_startCount; }

 private:
  friend struct ClipScheduler;

  void WritePose();
  void RaiseEvents(std::vector<AnimationEvent> events);
  std::vector<AnimationEvent> EventsBetween(double from, double to) const;

  Shared<AnimationClip> m_clip;
  /// For each track, the component that it writes.
  std::vector<Ref<Component>> m_targets;
  double m_time = 0;
  /// The time within the clip whose pose was written last.
  std::optional<float> m_posedTime;
  int m_startCount = 0;
  bool m_hasAdvanced = false;
};

}  // namespace engine
