#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/track.h"

namespace engine {

/// A handle that covers a share of its track. At value 0 and not interactable, its size serves as a gauge.
class Scrollbar : public Track {
  COMPONENT(Scrollbar, Track);

 public:
  /// Both from 0 to 1.
  float Value() const { return m_value; }
  void SetValue(float value);
  float Size() const { return m_size; }
  void SetSize(float size);
  Signal<float>& OnValueChanged() { return m_onValueChanged; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnFieldsChanged() override;

 protected:
  void OnCreate() override;

 private:
  float HandleStart() const { return m_value * (1 - m_size); }
  void PlaceHandle();

  float m_value = 0;
  float m_size = 0.2f;
  Ref<Transform> m_handle;
  Signal<float> m_onValueChanged;

  /// From the start of the handle to the finger.
  float m_grip = 0;
};

}  // namespace engine
