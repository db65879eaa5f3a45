#pragma once

#include "engine/graphics/sprite_renderer.h"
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

/// A special blow's scene, whose nodes are bound in special_blow.layout.yaml.
class SpecialBlowScene : public Component {
  COMPONENT(SpecialBlowScene, Component);

 public:
  /// Puts the leader's court behind the blow, and the leader's cut-in picture, if any, in place of the card's.
  void ShowLeader(const Shared<Sprite>& court, const Shared<Sprite>& cutIn);
  void StartCutIn() { m_cutIn->SetActive(true); }

 private:
  Ref<SpriteRenderer> m_court;
  Ref<GameObject> m_cutIn;
  Ref<SpriteRenderer> m_cutInPicture;
  Ref<GameObject> m_cutInCard;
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
