#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/fwd.h"

/// The game's random numbers, which a test can seed. Safe on any thread. Not for keys or tokens.
namespace engine::Random {

void Seed(uint32_t seed);
/// From min up to but not including max; min when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);
/// From 0 to 1.
float Value();

template <class T>
void Shuffle(std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace engine::Random
