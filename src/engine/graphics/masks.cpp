/*
 * Turns an object's rectangle, graphic or texture into a limit on the painter's stack, which the
 * caller must Pop once what lies below is drawn.
 */
#include "engine/graphics/masks.h"

#include "engine/core/transform.h"
#include "engine/graphics/enabled_components.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"

namespace engine {

DESCRIBE(MaskBase) {}

DESCRIBE(RectMask) {}

void RectMask::Push(Painter& painter) const { painter.PushClip(GetTransform().GetRect()); }

DESCRIBE(Mask) { FIELD("show_graphic", m_showGraphic); }

void Mask::Push(Painter& painter) const {
  const Graphic* shape = FirstEnabled<Graphic>(Owner());
  // With no graphic found it still pushes a limit, so that the caller's Pop stays matched.
  if (!shape) return painter.PushClip(GetTransform().GetRect());
  painter.PushMask([&] { shape->Draw(painter); });
}

DESCRIBE(SoftMask) { FIELD("texture", m_texture); }

void SoftMask::Push(Painter& painter) const {
  Mesh shape;
  shape.AddQuad(GetTransform().GetRect(), Mesh::WHOLE_TEXTURE, Color::WHITE);
  painter.PushMask([&] { painter.Draw(shape, m_texture.Get(), {}); });
}

}  // namespace engine
