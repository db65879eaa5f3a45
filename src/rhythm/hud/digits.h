#pragma once

#include "engine/graphics/image.h"

namespace tunora {

/// The pictures of 0 to 9.
using DigitSprites = std::vector<Shared<Sprite>>;

/// The digit in that place, the units being place 0. None above the value's highest digit, and so for all of 0.
constexpr std::optional<int> DigitAt(int value, size_t place) {
  for (; place > 0; --place) value /= 10;
  return value > 0 ? std::optional(value % 10) : std::nullopt;
}

}  // namespace tunora
