/*
 * Passes the play's commands and questions about time on to the sound manager, which applies them
 * to the current song. The values given along with the questions, such as 0 or true, are the
 * answers when there is no song. The only state kept here is whether the play itself was paused,
 * which Pause and Resume set.
 */
#include "rhythm/play/musical_sound_player.h"

#include "presentation/audio/game_audio_manager.h"

namespace tunora {

DESCRIBE(MusicalSoundPlayer) {}

void MusicalSoundPlayer::Play(const std::string& songName) { SoundPlayer()->PlaySong(songName); }

void MusicalSoundPlayer::Pause() {
  m_isPaused = true;
  PauseSource(true);
}

void MusicalSoundPlayer::Resume() {
  m_isPaused = false;
  PauseSource(false);
}

void MusicalSoundPlayer::PauseSource(bool isPaused) {
  SoundPlayer()->ApplySong([&](RhythmGameAudioSource& song) { song.Pause(isPaused); });
}

void MusicalSoundPlayer::SkipTo(int64_t msec) {
  SoundPlayer()->ApplySong([&](RhythmGameAudioSource& song) {
    song.Stop();
    song.PlayWithStartTime(msec);
  });
}

void MusicalSoundPlayer::SkipWithOffset(int64_t msec) {
  SoundPlayer()->ApplySong([&](RhythmGameAudioSource& song) {
    song.Stop();
    song.PlayWithStartTimeOffset(msec);
  });
}

float MusicalSoundPlayer::PlayTime() {
  // The manager hands the result back through IApplySong, so the call has to come before FValue is
  // read.
  SoundPlayer()->ApplyPlaySongTime(0.f, *this);
  return FValue();
}

int64_t MusicalSoundPlayer::PlaySongTime() {
  return SoundPlayer()->ApplySong<int64_t>(0, std::mem_fn(&RhythmGameAudioSource::Time));
}

int64_t MusicalSoundPlayer::PlaySourceTimeMilliseconds() {
  return SoundPlayer()->ApplySong<int64_t>(0, std::mem_fn(&RhythmGameAudioSource::SourceTime));
}

float MusicalSoundPlayer::TotalTimeSeconds() {
  SoundPlayer()->ApplyPlaySongTime(int64_t{0}, *this);
  // The length arrives in milliseconds: 90500 gives 90.5 seconds.
  return static_cast<float>(LValue()) / 1000;
}

bool MusicalSoundPlayer::IsEnd() { return SoundPlayer()->ApplySong(true, std::mem_fn(&RhythmGameAudioSource::IsEnd)); }

void MusicalSoundPlayer::OnApplicationPause(bool isPaused) {
  // A song that was paused through Pause is left alone, so returning to the application does not
  // start it again.
  if (!m_isPaused) PauseSource(isPaused);
}

}  // namespace tunora
