/*
 * Holds the settings from which ModifyMesh adds an outline and a shadow, each switched separately.
 * The setters only store a value, which counts the next time ModifyMesh runs.
 */
#pragma once

#include "engine/graphics/graphic.h"

namespace tunora {

/// Draws the graphic on its object eight more times around itself, and once as a shadow.
class Outline8 : public MeshEffect {
  COMPONENT(Outline8, MeshEffect);

 public:
  bool OutlineEnable() const { return outlineEnabled; }
  void SetOutlineEnable(bool isEnabled) { outlineEnabled = isEnabled; }
  Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(Color color) { outlineColor = color; }
  float OutlineThick() const { return outlineThick; }
  void SetOutlineThick(float thickness) { outlineThick = thickness; }
  bool ShadowEnabled() const { return shadowEnabled; }
  void SetShadowEnabled(bool isEnabled) { shadowEnabled = isEnabled; }
  Color ShadowColor() const { return shadowColor; }
  void SetShadowColor(Color color) { shadowColor = color; }
  Vec2 ShadowDistance() const { return shadowDistance; }
  void SetShadowDistance(Vec2 distance) { shadowDistance = distance; }

  void ModifyMesh(Mesh& mesh) const override;

 private:
  bool outlineEnabled = true;
  Color outlineColor{0, 0, 0, 1};
  // Multiplies the eight directions: at 2, the copy to the right moves by 2 and a diagonal one by
  // 1.6 on each axis.
  float outlineThick = 1;
  bool shadowEnabled = false;
  // Replaces the vertex colours, alpha included, so a faded graphic keeps a shadow of this
  // strength.
  Color shadowColor{0, 0, 0, 0.5f};
  Vec2 shadowDistance{2, -2};
};

}  // namespace tunora
