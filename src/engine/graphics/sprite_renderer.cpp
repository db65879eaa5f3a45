#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"

namespace engine {

DESCRIBE(SpriteRenderer) {
  FIELD("sprite", m_sprite);
  FIELD("flip_x", m_flipX);
  FIELD("flip_y", m_flipY);
  FIELD("pixels_per_unit", m_pixelsPerUnit);
  FIELD("size", m_size);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!m_sprite) return {};
  const Vec2 size = m_size == Vec2(0) ? m_sprite->Size() / m_pixelsPerUnit : m_size;
  return {-size * m_sprite->Pivot(), size};
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!m_sprite) return;
  Mesh mesh;
  mesh.AddSliced(LocalBounds(), *m_sprite, 1 / m_pixelsPerUnit, m_color);
  mesh.Flip(m_flipX, m_flipY, Vec2(0));
  painter.Draw(mesh, m_sprite->GetTexture().Get(), m_material);
}

}  // namespace engine
