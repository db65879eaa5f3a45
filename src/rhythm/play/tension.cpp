/*
 * Shows the tension as a coloured gauge that OnStart subscribes to the game data, except in a
 * lesson, where it is hidden instead.
 */
#include "rhythm/play/tension.h"

#include "rhythm/play/musical.h"

namespace tunora {
namespace {

/// As a fraction of the full gauge.
constexpr float DANGER_RATE = 0.3f;

}  // namespace

DESCRIBE(Tension) {
  REQUIRED_FIELDS(m_gauge, m_dengerObj);
  FIELDS(m_safe, m_denger);
}

void Tension::OnStart() {
  if (Musical::SI()->IsLesson()) {
    SetActive(false);
    return;
  }
  Musical::SI()->GameData()->SubscribeToTension(this);
}

void Tension::OnValueChanged(int) {
  // The gauge needs a fraction, so the passed value is ignored.
  const float rate = Musical::SI()->GameData()->TensionRate();
  m_gauge->SetFillAmount(rate);
  // The comparison is strict: 0.29 warns, 0.3f itself does not.
  m_gauge->SetColor(rate < DANGER_RATE ? m_denger : m_safe);
  m_dengerObj->SetActive(rate < DANGER_RATE);
}

}  // namespace tunora
