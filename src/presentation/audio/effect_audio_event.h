#pragma once

#include "engine/core/component.h"
#include "presentation/audio/se.h"

namespace tunora {

/// Lets the events of a clip play sounds.
class EffectAudioEvent : public Component {
  COMPONENT(EffectAudioEvent, Component);

 public:
  void PlaySeID(SE se);
  void PlaySe(const std::string& se);
  void StopSe();
  /// Takes "c0101_common,cv_26_0101_0281".
  void PlayVoice(const std::string& sheetCue);
  void PlayBGM(const std::string& sheetName);
};

}  // namespace tunora
