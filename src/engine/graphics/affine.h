#pragma once

#include "engine/core/math.h"

namespace engine {

/// A map from one plane to another: what is left of a 3D transform when it is seen through an orthographic camera.
struct Affine {
  static Affine Flatten(const Mat4& matrix) { return {glm::mat2(matrix), Vec2(matrix[3])}; }

  Vec2 operator()(Vec2 point) const { return linear * point + offset; }

  /// None when the plane is squeezed to a line, as by a scale of 0.
  std::optional<Vec2> Invert(Vec2 point) const {
    if (!std::isnormal(glm::determinant(linear))) return std::nullopt;
    return glm::inverse(linear) * (point - offset);
  }

  Rect Bounds(const Rect& area) const {
    const Vec2 size = glm::abs(linear[0] * area.size.x) + glm::abs(linear[1] * area.size.y);
    return {(*this)(area.Center()) - size / 2.f, size};
  }

  /// How much longer a unit gets, along the axis that is stretched most.
  float Scale() const { return std::max(glm::length(linear[0]), glm::length(linear[1])); }

  glm::mat2 linear{1};
  Vec2 offset{0, 0};
};

}  // namespace engine
