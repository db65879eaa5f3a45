/*
 * Rectangle tests, colour parsing and interpolation, all without shared state.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {

bool Rect::Contains(Vec2 point) const {
  // The right and top edges are outside, so rectangles side by side do not both claim a point on
  // their border.
  return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = glm::max(min, other.min);
  // Rectangles that do not overlap would give a negative size; it is raised to zero.
  return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const size_t digits = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  std::array<int, 4> channels{255, 255, 255, 255};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at the first character that is not a hex digit, which leaves the pointer short
    // of the end.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // One digit is doubled: in "#f80" the 8 becomes 8 * 17 = 136, the same as "88".
    channels[i] = static_cast<int>(digits == 1 ? value * 0x11 : value);
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }

}  // namespace engine
