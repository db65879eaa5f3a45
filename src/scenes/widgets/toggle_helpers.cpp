/*
 * Plays a sound or swaps two objects when a toggle changes, through handlers that the components
 * add to the toggle in OnStart.
 */
#include "scenes/widgets/toggle_helpers.h"

#include "engine/widgets/toggle.h"

namespace tunora {

DESCRIBE(ToggleSe) {}

void ToggleSe::OnStart() {
  const Ref<Toggle> toggle = GetComponent<Toggle>();
  if (!toggle) return;
  toggle->OnValueChanged().Add(this, &ToggleSe::OnValueChanged);
  m_enable = true;
}

// A toggle reports only real changes.
void ToggleSe::OnValueChanged(bool isOn) {
  if (m_enable && (isOn || SoundsWhenSwitchedOff())) PlaySe(SE::COM_OK_S);
}

DESCRIBE(CheckBoxSe) {}

DESCRIBE(ToggleChangeObject) {
  REQUIRED_FIELDS(m_toggle, m_OnObject, m_OffObject);
  ACTIONS(OnToggleChange);
}

void ToggleChangeObject::OnStart() {
  m_toggle->OnValueChanged().Add(this, &ToggleChangeObject::OnToggleChange);
  // The handler is called only when the value changes, so this first call brings both objects in
  // line with the toggle's starting state.
  OnToggleChange(m_toggle->IsOn());
}

void ToggleChangeObject::OnToggleChange(bool isOn) {
  m_OnObject->SetActive(isOn);
  m_OffObject->SetActive(!isOn);
}

}  // namespace tunora
