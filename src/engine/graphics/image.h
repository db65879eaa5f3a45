#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Sliced keeps the sprite's border unstretched, and is the same as Simple for a sprite that has none.
NAMED_ENUM(ImageType, Sliced, Simple, Tiled, Filled);
NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);
/// Where the filling starts. A bar starts at the left or the bottom unless it names the opposite side.
NAMED_ENUM(FillOrigin, Bottom, Right, Top, Left);

/// A sprite in a canvas; a plain rectangle of its colour when it has none.
class Image : public Graphic {
  COMPONENT(Image, Graphic);

 public:
  const Shared<engine::Sprite>& Sprite() const { return m_sprite; }
  void SetSprite(Shared<engine::Sprite> sprite) { m_sprite = std::move(sprite); }
  /// Shown in the sprite's place while it is set, as for a pressed button.
  void SetOverrideSprite(Shared<engine::Sprite> sprite) { m_overrideSprite = std::move(sprite); }
  ImageType Type() const { return m_type; }
  void SetType(ImageType type) { m_type = type; }
  void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
  void SetBorderScale(float scale) { m_borderScale = scale; }
  void SetFlip(bool horizontally, bool vertically);
  /// Tints that multiply the colour at the top and bottom edges.
  void SetGradient(const engine::Color& top, const engine::Color& bottom);

  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.f, 1.f); }
  void SetFillMethod(FillMethod method) { m_fillMethod = method; }
  void SetFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
  bool FillClockwise() const { return m_fillClockwise; }
  void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void Draw(Painter& painter) const override;

 private:
  const engine::Sprite* ShownSprite() const;
  Rect ShownArea() const;
  Mesh BuildShape(const Rect& area) const;
  Mesh CutToFill(const Mesh& shape, const Rect& area) const;

  Shared<engine::Sprite> m_sprite;
  Shared<engine::Sprite> m_overrideSprite;
  ImageType m_type = ImageType::Sliced;
  bool m_preserveAspect = false;
  float m_borderScale = 1;
  bool m_flipX = false;
  bool m_flipY = false;
  engine::Color m_gradientTop{1, 1, 1, 1};
  engine::Color m_gradientBottom{1, 1, 1, 1};
  float m_fillAmount = 1;
  FillMethod m_fillMethod = FillMethod::Horizontal;
  FillOrigin m_fillOrigin = FillOrigin::Bottom;
  bool m_fillClockwise = true;
};

}  // namespace engine
