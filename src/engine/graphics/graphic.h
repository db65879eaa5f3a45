#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

struct Mesh;

/// Fills its transform's rectangle within a canvas, and can be hit there by the pointer.
class Graphic : public Drawable {
  COMPONENT(Graphic, Drawable);

 public:
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool target) { m_raycastTarget = target; }
  /// A second colour that multiplies the first, for a control's pressed and disabled looks.
  engine::Color Tint() const { return m_tint; }
  void SetTint(const engine::Color& tint) { m_tint = tint; }

  /// What it would like to measure, for layout groups. A text's height depends on its present width.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight() const { return 0; }
  /// Gives the transform the preferred size, when there is one.
  void SetNativeSize();

 protected:
  const Rect& Area() const;
  /// Draws the mesh with the object's mesh effects, the tint and the material.
  void Submit(Painter& painter, Mesh mesh, const Texture* texture) const;

  bool m_raycastTarget = true;

 private:
  engine::Color m_tint{1, 1, 1, 1};
};

/// While it is enabled, changes the meshes of the graphic on its object before they are drawn.
class MeshEffect : public Component {
  COMPONENT(MeshEffect, Component);

 public:
  virtual void ModifyMesh(Mesh& mesh) const = 0;
};

}  // namespace engine
