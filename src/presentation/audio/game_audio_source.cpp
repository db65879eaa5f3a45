/*
 * Plays sounds through an AudioSource on the same object, with separate kinds of source for
 * effects, music, voices and songs. Music and voices run on frame time: OnUpdate advances a timer,
 * which moves the volume of a fade or marks a voice as over. Music and songs destroy their object
 * when they are ended, while a voice source is used again for the next voice.
 */
#include "presentation/audio/game_audio_source.h"

#include "engine/audio/sound_binder.h"
#include "engine/core/time.h"
#include "engine/format/strings.h"

namespace tunora {

DESCRIBE(GameAudioSource) {}

void GameAudioSource::OnCreate() { m_source = Owner().GetOrAddComponent<AudioSource>(); }

Playback GameAudioSource::Play() { return m_playback = m_source->Play(); }

Playback GameAudioSource::Play(int cueId) { return m_playback = m_source->Play(cueId); }

void GameAudioSource::PlayNamed(const std::string& name) {
  if (!name.empty()) SetCueName(name);
  Play();
}

void GameAudioSource::StopAndDestroy(const Action<>& finishedCb) {
  Stop();
  Owner().DestroyImmediate();
  if (finishedCb) finishedCb();
}

int64_t GameAudioSource::TotalTime() const {
  const engine::CueSheet* sheet = CueSheets::Find(CueName());
  const Cue* cue = sheet ? sheet->Find(CueName()) : nullptr;
  return cue ? cue->LengthMilliseconds() : 0;
}

void GameAudioSource::AttachOutputAnalyzer() {
  if (!std::exchange(m_hasOutputAnalyzer, true)) Stop();
}

float GameAudioSource::AnalyzerOutputValue(const std::string& cueSheetName) const {
  return m_hasOutputAnalyzer && CueSheet() == cueSheetName ? m_source->Level() : 0;
}

DESCRIBE(BgmGameAudioSource) {}

void BgmGameAudioSource::OnUpdate() { m_fadeTimer.Update(Time::Delta()); }

void BgmGameAudioSource::PlaySource(const std::string& name, float duration) {
  // SetFade ignores a duration of 0 or less, so the fade path would leave the volume at its start
  // value of 0.
  if (duration <= 0) {
    PlayNamed(name);
    return;
  }
  SetCueName(name);
  // Volume() is read before PlayFadeIn sets it to 0: at 0.7 the music starts silent and rises back
  // to 0.7.
  PlayFadeIn(Volume(), duration, 0);
}

void BgmGameAudioSource::PlayFadeIn(float targetVolume, float duration, float startVolume) {
  if (startVolume != CURRENT_VOLUME) SetVolume(startVolume);
  Play();
  SetFade(targetVolume, duration);
}

void BgmGameAudioSource::SetFade(float targetVolume, float duration, Action<> finishedCb) {
  if (duration <= 0) return;
  m_fadeTarget = targetVolume;
  // The start is fixed but the target is read at each step, so ChangeVolume can redirect the fade:
  // from 0 to 0.7, rate 0.5 gives 0.35, and after ChangeVolume(1) it gives 0.5.
  m_fadeTimer.Play(
      duration, Bind(this, [this, start = Volume()](float rate) { SetVolume(std::lerp(start, m_fadeTarget, rate)); }),
      std::move(finishedCb));
}

void BgmGameAudioSource::ChangeVolume(float volume) {
  m_fadeTarget = volume;
  SetVolume(volume);
}

void BgmGameAudioSource::EndSource(float duration, Action<> finishedCb) {
  // With no time to fade, the object must be destroyed directly, as SetFade would drop the
  // callback that does it.
  if (IsPlaying() && duration > 0) {
    FadeOutDestroy(0, duration, std::move(finishedCb));
  } else {
    ForceEndSource(finishedCb);
  }
}

void BgmGameAudioSource::FadeOutDestroy(float targetVolume, float duration, Action<> finishedCb) {
  SetFade(targetVolume, duration, Bind(this, [this, finishedCb] { StopAndDestroy(finishedCb); }));
}

DESCRIBE(VoiceGameAudioSource) {}

void VoiceGameAudioSource::OnUpdate() {
  m_timer.Update(Time::Delta());
  // Outside the timer, which would cancel a voice that the callback starts.
  if (std::exchange(m_isEndDue, false)) EndCallback();
}

std::optional<Playback> VoiceGameAudioSource::PlaySource(const std::string& cueSheetName, const std::string& cueName,
                                                         Action<> endCallback) {
  const engine::CueSheet* sheet = CueSheets::Find(cueSheetName);
  const Cue* cue = sheet ? sheet->Find(ToLower(cueName)) : nullptr;
  // A cue of 2500 ms gives 2.5 seconds; a missing sheet or cue gives 0, which makes the end due at
  // once.
  const float length = cue ? static_cast<float>(cue->LengthMilliseconds()) / 1000 : 0;
  m_endCallback = std::move(endCallback);
  m_isEndDue = length <= 0;
  m_timer.Cancel();
  m_timer.Play(length, Bind(this, [this] { m_isEndDue = true; }));
  if (!sheet) return std::nullopt;

  Stop();
  SetCueSheet(cueSheetName);
  SetCueName(ToLower(cueName));
  return Play();
}

// The callback comes last, since a voice that it starts would otherwise be stopped here.
void VoiceGameAudioSource::StopSource() {
  m_timer.Cancel();
  m_isEndDue = false;
  Stop();
  EndCallback();
}

void VoiceGameAudioSource::EndCallback() {
  // The member is emptied first, so a callback runs once and may itself set the next one through
  // PlaySource.
  if (const Action<> callback = std::exchange(m_endCallback, {})) callback();
}

DESCRIBE(RhythmGameAudioSource) {}

void RhythmGameAudioSource::PlayWithStartTime(int64_t startTime) {
  SetStartTime(static_cast<int>(startTime));
  Play();
}

}  // namespace tunora
