#pragma once

#include "rhythm/play/musical_param.h"

/// Lends the cards' figures to the scenes of the play. A scene's anchors are named like the card slots.
namespace tunora::StageFigures {

void AttachCharacters(const GameObject& scene, ChibiCharaType type, float startTime = 0);
/// Takes them back before the scene is destroyed.
void ReleaseChibiChara(const GameObject& scene);

}  // namespace tunora::StageFigures
