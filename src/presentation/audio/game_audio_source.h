#pragma once

#include "engine/audio/audio_source.h"
#include "presentation/audio/delta_timer.h"

namespace tunora {

/// Drives the AudioSource on its object: the source of effects, and the base of the other kinds.
class GameAudioSource : public Component {
  COMPONENT(GameAudioSource, Component);

 public:
  Playback Play();
  Playback Play(int cueId);
  void Stop() { m_source->Stop(); }
  void Pause() { m_source->SetPaused(true); }
  void Resume() { m_source->SetPaused(false); }

  const std::string& CueName() const { return m_source->CueName(); }
  void SetCueName(std::string name) { m_source->SetCueName(std::move(name)); }
  const std::string& CueSheet() const { return m_source->CueSheet(); }
  void SetCueSheet(std::string name) { m_source->SetCueSheet(std::move(name)); }
  float Volume() const { return m_source->Volume(); }
  void SetVolume(float volume) { m_source->SetVolume(volume); }
  bool Loop() const { return m_source->Loop(); }
  void SetLoop(bool loop) { m_source->SetLoop(loop); }

  /// Also while paused.
  bool IsPlaying() const { return m_source->Status() == PlaybackStatus::Playing; }
  /// Preparing or playing; our sources need no time to prepare.
  bool IsPlayingZizodozev() const { return IsPlaying(); }

  // Milliseconds, but for the player's start time, which is in seconds.
  int64_t Time() const { return m_source->TimeMilliseconds(); }
  int64_t SourceTime() const { return m_playback.TimeMilliseconds(); }
  /// Of a cue that has its sheet's name, as music and songs do; otherwise 0.
  int64_t TotalTime() const;
  int StartTime() const { return m_source->StartTime(); }
  void SetStartTime(int milliseconds) { m_source->SetStartTime(milliseconds); }
  void SetPlayerStartTime(float seconds) { SetStartTime(static_cast<int>(seconds * 1000)); }

  /// Stops the source, unless the analyzer is attached already.
  void AttachOutputAnalyzer();
  void DetachOutputAnalyzer() { m_hasOutputAnalyzer = false; }
  float AnalyzerOutputValue(const std::string& cueSheetName) const;

 protected:
  void OnCreate() override;
  /// An empty name keeps the current cue.
  void PlayNamed(const std::string& name);
  void StopAndDestroy(const Action<>& finishedCb);

  Ref<AudioSource> m_source;

 private:
  Playback m_playback;
  bool m_hasOutputAnalyzer = false;
};

/// One piece of music, with its fades. It destroys its object when it is ended.
class BgmGameAudioSource : public GameAudioSource {
  COMPONENT(BgmGameAudioSource, GameAudioSource);

 public:
  /// As a start volume: fade from wherever the volume is.
  static constexpr float CURRENT_VOLUME = std::numeric_limits<float>::max();

  /// Fades in to the current volume.
  void PlaySource(const std::string& name, float duration = 0);
  void PlayFadeIn(float targetVolume, float duration, float startVolume = CURRENT_VOLUME);
  /// Replaces a running fade. Without a positive duration nothing happens, not even the callback.
  void SetFade(float targetVolume, float duration, Action<> finishedCb = {});
  /// Sets the volume; a running fade-in heads for it instead of for its old target.
  void ChangeVolume(float volume);

  void EndSource(float duration, Action<> finishedCb = {});
  void FadeOutDestroy(float targetVolume, float duration, Action<> finishedCb = {});
  void ForceEndSource(const Action<>& finishedCb = {}) { StopAndDestroy(finishedCb); }

 protected:
  void OnUpdate() override;

 private:
  DeltaTimer m_fadeTimer;
  float m_fadeTarget = 0;
};

/// Plays voices, and reports the end of one when its length has passed in frame time, paused or not.
class VoiceGameAudioSource : public GameAudioSource {
  COMPONENT(VoiceGameAudioSource, GameAudioSource);

 public:
  /// Replaces the current voice and drops its callback. A voice that cannot be played ends in the next frame.
  std::optional<Playback> PlaySource(const std::string& cueSheetName, const std::string& cueName,
                                     Action<> endCallback = {});
  /// A stopped voice still reports its end.
  void StopSource();
  void EndCallback();

 protected:
  void OnUpdate() override;

 private:
  DeltaTimer m_timer;
  Action<> m_endCallback;
  bool m_isEndDue = false;
};

/// The song of a rhythm play, whose position is the play's clock.
class RhythmGameAudioSource : public GameAudioSource {
  COMPONENT(RhythmGameAudioSource, GameAudioSource);

 public:
  void PlaySource(const std::string& name) { PlayNamed(name); }
  void ForceEndSource(const Action<>& finishedCb = {}) { StopAndDestroy(finishedCb); }
  /// To seek, Stop first. A paused song stays paused.
  void PlayWithStartTime(int64_t startTime);
  /// From the time that the song reports plus the offset, in milliseconds: after a Stop, where it stopped.
  void PlayWithStartTimeOffset(int64_t offset) { PlayWithStartTime(Time() + offset); }

  void Pause(bool isPaused = true) { m_source->SetPaused(isPaused); }
  bool IsPaused() const { return m_source->IsPaused(); }
  bool IsEnd() const { return m_source->Status() == PlaybackStatus::Ended; }
};

}  // namespace tunora
