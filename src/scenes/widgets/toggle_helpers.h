#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Toggle;
}

namespace tunora {

/// Sounds when the toggle on its object goes on.
class ToggleSe : public BaseView {
  COMPONENT(ToggleSe, BaseView);

 public:
  /// Switch it off while code sets the toggle. The first activation switches it on.
  bool Enable() const { return m_enable; }
  void SetEnable(bool isEnabled) { m_enable = isEnabled; }

 private:
  void OnStart() override;
  void OnValueChanged(bool isOn);
  virtual bool SoundsWhenSwitchedOff() const { return false; }

  bool m_enable = false;
};

/// Sounds when it goes off, too.
class CheckBoxSe : public ToggleSe {
  COMPONENT(CheckBoxSe, ToggleSe);

 private:
  bool SoundsWhenSwitchedOff() const override { return true; }
};

/// Shows one object while a toggle is on and another while it is off.
class ToggleChangeObject : public BaseView {
  COMPONENT(ToggleChangeObject, BaseView);

 public:
  void OnToggleChange(bool isOn);

 private:
  void OnStart() override;

  Ref<Toggle> m_toggle;
  Ref<GameObject> m_OnObject;
  Ref<GameObject> m_OffObject;
};

}  // namespace tunora
