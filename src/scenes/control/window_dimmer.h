#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"

namespace engine {
class Camera;
}

namespace tunora {

/// Marks the image that a dialog lays over a scene to dim it. A menu's camera keeps to 16:9 on a wider screen, and
/// the dimmer with it, so the scene control dims the window beside the menu as much as the frontmost dimmer dims the
/// middle, and hands a tap there on to the edge of that dimmer's dialog.
class WindowDimmer : public Component {
  COMPONENT(WindowDimmer, Component);

 public:
  /// Those shown, the latest last.
  static const std::vector<Ref<WindowDimmer>>& Shown();

  /// The colour that it is drawn in: its image's, faded by the groups above it.
  engine::Color DrawnColor() const;
  /// The camera that films it; none on an overlay canvas, which covers the whole window anyway.
  Ref<Camera> FilmedBy() const;
  /// Whether the object hit lies within the dialog that this dimmer belongs to.
  bool HoldsHit(const Ref<GameObject>& hit) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The dimmer beside the menus of a wide screen. It is shown by the scene control, and a tap on it goes on to the
/// nearest point of the dialog in the middle.
class BesideDimmer : public Component, public IPointerClickHandler {
  COMPONENT(BesideDimmer, Component);

 public:
  /// Dims each side, that share of the window's width, as much as the dimmers in the middle dim it together, and
  /// hands taps to the last of them; hides when there are none.
  void Follow(const std::vector<Ref<WindowDimmer>>& dimmers, float margin);

 private:
  void OnPointerClick(const PointerEvent& event) override;

  Ref<WindowDimmer> m_dimmer;
  float m_margin = 0;
};

}  // namespace tunora
