#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_playback.h"

namespace engine {

/// Plays one of a few named clips and then stops. It has no transitions, and is silent until it is told to play,
/// unless it is set to play its default clip on activation. Deactivating its object stops it.
class ClipPlayer final : public ClipPlayback {
  COMPONENT(ClipPlayer, ClipPlayback);

 public:
  /// The first one; empty without clips.
  std::string DefaultClipName() const;
  /// None for an unknown name.
  Shared<AnimationClip> Clip(std::string_view name) const;

  /// From its start, unless it is playing already. An unknown name is logged as a warning.
  void Play(const std::string& name);
  void PlayDefault() { Play(DefaultClipName()); }
  /// Leaves the pose as it is.
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(CurrentClip()); }
  bool IsPlaying(std::string_view name) const { return IsPlaying() && m_playing == name; }
  Until Finished();

  /// Moves that clip, if it is playing. The events in between are not raised; those at the new time are.
  void SetTime(std::string_view name, float seconds);
  void SkipToEnd(std::string_view name);
  void SetSpeed(const std::string& name, float speed) { m_speeds[name] = speed; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate(float deltaTime) override;

  /// Only the states' names and clips are used.
  Shared<AnimatorController> m_clips;
  bool m_playsOnEnable = false;

  std::map<std::string, float> m_speeds;
  std::string m_playing;
};

}  // namespace engine
