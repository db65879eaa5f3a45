#pragma once

#include "presentation/audio/apply_song.h"
#include "scenes/view/base_page.h"

namespace tunora {

/// The clock of a play. It keeps no time of its own: all of the play follows the song as it is heard, whose position
/// and length the sound manager hands it.
class MusicalSoundPlayer : public BasePage, public IApplySong {
  COMPONENT(MusicalSoundPlayer, BasePage);

 public:
  void Play(const std::string& songName);
  void Pause();
  void Resume();
  /// A paused song stays paused.
  void SkipTo(int64_t msec);
  /// From where the song stands, by that many milliseconds.
  void SkipWithOffset(int64_t msec);

  /// The song's position, in seconds and in milliseconds.
  float PlayTime();
  int64_t PlaySongTime();
  /// The position by the count of the samples that were played.
  int64_t PlaySourceTimeMilliseconds();
  float TotalTimeSeconds();
  /// Also without a song.
  bool IsEnd();
  bool IsPaused() const { return m_isPaused; }

 protected:
  void OnApplicationPause(bool isPaused) override;

 private:
  void PauseSource(bool isPaused);

  bool m_isPaused = false;
};

}  // namespace tunora
