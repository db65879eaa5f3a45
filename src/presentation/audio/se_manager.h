#pragma once

#include "engine/audio/playback.h"
#include "engine/core/component.h"
#include "presentation/audio/se.h"

namespace tunora {

class GameAudioManager;

/// A scene's effects that need counting, an end callback, a time limit or a pause; the scene stops them when it ends.
class SeManager : public Component {
  COMPONENT(SeManager, Component);

 public:
  /// An effect, named by either enumeration.
  struct Id {
    Id(SE se) : value(static_cast<int>(se)) {}
    Id(tunora_sound::se::se se) : value(static_cast<int>(se)) {}

    int value;
  };

  void Setup(Ref<GameAudioManager> player) { m_player = std::move(player); }

  /// Several holders of a looping effect start it once; the last to let go stops it.
  void PlaySeCount(Id se);
  void StopSeCount(Id se);

  void PlaySe(Id se, Action<> finishCallback = {});
  void PlaySe(Id se, float duration, Action<> finishCallback = {});
  /// Drops the callback.
  void StopSe(Id se);
  void StopAndPlaySe(Id se, Action<> finishCallback = {});
  void PauseSe(Id se);
  void ResumeSe(Id se);
  bool IsPauseSe(Id se) const { return PlaybackOf(se).IsPaused(); }
  void StopAll();

 private:
  struct SeData {
    int m_count = 0;
    Playback m_playback;
    TaskHandle m_task;
    Action<> m_callback;
  };

  Playback Play(Id se) const;
  Playback PlaybackOf(Id se) const;
  void Start(Id se, std::optional<float> duration, Action<> finishCallback);
  Task WaitForEnd(Id se, Playback playback, std::optional<float> duration);

  std::map<int, SeData> m_seList;
  Ref<GameAudioManager> m_player;
};

}  // namespace tunora
