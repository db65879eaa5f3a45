#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/selectable.h"

namespace engine {

class ToggleGroup;

/// A check box, switch, radio button or tab.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  COMPONENT(Toggle, Selectable);

 public:
  bool IsOn() const { return m_isOn; }
  /// Raises the change event like a tap. In a group, the toggle that goes off reports first.
  void SetIsOn(bool isOn) { Change(isOn, true); }
  void SetIsOnWithoutNotify(bool isOn) { Change(isOn, false); }
  Signal<bool>& OnValueChanged() { return m_onValueChanged; }

  Ref<ToggleGroup> Group() const { return m_group; }
  void SetGroup(const Ref<ToggleGroup>& group);

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;
  void OnFieldsChanged() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  bool LooksDisabled() const override;

 private:
  friend class ToggleGroup;

  void JoinGroup();
  void Change(bool isOn, bool notifies);
  void ShowValue();

  bool m_isOn = false;
  Signal<bool> m_onValueChanged;
  Ref<ToggleGroup> m_group;
  /// Without a group of its own, it joins the nearest one above it.
  bool m_grouped = false;
  Ref<GameObject> m_whenOn;
  Ref<GameObject> m_whenOff;
  /// These take the on or the off colour.
  std::vector<Ref<Graphic>> m_colored;
  Color m_onColor;
  Color m_offColor;
  /// Screens lock the current tab, which should still look current.
  bool m_brightWhenOn = false;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
  COMPONENT(ToggleGroup, Component);

 public:
  /// When false, the toggle that is on goes off only in favour of another.
  bool AllowSwitchOff() const { return m_allowSwitchOff; }
  void SetAllowSwitchOff(bool isAllowed) { m_allowSwitchOff = isAllowed; }

  std::vector<Ref<Toggle>> Toggles() const;
  /// The one that is on, or none.
  Ref<Toggle> ActiveToggle() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;

  bool m_allowSwitchOff = false;
  std::vector<Ref<Toggle>> m_joined;
};

}  // namespace engine
