#pragma once

#include "engine/core/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace tunora {

/// Bars that hide the screen outside its safe area.
class SafeAreaMask : public Component {
  COMPONENT(SafeAreaMask, Component);

 public:
  /// In screen pixels.
  void SetSafeArea(const Rect& safeArea, bool isEnabled);

 private:
  Ref<Image> m_bg;
  Ref<CanvasGroup> m_mask;
  Ref<Transform> m_left;
  Ref<Transform> m_right;
  Ref<Transform> m_bottom;
};

}  // namespace tunora
