/*
 * Converts a sprite's pixel area and margins into layout sizes and texture coordinates.
 */
#include "engine/graphics/sprite.h"

namespace engine {

// The pointer is copied, not moved, since the same call still reads the size through it.
Sprite::Sprite(Shared<Texture> whole) : Sprite(whole, {0, 0, whole->Width(), whole->Height()}) {}

Sprite::Sprite(Shared<Texture> texture, const PixelRect& area, Vec2 pivot, SpriteBorder border, SpriteMargins margins)
    : m_texture(std::move(texture)), m_area(area), m_pivot(pivot), m_border(border), m_margins(margins) {}

Vec2 Sprite::Size() const {
  return Vec2(m_area.width + m_margins.left + m_margins.right, m_area.height + m_margins.top + m_margins.bottom) /
         m_texture->Density();
}

Rect Sprite::Uv() const {
  const Vec2 pixels(m_texture->Width(), m_texture->Height());
  // The area counts from the top and uv from the bottom: y 10 and height 20 in 100 pixels start at
  // 0.7.
  const Vec2 corner = Vec2(m_area.x, m_texture->Height() - m_area.y - m_area.height) / pixels;
  return {corner, Vec2(m_area.width, m_area.height) / pixels};
}

Rect Sprite::Drawn(const Rect& laidOut) const {
  if (m_margins.IsEmpty()) return laidOut;
  const Vec2 whole = Size() * m_texture->Density();
  // Layout units for each pixel: 8 pixels with margins of 1 on both sides, laid out 20 wide, are
  // drawn 16 wide, 2 in.
  const Vec2 scale = laidOut.size / whole;
  return {laidOut.min + Vec2(m_margins.left, m_margins.bottom) * scale, Vec2(m_area.width, m_area.height) * scale};
}

}  // namespace engine
