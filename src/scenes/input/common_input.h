#pragma once

#include "engine/core/component.h"

namespace tunora {

/// Answers, frame by frame, what the fingers are doing, whatever controls are under them. An index is a finger's place
/// among the current touches; world positions are the main camera's.
class CommonInput : public Component {
  COMPONENT(CommonInput, Component);

 public:
  /// True for every caller in the frame in which a touch began.
  bool IsTap(int index);
  /// True once, for a touch that begins within 0.3 s of the one before.
  bool IsDoubleTap(int index);
  bool IsRelease(int index);
  bool IsHold() const { return m_Hold; }
  bool IsDrag() const;

  /// From where the finger is to where it began, in the world.
  Vec3 GetMoveDiff(int index) const { return m_BeforePos - GetTapPosition_World(index); }
  static Vec2 GetTapPosition(int index) { return GetTapPosition_Screen(index); }
  static Vec2 GetTapPosition_Screen(int index);
  static Vec3 GetTapPosition_World(int index);
  Vec3 GetReleasePosition_World() const { return m_ReleasePos; }
  /// Positive when two fingers close, in fifths of a pixel.
  static float GetPinchDiff();
  static int GetTapCount();

  /// The object of the first collider there, or none.
  static Ref<GameObject> GetTapObject(int index) { return GetTapObject(GetTapPosition_World(index)); }
  static Ref<GameObject> GetTapObject(Vec3 worldPosition);

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  // A finger may lift while nobody is looking.
  void OnDisable() override { m_Tapping = m_Hold = false; }

  Vec3 m_BeforePos;
  Vec3 m_ReleasePos;
  float m_DoubleTapTimer = 0;
  bool m_Tapping = false;
  bool m_Hold = false;
};

}  // namespace tunora
