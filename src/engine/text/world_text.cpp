/*
 * Draws a text block in the world, scaling its layout down by m_pixelsPerUnit.
 */
#include "engine/text/world_text.h"

#include "engine/graphics/painter.h"

namespace engine {

DESCRIBE(WorldText) {
  TEXT_BLOCK_FIELDS(m_block);
  FIELD("pixels_per_unit", m_pixelsPerUnit);
  ACTIONS(SetText);
}

// Measured without a width, so unwrapped: 200 wide at 100 pixels per unit gives 2.
Vec2 WorldText::Size() const { return m_block.Measure() / m_pixelsPerUnit; }

void WorldText::Draw(Painter& painter) const {
  m_block.Draw(painter, Rect(), m_color, 1 / m_pixelsPerUnit,
               [&](const Mesh& mesh, const Texture& glyphs) { painter.Draw(mesh, &glyphs, m_material); });
}

}  // namespace engine
