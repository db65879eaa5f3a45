/*
 * Draws the optional quad and then the parts, each tinted by the material's, the renderer's and
 * its own colour.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/painter.h"

namespace engine {

DESCRIBE(MeshRenderer) { FIELD("quad", m_quad); }

void MeshRenderer::Draw(Painter& painter) const {
  if (m_quad != Vec2(0)) {
    MeshPart quad;
    quad.mesh.AddQuad({-m_quad / 2.f, m_quad}, Mesh::WHOLE_TEXTURE, Color::WHITE);
    DrawPart(painter, quad);
  }
  for (const MeshPart& part : m_parts) {
    // A transparent part is not drawn itself, but can still clip others, which look it up by
    // index.
    if (part.color.a <= 0) continue;
    if (part.clippedBy.empty()) {
      DrawPart(painter, part);
      continue;
    }
    painter.PushMask([&] {
      // The clippers are drawn into one mask, so the part shows where any of them is.
      for (int clipper : part.clippedBy) DrawPart(painter, m_parts.at(clipper));
    });
    DrawPart(painter, part);
    painter.Pop();
  }
}

void MeshRenderer::DrawPart(Painter& painter, const MeshPart& part) const {
  Material material = m_material;
  material.color = material.color * m_color * part.color;
  if (part.shader != Shader::Normal) material.shader = part.shader;
  painter.Draw(part.mesh, part.texture.Get(), material);
}

}  // namespace engine
