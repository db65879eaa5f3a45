#pragma once

#include "engine/input/pointer_event.h"
#include "scenes/view/base_view.h"

namespace tunora {

/// The base of lists and pagers: turns a drag into steps along one axis, in the view's own units, and its release
/// into steps that die down.
class DragMoveBaseView : public BaseView, public IPointerDownHandler, public IDragHandler {
  COMPONENT(DragMoveBaseView, BaseView);

 public:
  enum class Mode { NOT, ModeX, ModeY };

  /// `dragEnd` gets the whole distance. `eventData` may be empty; it sees every event first. This view keeps the
  /// callbacks, so a derived class may capture itself bare.
  void SetDragMode(Mode mode, Action<float> dragMove, Action<float> dragEnd, Action<float> inertiaMove,
                   Action<> moveEnd, Action<const PointerEvent&> eventData = {});
  /// One inertial step; a derived class that wants to coast calls it in every frame.
  virtual void UpdateDragMove();

  void OnPointerDown(const PointerEvent& event) final;
  void OnBeginDrag(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnEndDrag(const PointerEvent& event) final;

 protected:
  /// Without the move-end callback.
  void ResetInertia() { m_inertia = 0; }

  float Attenuation = 0.96f;
  float FirstInertiaCoef = 0.15f;
  float OmittedInertia = 15;

 private:
  void EndMove();

  float m_flick = 0;
  float m_inertia = 0;
  Mode m_mode = Mode::NOT;
  Action<float> m_dragMove;
  Action<float> m_dragEnd;
  Action<float> m_inertiaMove;
  Action<const PointerEvent&> m_eventData;
  Action<> m_moveEnd;
};

}  // namespace tunora
