#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/track.h"

namespace engine {

/// Picks a number from a range. Without a handle, and not interactable, it serves as a gauge.
class Slider : public Track {
  COMPONENT(Slider, Track);

 public:
  float Value() const { return m_value; }
  /// Kept within the range. A change raises the event, also when it comes from code or from a new range.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction) { SetValue(Lerp(m_min, m_max, fraction)); }
  float MinValue() const { return m_min; }
  void SetMinValue(float min);
  float MaxValue() const { return m_max; }
  void SetMaxValue(float max);
  void SetWholeNumbers(bool isWhole);

  Signal<float>& OnValueChanged() { return m_onValueChanged; }
  /// The finger has left it, after a drag or a tap.
  Signal<>& OnReleased() { return m_onReleased; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnFieldsChanged() override;

 protected:
  void OnCreate() override;

 private:
  float m_min = 0;
  float m_max = 1;
  float m_value = 0;
  bool m_wholeNumbers = false;
  /// A filled image is filled; anything else is stretched.
  Ref<Transform> m_fill;
  Ref<Transform> m_handle;
  Signal<float> m_onValueChanged;
  Signal<> m_onReleased;

  /// From the finger to the middle of the handle that it holds.
  float m_grip = 0;
};

}  // namespace engine
