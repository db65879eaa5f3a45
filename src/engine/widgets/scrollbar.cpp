/*
 * Turns a value and a size into the stretch of track the handle covers, and a drag back into a
 * value. A press records where the finger holds the handle, and OnDrag keeps that grip.
 */
#include "engine/widgets/scrollbar.h"

namespace engine {
namespace {

/// Callers divide by counts that may be 0.
float AsFraction(float value) { return std::isnan(value) ? 0 : Clamp01(value); }

}  // namespace

DESCRIBE(Scrollbar) {
  FIELDS(m_value, m_handle);
  FIELD("handle_size", m_size);
  FIELD("on_change", m_onValueChanged);
}

void Scrollbar::SetValue(float value) {
  if (std::exchange(m_value, AsFraction(value)) == AsFraction(value)) return;
  PlaceHandle();
  m_onValueChanged.Emit(m_value);
}

void Scrollbar::SetSize(float size) {
  m_size = AsFraction(size);
  PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Super::OnPointerDown(event);
  if (!m_handle) return;
  m_grip = FractionAt(*m_handle, event.position) - HandleStart();
  // A press beside the handle takes it by the middle and moves it there at once.
  if (m_grip >= 0 && m_grip <= m_size) return;
  m_grip = m_size / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (!m_handle || m_size >= 1 || !IsUsable()) return;
  // The start of the handle travels only 1 - m_size: at size 0.2, a start of 0.4 means value 0.5.
  SetValue((FractionAt(*m_handle, event.position) - m_grip) / (1 - m_size));
}

void Scrollbar::OnFieldsChanged() {
  Super::OnFieldsChanged();
  PlaceHandle();
}

void Scrollbar::OnCreate() {
  Super::OnCreate();
  PlaceHandle();
}

void Scrollbar::PlaceHandle() {
  if (m_handle) Place(*m_handle, HandleStart(), HandleStart() + m_size);
}

}  // namespace engine
