#pragma once

#include "engine/audio/playback.h"
#include "engine/core/component.h"

namespace engine {

struct Cue;

/// Plays cues of a sheet that has been added to CueSheets. Its playbacks overlap, share its volume and pause, and stop
/// when it is destroyed.
class AudioSource : public Component {
  COMPONENT(AudioSource, Component);

 public:
  const std::string& CueSheet() const { return m_cueSheet; }
  void SetCueSheet(std::string name) { m_cueSheet = std::move(name); }
  const std::string& CueName() const { return m_cueName; }
  void SetCueName(std::string name) { m_cueName = std::move(name); }
  float Volume() const { return m_volume; }
  void SetVolume(float volume);

  // These two apply to later playbacks. Some cues loop by themselves.
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  int StartTime() const { return m_startTime; }
  void SetStartTime(int milliseconds) { m_startTime = milliseconds; }

  /// An unknown cue logs a warning and gives a playback that has ended.
  Playback Play();
  Playback Play(int cueId);
  void Stop();
  /// The flag outlasts Stop, and what is started while it is set starts paused.
  bool IsPaused() const { return m_isPaused; }
  void SetPaused(bool isPaused);

  /// Playing while any playback is; otherwise that of the last one.
  PlaybackStatus Status() const;
  /// The position of the last playback.
  int64_t TimeMilliseconds() const;
  float Level() const;

  void OnFieldsChanged() override;

 protected:
  void OnDestroy() override { Stop(); }

 private:
  Playback Start(const Cue* cue, const std::string& label);
  void ApplyToPlaybacks();

  std::string m_cueSheet;
  std::string m_cueName;
  float m_volume = 1;
  bool m_loop = false;
  int m_startTime = 0;
  bool m_isPaused = false;
  /// Oldest first; those that are over go when the next one starts.
  std::vector<Playback> m_playbacks;
};

}  // namespace engine
