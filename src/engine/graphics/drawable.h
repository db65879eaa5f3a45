#pragma once

#include "engine/core/component.h"
#include "engine/graphics/material.h"

namespace engine {

class Painter;

/// Anything that is drawn while it is enabled: a Graphic of a canvas or a Renderer of the world.
class Drawable : public Component {
  COMPONENT(Drawable, Component);

 public:
  engine::Color Color() const { return m_color; }
  void SetColor(const engine::Color& color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

  Material& GetMaterial() { return m_material; }
  const Material& GetMaterial() const { return m_material; }
  void SetMaterial(Material material) { m_material = std::move(material); }

  /// The painter is already in this object's space.
  virtual void Draw(Painter& painter) const = 0;

 protected:
  engine::Color m_color{1, 1, 1, 1};
  Material m_material;
};

}  // namespace engine
