/*
 * Describes a renderer's sorting layer, order and canvas choice by name.
 */
#include "engine/graphics/renderer.h"

namespace engine {

DESCRIBE(Renderer) {
  FIELD("sorting_layer", m_sortingLayer);
  FIELD("order", m_sortingOrder);
  FIELD("in_canvas", m_inCanvas);
}

}  // namespace engine
