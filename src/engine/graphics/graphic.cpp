/*
 * Sizes a graphic to its preference and passes its mesh through the enabled effects to the
 * painter.
 */
#include "engine/graphics/graphic.h"

#include "engine/core/transform.h"
#include "engine/graphics/enabled_components.h"
#include "engine/graphics/painter.h"

namespace engine {

DESCRIBE(Graphic) {
  FIELD("raycast_target", m_raycastTarget);
  FIELD("tint", m_tint);
}

void Graphic::SetNativeSize() {
  Transform& transform = GetTransform();
  const float width = PreferredWidth();
  if (width <= 0) return;
  // The width goes in first, because the preferred height may depend on it.
  transform.SetSize({width, transform.Size().y});
  transform.SetSize({width, PreferredHeight()});
}

const Rect& Graphic::Area() const { return GetTransform().GetRect(); }

void Graphic::Submit(Painter& painter, Mesh mesh, const Texture* texture) const {
  ForEachEnabled<MeshEffect>(Owner(), [&](const MeshEffect& effect) { effect.ModifyMesh(mesh); });
  // After the effects, so that the tint also colours any vertices they add.
  mesh.Tint(m_tint);
  painter.Draw(mesh, texture, m_material);
}

DESCRIBE(MeshEffect) {}

}  // namespace engine
