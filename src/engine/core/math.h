#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "engine/core/fwd.h"

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// An axis-aligned rectangle; y points up.
struct Rect {
  Vec2 min;
  Vec2 size;

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  /// The point at fractions of the width and height: (0, 0) is bottom left, (1, 1) top right.
  Vec2 PointAt(Vec2 fraction) const { return min + size * fraction; }
  bool Contains(Vec2 point) const;
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1, alpha not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static const Color WHITE, BLACK, GRAY, CLEAR;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};
inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// None of these clamps t.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2.
int RoundToInt(double value);

}  // namespace engine
