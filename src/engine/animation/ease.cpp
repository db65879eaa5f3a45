#include "engine/animation/ease.h"

#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

// Every family is written once, as its "in" curve; "out" and "in-out" are mirror images of that.
using Curve = float (*)(float t);

float Sine(float t) { return 1 - std::cos(t * PI / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Elastic(float t, float period) { return Expo(t) * std::cos((t - 1) * 2 * PI / period); }
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Bounce(float t) {
  // Four parabolas, counted from the landing, on a time axis stretched to 2.75.
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - Quad(x);
  if (x < 2) return 0.25f - Quad(x - 1.5f);
  if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
  return 0.015625f - Quad(x - 2.625f);
}

struct Family {
  Curve in;
  /// The first half of "in-out", which swings wider in two families.
  Curve half = in;
};

/// In the order of Ease.
constexpr Family FAMILIES[] = {
    {Sine},
    {Quad},
    {Cubic},
    {Quart},
    {Quint},
    {Expo},
    {Circ},
    {[](float t) { return Elastic(t, ELASTIC_PERIOD); }, [](float t) { return Elastic(t, ELASTIC_PERIOD * 1.5f); }},
    {[](float t) { return Back(t, BACK_OVERSHOOT); }, [](float t) { return Back(t, BACK_OVERSHOOT * 1.525f); }},
    {Bounce},
};

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family& family = FAMILIES[index / 3];
  if (index % 3 == 0) return family.in(t);
  if (index % 3 == 1) return 1 - family.in(1 - t);
  return t < 0.5f ? family.half(2 * t) / 2 : 1 - family.half(2 - 2 * t) / 2;
}

std::optional<Ease> ParseEaseWord(std::string_view word) {
  std::string name;
  bool startsWord = true;
  for (const unsigned char letter : word) {
    if (letter != '_') name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
    startsWord = letter == '_';
  }
  return ParseEnum<Ease>(name);
}

}  // namespace engine
