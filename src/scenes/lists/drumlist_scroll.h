#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer_event.h"
#include "scenes/view/base_view.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

/// Picks a value on a drum that ticks and snaps: kit/drum, which wants two spacers at each end. A position counts
/// rows from the first value.
class DrumlistScroll : public BaseView, public IDragHandler, public IScrollHandler {
  COMPONENT(DrumlistScroll, BaseView);

 public:
  /// A row for each value up to, and without, `endValue`; `forFunc` writes its text. `initValue` is a position.
  void CreateList(int startValue, int endValue, int initValue, int topSpace, int bottomSpace,
                  Action<Ref<Text>, int> forFunc, Action<> createdCallback = {});
  /// The position at the centre.
  int GetValue() const;
  void SetScrollCenter(int value, bool anim);
  /// Whether it is still on its way to a row at its centre: from its creation until the layout lets it place its first
  /// row, and while it snaps to one.
  bool IsCentring() const { return (m_valueCount > 0 && !m_CurrentValue) || m_snap.IsPlaying(); }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override { m_state = ScrollState::EndDrag; }
  void OnScroll(const PointerEvent& event) override;

 private:
  enum class ScrollState { Wait, BeginDrag, EndDrag };

  void OnCreate() override;
  void OnUpdate() override;
  Ref<GameObject> AddRow();
  Task PlaceWhenLaidOut(int position, Action<> callback);
  float RowPitch() const;

  Ref<Transform> m_content;
  Ref<GameObject> m_itemPrefab;
  Ref<ScrollView> m_scrollRect;
  ScrollState m_state = ScrollState::Wait;
  int m_valueCount = 0;
  /// None until the drum is first placed.
  std::optional<int> m_CurrentValue;
  Tween m_snap;
};

}  // namespace tunora
