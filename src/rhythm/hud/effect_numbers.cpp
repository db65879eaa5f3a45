/*
 * Spreads a number over child images by decimal place, units first, one class showing its digits
 * and the other zeros in the places it lacks.
 */
#include "rhythm/hud/effect_numbers.h"

#include "engine/core/transform.h"

namespace tunora {

DESCRIBE(EffectNumber) { REQUIRED_FIELDS(m_images); }

DESCRIBE(EffectNumbers) {}

void EffectNumbers::Set(int value) {
  // Inactive children count too: an earlier Set may have hidden them, and skipping them would
  // shift the places.
  const auto numbers = GetComponentsInChildren<EffectNumber>(Search::IncludeInactive);
  for (size_t place = 0; place < numbers.size(); ++place) {
    const std::optional<int> digit = DigitAt(value, place);
    numbers[place]->SetActive(digit || place == 0);
    numbers[place]->Set(digit.value_or(0));
  }
}

DESCRIBE(EffectGrayNumbers) {}

void EffectGrayNumbers::Set(int value) {
  const auto numbers = GetComponentsInChildren<EffectNumber>(Search::IncludeInactive);
  for (size_t place = 0; place < numbers.size(); ++place) {
    numbers[place]->SetActive(!DigitAt(value, place));
    numbers[place]->Set(0);
  }
}

void EffectGrayNumbers::SetVisible(bool isVisible) { GetTransform().SetLocalScale(isVisible ? 1.f : 0.f); }

}  // namespace tunora
