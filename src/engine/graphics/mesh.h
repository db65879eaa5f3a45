#pragma once

#include "engine/core/math.h"

namespace engine {

class Sprite;

struct Vertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color{1, 1, 1, 1};
};

/// Flat triangles, drawn in order and from both sides.
struct Mesh {
  static constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

  void AddQuad(const Rect& area, const Rect& uv, const Color& color);
  /// Keeps the sprite's border unstretched, at `borderScale` times its size, unless the area is too small for it.
  void AddSliced(const Rect& area, const Sprite& sprite, float borderScale, const Color& color);
  /// A convex polygon, or any other that is wholly in sight of its first corner.
  void AddFan(std::span<const Vertex> corners);
  void Tint(const Color& color);
  /// Mirrors the vertices about `centre`.
  void Flip(bool horizontally, bool vertically, Vec2 centre);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three for each triangle
};

}  // namespace engine
