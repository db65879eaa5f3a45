/*
 * Plays one clip at a time on the playback it inherits, looking clips up by name among the states
 * of m_clips. Play records the name and starts the clip, OnAnimate advances it at the speed set
 * for that name, and a clip that does not loop is stopped once its normalized time reaches 1.
 * Stopping is starting no clip, so IsPlaying only asks whether there is a current one.
 */
#include "engine/animation/clip_player.h"

namespace engine {

DESCRIBE(ClipPlayer) {
  FIELD("clips", m_clips);
  FIELD("autoplay", m_playsOnEnable);
  ACTIONS(Play);
}

std::string ClipPlayer::DefaultClipName() const {
  return m_clips && !m_clips->states.empty() ? m_clips->states.front().name : "";
}

Shared<AnimationClip> ClipPlayer::Clip(std::string_view name) const {
  const std::optional<int> index = m_clips ? m_clips->FindState(name) : std::nullopt;
  return index ? m_clips->states[*index].clip : nullptr;
}

void ClipPlayer::Play(const std::string& name) {
  const Shared<AnimationClip> clip = Clip(name);
  if (!clip) return Log::Warning("The clip player of {} has no clip \"{}\"", Owner().Path(), name);
  // The handler of a clip's last event may play it again.
  if (IsPlaying(name) && (clip->IsLooping() || NormalizedClipTime() < 1)) return;
  m_playing = name;
  StartClip(clip);
}

void ClipPlayer::Stop() { StartClip(nullptr); }

Until ClipPlayer::Finished() {
  return {[self = Ref(this)] { return !self || !self->IsPlaying(); }};
}

void ClipPlayer::SetTime(std::string_view name, float seconds) {
  if (IsPlaying(name)) StartClip(CurrentClip(), seconds);
}

void ClipPlayer::SkipToEnd(std::string_view name) {
  if (IsPlaying(name)) SetTime(name, CurrentClip()->Length());
}

void ClipPlayer::OnEnable() {
  Super::OnEnable();
  if (m_playsOnEnable && !IsPlaying()) PlayDefault();
}

void ClipPlayer::OnDisable() {
  Super::OnDisable();
  // Disabling the component alone does not stop the clip here, and OnEnable starts the default
  // clip only if none is playing.
  if (!Owner().IsActiveInHierarchy()) Stop();
}

void ClipPlayer::OnAnimate(float deltaTime) {
  if (!IsPlaying()) return;
  const auto speed = m_speeds.find(m_playing);
  // The count is compared below so that a clip started by an event handler during the advance is
  // not stopped in place of the old one.
  const int startCount = StartCount();
  AdvanceClip(double{deltaTime} * (speed == m_speeds.end() ? 1 : speed->second));
  if (StartCount() == startCount && !CurrentClip()->IsLooping() && NormalizedClipTime() >= 1) Stop();
}

}  // namespace engine
