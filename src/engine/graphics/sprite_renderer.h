#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A sprite in the world, with its pivot at the object's position. It draws nothing without one.
class SpriteRenderer : public Renderer {
  COMPONENT(SpriteRenderer, Renderer);

 public:
  const Shared<engine::Sprite>& Sprite() const { return m_sprite; }
  void SetSprite(Shared<engine::Sprite> sprite) { m_sprite = std::move(sprite); }
  bool FlipX() const { return m_flipX; }
  void SetFlipX(bool flip) { m_flipX = flip; }
  bool FlipY() const { return m_flipY; }
  void SetFlipY(bool flip) { m_flipY = flip; }
  /// How many of the sprite's layout units make one unit of the object.
  void SetPixelsPerUnit(float pixels) { m_pixelsPerUnit = pixels; }
  /// Stretches or nine-slices the sprite to this size, in the object's units; zero for its own size.
  void SetSize(Vec2 size) { m_size = size; }

  /// What it covers in the object's space, before flipping.
  Rect LocalBounds() const;
  /// What its picture covers without the clear rows and columns about it, in the object's space as it is drawn
  /// (flipped); an empty rectangle at the middle of its bounds when it draws nothing.
  Rect OpaqueBounds() const;
  /// Whether its picture is drawn there, and not clear: what lies behind shows through the clear parts.
  bool IsOpaqueAt(Vec2 worldPoint) const;
  void Draw(Painter& painter) const override;

 private:
  Shared<engine::Sprite> m_sprite;
  bool m_flipX = false;
  bool m_flipY = false;
  float m_pixelsPerUnit = 1;
  Vec2 m_size{0, 0};
};

}  // namespace engine
