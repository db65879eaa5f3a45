/*
 * Holds a clip's tracks and events, and keeps the events sorted by time at construction and at
 * each insertion.
 */
#include "engine/animation/animation_clip.h"

namespace engine {

AnimationClip::AnimationClip(std::vector<AnimationTrack> tracks, std::vector<AnimationEvent> events, float length,
                             bool isLooping)
    : m_tracks(std::move(tracks)), m_events(std::move(events)), m_length(length), m_isLooping(isLooping && length > 0) {
  std::ranges::stable_sort(m_events, {}, &AnimationEvent::time);
}

void AnimationClip::AddEvent(AnimationEvent event) {
  event.time = std::clamp(event.time, 0.f, m_length);
  // Compared after the clamp: in a clip of 2 s, an event added at 5 s counts as a duplicate of an
  // equal one at 2 s.
  if (std::ranges::find(m_events, event) != m_events.end()) return;
  const auto place = std::ranges::upper_bound(m_events, event.time, {}, &AnimationEvent::time);
  m_events.insert(place, std::move(event));
}

}  // namespace engine
