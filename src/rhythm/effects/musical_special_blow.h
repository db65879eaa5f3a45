#pragma once

#include "scenes/view/base_view.h"

namespace tunora {

/// Shows the scene of the leader's special skill in place of the stage.
class MusicalSpecialBlow : public BaseView {
  COMPONENT(MusicalSpecialBlow, BaseView);

 public:
  /// Nothing happens while one is showing.
  void Play();
  void Stop();
  void Pause() { SetMoving(false); }
  void Restart() { SetMoving(true); }
  /// The scene, while it shows.
  Ref<GameObject> Go() const { return m_go; }

 protected:
  void OnStart() override;

 private:
  void SetMoving(bool isMoving);

  Ref<GameObject> m_go;
};

/// Receives the events of a special blow's clip.
class MusicalSpecialBlowEvents : public BaseView {
  COMPONENT(MusicalSpecialBlowEvents, BaseView);

 public:
  void OnStartSpecialBlow();
  void OnPlayVoice();
  void OnEndSpecialBlow();

 private:
  bool m_isNotStartPlayVoice = false;
};

}  // namespace tunora
