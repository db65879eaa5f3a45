#pragma once

#include "engine/animation/tween.h"
#include "engine/core/component.h"

namespace engine {
class Image;
}  // namespace engine

namespace tunora {

/// The panel of the shop's or the storage's strip sliding up from the foot of the screen and back down, with the
/// mask behind it that closes it on a tap and the mask that takes the touches meanwhile.
class CampObjectListSlide : public Component {
  COMPONENT(CampObjectListSlide, Component);

 public:
  void Open(Action<> finish);
  void Close(Action<> finish);
  bool IsOpen() const;
  bool IsMoving() const { return m_Tween.IsActive(); }

 private:
  // Set by the layout.
  Ref<GameObject> m_MainFrame;
  Ref<GameObject> m_CloseMask;
  Ref<engine::Image> m_TapMask;

  Tween m_Tween;
};

}  // namespace tunora
