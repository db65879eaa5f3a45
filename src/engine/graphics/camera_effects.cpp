/*
 * Each effect writes only its own fields of the ImageEffects that it is given, so different kinds
 * combine in any order, while a second of the same kind overwrites the first.
 */
#include "engine/graphics/camera_effects.h"

#include "engine/graphics/draw_list.h"

namespace engine {

DESCRIBE(CameraEffect) { FIELD("strength", m_strength); }

DESCRIBE(Bloom) {}

void Bloom::AddTo(ImageEffects& effects) const { effects.bloom = m_strength; }

DESCRIBE(VignetteAndChromaticAberration) { FIELD("vignette", m_vignette); }

void VignetteAndChromaticAberration::AddTo(ImageEffects& effects) const {
  effects.aberration = m_strength;
  effects.vignette = m_vignette;
}

DESCRIBE(SepiaTone) {}

void SepiaTone::AddTo(ImageEffects& effects) const { effects.sepia = m_strength; }

}  // namespace engine
