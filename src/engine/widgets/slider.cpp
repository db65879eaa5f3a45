/*
 * Maps a number in a range to the place of a handle or fill, and a finger's position back to a
 * number. New values, ranges and rounding modes all end in SetValueWithoutNotify, which limits,
 * rounds and draws. SetValue wraps it and emits only if the stored number changed. Creation and
 * field changes call it directly, so they stay silent.
 */
#include "engine/widgets/slider.h"

#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"

namespace engine {

DESCRIBE(Slider) {
  FIELDS(m_min, m_max, m_value, m_wholeNumbers, m_fill, m_handle);
  FIELD("on_change", m_onValueChanged);
  FIELD("on_release", m_onReleased);
  ACTIONS(SetValue);
}

void Slider::SetValue(float value) {
  const float before = m_value;
  SetValueWithoutNotify(value);
  if (m_value != before) m_onValueChanged.Emit(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // NaN fails the comparison and so ends at m_min. The outer max makes m_min win too when m_max
  // lies below it.
  m_value = value > m_min ? std::max(std::min(value, m_max), m_min) : m_min;  // 0 / 0 counts as empty
  if (m_wholeNumbers) m_value = std::nearbyint(m_value);

  const float fraction = NormalizedValue();
  if (m_handle) Place(*m_handle, fraction, fraction);
  if (!m_fill) return;
  if (const Ref<Image> image = m_fill->GetComponent<Image>(); image && image->Type() == ImageType::Filled) {
    image->SetFillAmount(fraction);
  } else {
    Place(*m_fill, 0, fraction);
  }
}

float Slider::NormalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }

void Slider::SetMinValue(float min) {
  m_min = min;
  SetValue(m_value);
}

void Slider::SetMaxValue(float max) {
  m_max = max;
  SetValue(m_value);
}

void Slider::SetWholeNumbers(bool isWhole) {
  m_wholeNumbers = isWhole;
  SetValue(m_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Super::OnPointerDown(event);
  if (m_handle && RectContainsScreenPoint(*m_handle, event.position)) {
    // Keeps the handle from jumping to the finger: at 0.5, gripped at 0.53, the grip is -0.03, and
    // OnDrag at 0.53 gives 0.5 again.
    m_grip = NormalizedValue() - FractionAt(*m_handle, event.position);
    return;
  }
  m_grip = 0;
  // A press beside the handle moves the value there at once.
  OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  Super::OnPointerUp(event);
  if (IsUsable()) m_onReleased.Emit();
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<Transform> part = m_handle ? m_handle : m_fill;
  if (part && IsUsable()) SetNormalizedValue(FractionAt(*part, event.position) + m_grip);
}

void Slider::OnFieldsChanged() {
  Super::OnFieldsChanged();
  SetValueWithoutNotify(m_value);
}

void Slider::OnCreate() {
  Super::OnCreate();
  SetValueWithoutNotify(m_value);
}

}  // namespace engine
