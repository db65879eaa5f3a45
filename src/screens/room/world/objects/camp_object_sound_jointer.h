#pragma once

#include "engine/core/component.h"

namespace tunora::ChibiChara::Sound {
class ChibiCharaSoundDirector;
}

namespace tunora {

/// Lets a room object's animations play its sounds, by their index in its sound director.
class CampObjectSoundJointer : public Component {
  COMPONENT(CampObjectSoundJointer, Component);

 public:
  void PlaySE(int se_index);
  void PlayLoopSE(int se_index);
  void StopLoopSE(int se_index);

 private:
  Ref<ChibiChara::Sound::ChibiCharaSoundDirector> m_SoundDirector;
};

}  // namespace tunora
