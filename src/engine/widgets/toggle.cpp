/*
 * Holds an on/off state, shows it through objects and colours, and settles it with the other
 * toggles of a group. Taps and SetIsOn meet in Change, which may refuse, then stores, draws,
 * switches the others off and finally notifies. Toggles enter a group's list through JoinGroup.
 */
#include "engine/widgets/toggle.h"

namespace engine {

DESCRIBE(Toggle) {
  FIELDS(m_isOn, m_group, m_grouped, m_whenOn, m_whenOff, m_colored, m_onColor, m_offColor, m_brightWhenOn);
  FIELD("on_change", m_onValueChanged);
  ACTIONS(SetIsOn);
}

DESCRIBE(ToggleGroup) { FIELDS(m_allowSwitchOff); }

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  m_group = group;
  // Stops JoinGroup from looking up a parent's group when `group` is empty.
  m_grouped = false;
  JoinGroup();
}

void Toggle::OnSubmit() {
  if (IsUsable()) SetIsOn(!m_isOn);
}

void Toggle::OnFieldsChanged() {
  Super::OnFieldsChanged();
  ShowValue();
}

void Toggle::OnCreate() {
  Super::OnCreate();
  JoinGroup();
  ShowValue();
}

void Toggle::OnEnable() { JoinGroup(); }

bool Toggle::LooksDisabled() const { return Super::LooksDisabled() && !(m_isOn && m_brightWhenOn); }

void Toggle::JoinGroup() {
  if (!m_group && m_grouped) m_group = GetComponentInParent<ToggleGroup>();
  if (!m_group) return;
  std::erase_if(m_group->m_joined, [](const Ref<Toggle>& toggle) { return !toggle; });
  if (std::ranges::count(m_group->m_joined, Ref(this)) == 0) m_group->m_joined.emplace_back(this);
}

void Toggle::Change(bool isOn, bool notifies) {
  if (isOn == m_isOn) return;
  JoinGroup();
  const std::vector<Ref<Toggle>> members = m_group ? m_group->Toggles() : std::vector<Ref<Toggle>>();
  const auto isOtherOn = [this](const Ref<Toggle>& toggle) { return toggle && toggle != this && toggle->m_isOn; };
  const bool isLastOn = m_group && !isOn && std::ranges::none_of(members, isOtherOn);
  // Only an active, enabled toggle is held on by its group; a hidden one may go off.
  if (isLastOn && !m_group->AllowSwitchOff() && IsActiveAndEnabled()) return;

  // Stored before the others are switched off: each of them then finds this one on, so it is not
  // the last and may go off.
  m_isOn = isOn;
  ShowValue();
  for (const Ref<Toggle>& member : members) {
    // m_isOn is read again each time, because a member's listener may have switched this one off
    // meanwhile.
    if (isOn && m_isOn && isOtherOn(member)) member->Change(false, notifies);
  }
  if (notifies) m_onValueChanged.Emit(m_isOn);
}

void Toggle::ShowValue() {
  if (m_whenOn) m_whenOn->SetActive(m_isOn);
  if (m_whenOff) m_whenOff->SetActive(!m_isOn);
  for (const Ref<Graphic>& graphic : m_colored) {
    if (graphic) graphic->SetColor(m_isOn ? m_onColor : m_offColor);
  }
  ShowLook();
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = m_joined;
  // A toggle that moved to another group stays in m_joined, so it is filtered out here.
  std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return !toggle || toggle->Group() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  // Without this, the last toggle on would refuse to go off.
  const bool wasAllowed = std::exchange(m_allowSwitchOff, true);
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle) toggle->SetIsOn(false);
  }
  m_allowSwitchOff = wasAllowed;
}

}  // namespace engine
