#pragma once

#include "engine/core/component.h"

namespace engine {

struct ImageEffects;

/// While it is enabled, changes the finished picture of the camera on its object.
class CameraEffect : public Component {
  COMPONENT(CameraEffect, Component);

 public:
  virtual void AddTo(ImageEffects& effects) const = 0;

 protected:
  float m_strength = 1;
};

/// Bright parts glow.
class Bloom : public CameraEffect {
  COMPONENT(Bloom, CameraEffect);

 public:
  void AddTo(ImageEffects& effects) const override;
};

/// Towards the corners, the picture darkens and its colours part.
class VignetteAndChromaticAberration : public CameraEffect {
  COMPONENT(VignetteAndChromaticAberration, CameraEffect);

 public:
  void AddTo(ImageEffects& effects) const override;

 private:
  float m_vignette = 0.45f;
};

/// The browns of an old photograph.
class SepiaTone : public CameraEffect {
  COMPONENT(SepiaTone, CameraEffect);

 public:
  void AddTo(ImageEffects& effects) const override;
};

}  // namespace engine
