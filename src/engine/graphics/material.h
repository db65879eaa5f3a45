#pragma once

#include "engine/core/record.h"
#include "engine/graphics/texture.h"

namespace engine {

/// Wipe removes the picture where its mask is darker than `range`: nothing at 0, everything at 1.
NAMED_ENUM(Shader, Normal, Additive, Multiply, Wipe);

/// How a mesh is put on the screen. A value: each drawable has its own.
struct Material {
  Shader shader = Shader::Normal;
  Color color{1, 1, 1, 1};
  Shared<Texture> texture;  // for what has no picture of its own, such as a line
  Vec2 uv_offset{0, 0};
  Shared<Texture> mask_texture;
  float range = 0;
  RECORD_FIELDS(shader, color, texture, uv_offset, mask_texture, range)
};

}  // namespace engine
