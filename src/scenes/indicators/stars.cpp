/*
 * Builds a row of star units for a value. Stars::SetValue throws the old row away and clones a
 * unit for every five points or part of them, so 12 gives units of 5, 5 and 2.
 */
#include "scenes/indicators/stars.h"

namespace tunora {
namespace {

constexpr int UNIT_WIDTH = 28;

}  // namespace

DESCRIBE(StarUnit) { REQUIRED_FIELDS(m_images); }

void StarUnit::SetValue(int value) {
  if (value < 1 || value > FULL) return;
  for (int number = 1; number <= FULL; ++number) {
    // A value of 3 shows the first three images, while 5 shows the fifth alone.
    m_images.at(number - 1)->SetActive(value == FULL ? number == FULL : number <= value);
  }
}

void StarUnit::Reset() {
  for (const Ref<GameObject>& image : m_images) image->SetActive(false);
}

DESCRIBE(Stars) {
  REQUIRED_FIELDS(m_StarUnitPrefab);
  FIELDS(m_Gap);
}

void Stars::SetValue(int value) {
  Owner().DestroyChildren();
  int x = 0;
  for (int rest = value; rest > 0; rest -= StarUnit::FULL) {
    const Ref<StarUnit> unit = Clone(m_StarUnitPrefab, GetObject());
    Transform& place = unit->GetTransform();
    // Counted from the prefab's own position: with a gap of -2 the units stand at 0, 26 and 52.
    place.SetAnchoredPosition(place.AnchoredPosition() + Vec2(x, 0));
    unit->SetValue(std::min(rest, StarUnit::FULL));
    x += UNIT_WIDTH + m_Gap;
  }
}

}  // namespace tunora
