/*
 * Draws a texture, or the part of it that the uv rectangle selects, as one quad.
 */
#include "engine/graphics/raw_image.h"

#include "engine/graphics/mesh.h"

namespace engine {

DESCRIBE(RawImage) { FIELD("uv_rect", m_uvRect); }

// The absolute value keeps a mirrored picture's width positive: uv widths of 2 and -2 both double
// the texture's width.
float RawImage::PreferredWidth() const { return Texture() ? Texture()->Size().x * std::abs(UvRect().size.x) : 0; }

float RawImage::PreferredHeight() const { return Texture() ? Texture()->Size().y * std::abs(UvRect().size.y) : 0; }

void RawImage::Draw(Painter& painter) const {
  Mesh mesh;
  mesh.AddQuad(Area(), UvRect(), m_color);
  Submit(painter, std::move(mesh), Texture().Get());
}

}  // namespace engine
