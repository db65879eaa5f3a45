#pragma once

#include "engine/core/component.h"
#include "rhythm/play/play_types.h"
#include "rhythm/stage/background_file.h"

namespace tunora {

/// Follows the song's background timeline, and tells the stage what to show.
class MusicalBackground : public Component, public IUpdate {
  COMPONENT(MusicalBackground, Component);

 public:
  void UpdateMe(float playTime) override;

  bool IsSpecialBlowPlaying() const { return m_isSpecialBlowPlaying; }
  void SetIsSpecialBlowPlaying(bool isPlaying) { m_isSpecialBlowPlaying = isPlaying; }

 protected:
  void OnStart() override;

 private:
  void ChangeStage(int index);

  BackgroundFile m_file;
  /// The entry that is shown.
  std::optional<int> m_dataIndex;
  bool m_isSpecialBlowPlaying = false;
};

}  // namespace tunora
