/*
 * Draws all numbers from one Mersenne Twister behind one mutex, so a seeded sequence repeats only
 * if the draws come in the same order.
 */
#include "engine/core/random.h"

#include <random>

namespace engine::Random {
namespace {

std::mutex s_mutex;
std::mt19937 s_generator{std::random_device{}()};

}  // namespace

void Seed(uint32_t seed) {
  std::lock_guard lock(s_mutex);
  s_generator.seed(seed);
}

int Range(int min, int max) {
  if (max <= min) return min;
  std::lock_guard lock(s_mutex);
  // The distribution includes both its ends: Range(0, 3) draws from 0 to 2.
  return std::uniform_int_distribution(min, max - 1)(s_generator);
}

float Range(float min, float max) { return min + (max - min) * Value(); }

float Value() {
  std::lock_guard lock(s_mutex);
  return std::uniform_real_distribution<float>()(s_generator);
}

}  // namespace engine::Random
