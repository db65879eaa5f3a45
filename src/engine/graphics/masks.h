#pragma once

#include "engine/core/component.h"
#include "engine/graphics/texture.h"

namespace engine {

class Painter;

/// While it is enabled, limits where the objects below it are drawn. They are hit only within its rectangle.
class MaskBase : public Component {
  COMPONENT(MaskBase, Component);

 public:
  /// Pushes exactly one limit onto the painter, which is in this object's space.
  virtual void Push(Painter& painter) const = 0;
  virtual bool ShowsOwnGraphic() const { return true; }
};

/// To its rectangle, which should be upright on the screen. It costs next to nothing: use it for scroll views.
class RectMask : public MaskBase {
  COMPONENT(RectMask, MaskBase);

 public:
  void Push(Painter& painter) const override;
};

/// To the shape of the graphic on its object, whatever that graphic's colour.
class Mask : public MaskBase {
  COMPONENT(Mask, MaskBase);

 public:
  void SetShowMaskGraphic(bool show) { m_showGraphic = show; }
  bool ShowsOwnGraphic() const override { return m_showGraphic; }
  void Push(Painter& painter) const override;

 private:
  bool m_showGraphic = true;
};

/// To the alpha of a texture that is stretched over its rectangle.
class SoftMask : public MaskBase {
  COMPONENT(SoftMask, MaskBase);

 public:
  const Shared<Texture>& AlphaMask() const { return m_texture; }
  void SetAlphaMask(Shared<Texture> texture) { m_texture = std::move(texture); }
  void Push(Painter& painter) const override;

 private:
  Shared<Texture> m_texture;
};

}  // namespace engine
