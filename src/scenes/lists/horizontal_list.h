#pragma once

#include "engine/animation/tween.h"
#include "scenes/input/drag_move_base_view.h"

namespace tunora {

/// A row of equally wide items that moves by one for each flick. It wraps round, or gives a little at its ends.
class HorizontalList : public DragMoveBaseView {
  COMPONENT(HorizontalList, DragMoveBaseView);

 public:
  /// In pixels.
  static constexpr float FlickDistance = 30;
  static constexpr float OverBoundaryDistance = 100;

  /// The items are the children of m_Contents. The callback gets the item's index at the start of each slide.
  virtual void Setup(std::vector<Ref<GameObject>> contentList, int displayIndex, Action<int> updateSlideCallback,
                     bool isBoundary, bool useDrag);
  /// One item back or on, from that rest position.
  void LeftSlide(float targetGlobalPos) { Step(-1, targetGlobalPos); }
  void RightSlide(float targetGlobalPos) { Step(1, targetGlobalPos); }
  /// Without a sound.
  void PageSlide(int index);
  void DiscontinueDrag() { ListenToDrags(Mode::NOT); }
  void ContinueDrag() { ListenToDrags(Mode::ModeX); }

  float GetGlobalPos(int index) const { return static_cast<float>(-index) * BaseRectWidth(); }
  float GlobalPos() const { return m_globalPos; }
  bool IsSliding() const { return m_Sliding; }
  float BaseRectWidth() const;

 protected:
  void OnUpdate() override { UpdateDragMove(); }

  virtual void UpdatePage(int /*index*/) {}
  /// From 0 at rest to 1 when the row is off by a whole item.
  virtual void UpdateMoveRate(float /*rate*/) {}
  virtual void MoveFinish() {}

  Ref<GameObject> m_Contents;
  /// Gives the items' width.
  Ref<GameObject> m_ContentPrefab;
  std::vector<Ref<GameObject>> m_ContentList;
  int m_CurrentPosIndex = 0;

 private:
  void ListenToDrags(Mode mode);
  void DragMove(float delta);
  void DragEnd(float flick);
  void MoveEnd();
  float PositionAfter(float delta) const;
  void MoveTo(float position);
  void Step(int step, float restPosition);
  void SlideOrder(float position, float seconds);
  void NotifySlide();

  Action<int> m_UpdateSlideCallback;
  Tween m_slide;
  float m_globalPos = 0;
  bool m_Sliding = false;
  bool m_IsBoundary = false;
};

}  // namespace tunora
