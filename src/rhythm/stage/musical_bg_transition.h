#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite_renderer.h"

namespace tunora {

/// The backdrop of a stage musical: two picture layers, which take turns by a cross-fade or a wipe, and slowly zoom.
class MusicalBgTransition : public Component {
  COMPONENT(MusicalBgTransition, Component);

 public:
  struct TransitionMask {
    std::string type;
    Shared<Texture> mask;
    RECORD_FIELDS(type, mask)
  };

  void Init(const Shared<Sprite>& picture, bool isZoom);
  /// The type is "fade" or that of a mask; an unknown one fades. Nothing happens while a transition runs.
  void PlayTransition(const Shared<Sprite>& picture, const std::string& type, bool isZoom);
  void Pause() { SetPlaying(false); }
  void Play() { SetPlaying(true); }

 private:
  void SetPlaying(bool isPlaying);
  void Present(SpriteRenderer& layer, const Shared<Sprite>& picture, bool isZoom);
  Task Transition(Shared<Texture> mask);

  /// Each has a ClipPlayer, whose clip "zoom" takes a second. They trade places after a transition.
  Ref<SpriteRenderer> m_receiving;
  Ref<SpriteRenderer> m_giving;
  std::vector<TransitionMask> m_maskList;
  float m_effectDuration = 1;
  float m_zoomDuration = 15;

  bool m_isFinishTransition = true;
  bool m_isPlaying = true;
};

/// The scale at which a backdrop picture covers a rectangle, and at least its own size. A rectangle narrower than
/// 16:9 would lose more of the picture's sides than a 16:9 screen does, where a musical's pictures have their curtains:
/// there it shows as much of the picture as a 16:9 screen, and the rectangle shows above and below it.
float BackdropScale(Vec2 area, Vec2 picture);

/// Puts one of a stage musical's own pictures on its sprite renderer.
class StavioEffectAssetChanger : public Component {
  COMPONENT(StavioEffectAssetChanger, Component);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  /// "title", "intro" or "finale".
  std::string m_picture;
  /// Whether the picture is scaled up to cover the object's rectangle, as a backdrop on a screen of any shape is.
  bool m_covers = false;
};

}  // namespace tunora
