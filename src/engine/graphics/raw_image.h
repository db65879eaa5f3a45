#pragma once

#include "engine/graphics/graphic.h"

namespace engine {

/// A texture in a canvas; a plain rectangle of its colour when it has none.
class RawImage : public Graphic {
  COMPONENT(RawImage, Graphic);

 public:
  const Shared<engine::Texture>& Texture() const { return m_material.texture; }
  void SetTexture(Shared<engine::Texture> texture) { m_material.texture = std::move(texture); }
  /// The part that is shown. Beyond 0..1 the texture repeats.
  Rect UvRect() const { return {{m_uvRect.x, m_uvRect.y}, {m_uvRect.z, m_uvRect.w}}; }
  void SetUvRect(const Rect& uv) { m_uvRect = {uv.min, uv.size}; }

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void Draw(Painter& painter) const override;

 private:
  Vec4 m_uvRect{0, 0, 1, 1};
};

}  // namespace engine
