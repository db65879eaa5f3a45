#pragma once

#include "engine/assets/prefab.h"
#include "engine/graphics/sprite_renderer.h"
#include "rhythm/play/play_types.h"
#include "rhythm/stage/musical_bg_transition.h"

namespace tunora {

class MusicalSpecialBlow;

/// What every court scene has, bound in court.layout.yaml: the picture that the stage puts in.
class MusicalCourt : public Component {
  COMPONENT(MusicalCourt, Component);

 public:
  const Ref<SpriteRenderer>& Picture() const { return m_picture; }

 private:
  Ref<SpriteRenderer> m_picture;
};

/// Holds what is seen behind the notes: one court scene at a time, or the pictures of a stage musical.
class MusicalStage : public Component {
  COMPONENT(MusicalStage, Component);

 public:
  void ChangeStage(const std::string& effectId, float startTime);
  void StavioChangeBg(const std::string& transition, const std::string& pictureName, bool isZoom);
  // A hidden stage plays on, out of view.
  void ShowStage();
  void HideStage();

  Ref<GameObject> Stage() const { return m_stage; }
  Ref<MusicalBgTransition> StavioEffect() const { return m_stavioEffect; }
  Ref<tunora::MusicalSpecialBlow> MusicalSpecialBlow() const { return m_specialBlow; }
  const Shared<Prefab>& ShadowPrefab() const { return m_shadowPref; }

 protected:
  void OnCreate() override { HideStage(); }

 private:
  void ChangeSimpleStage(const std::string& effectId);
  void ReplaceStage(const Shared<Prefab>& scene, const std::string& effectId);

  Ref<GameObject> m_stageNode;
  Ref<tunora::MusicalSpecialBlow> m_specialBlow;
  /// The still scenes for a player who has switched the normal effects off.
  Shared<Prefab> m_simpleBackEffectVsPref;
  Shared<Prefab> m_simpleBackEffectGalleryPref;
  Shared<Prefab> m_shadowPref;

  Ref<GameObject> m_stage;
  Ref<MusicalBgTransition> m_stavioEffect;
};

}  // namespace tunora
