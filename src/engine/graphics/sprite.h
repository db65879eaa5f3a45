#pragma once

#include "engine/graphics/texture.h"

namespace engine {

/// The edges of a nine-slice picture, which keep their size when it is stretched. In layout units.
struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

/// The transparent pixels that a copy of a picture leaves off around it, on each side. In pixels.
struct SpriteMargins {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

/// A part of a texture, such as one picture of an atlas.
class Sprite : public Asset {
 public:
  explicit Sprite(Shared<Texture> whole);
  /// The pivot is a fraction of the size, from the bottom left. A sprite with margins is as large as its area and
  /// margins together, and its area is drawn where it lay among them; it has no border.
  Sprite(Shared<Texture> texture, const PixelRect& area, Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {},
         SpriteMargins margins = {});

  const Shared<Texture>& GetTexture() const { return m_texture; }
  const PixelRect& Area() const { return m_area; }
  Vec2 Pivot() const { return m_pivot; }
  const SpriteBorder& Border() const { return m_border; }
  const SpriteMargins& Margins() const { return m_margins; }
  /// In layout units, margins included.
  Vec2 Size() const;
  /// Of the area.
  Rect Uv() const;
  /// The part of a rectangle laid out for the whole sprite that its area covers: all of it without margins.
  Rect Drawn(const Rect& laidOut) const;

 private:
  Shared<Texture> m_texture;
  PixelRect m_area;
  Vec2 m_pivot;
  SpriteBorder m_border;
  SpriteMargins m_margins;
};

}  // namespace engine
