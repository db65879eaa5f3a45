#pragma once

#include "engine/graphics/line_renderer.h"

namespace tunora {

/// A band that hangs on a note: the body of a long note, the link of a slide or the bar between simultaneous notes.
class MusicalNoteLine : public Component {
  COMPONENT(MusicalNoteLine, Component);

 public:
  void Show(const Ref<GameObject>& note, const Material& material);
  void Hide();
  bool IsActive() const { return IsActiveSelf(); }

  /// The points are in the field's units from the note, whatever its scale. The widths are in the world's.
  void SetShape(std::vector<Vec3> points, float startWidth, float endWidth);

 private:
  Ref<LineRenderer> m_renderer;
};

}  // namespace tunora
