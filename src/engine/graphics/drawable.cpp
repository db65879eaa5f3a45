/*
 * Describes a drawable's colour and, one by one, the members of its material, each under a name of
 * its own.
 */
#include "engine/graphics/drawable.h"

namespace engine {

DESCRIBE(Drawable) {
  FIELD("color", m_color);
  INNER_FIELD("shader", m_material.shader);
  INNER_FIELD("material_color", m_material.color);
  INNER_FIELD("texture", m_material.texture);
  INNER_FIELD("uv_offset", m_material.uv_offset);
  INNER_FIELD("mask_texture", m_material.mask_texture);
  INNER_FIELD("range", m_material.range);
}

}  // namespace engine
