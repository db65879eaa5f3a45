#pragma once

#include "engine/graphics/texture.h"

namespace engine {

/// The edges of a nine-slice picture, which keep their size when it is stretched. In layout units.
struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

/// A part of a texture, such as one picture of an atlas.
class Sprite : public Asset {
 public:
  explicit Sprite(Shared<Texture> whole);
  /// The pivot is a fraction of the size, from the bottom left.
  Sprite(Shared<Texture> texture, const PixelRect& area, Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});

  const Shared<Texture>& GetTexture() const { return m_texture; }
  const PixelRect& Area() const { return m_area; }
  Vec2 Pivot() const { return m_pivot; }
  const SpriteBorder& Border() const { return m_border; }
  /// In layout units.
  Vec2 Size() const;
  Rect Uv() const;

 private:
  Shared<Texture> m_texture;
  PixelRect m_area;
  Vec2 m_pivot;
  SpriteBorder m_border;
};

}  // namespace engine
