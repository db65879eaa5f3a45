#pragma once

#include "engine/graphics/image.h"
#include "records/play/result_dto.h"
#include "scenes/input/drag_move_base_view.h"

namespace tunora {

class ResultCard;
class UIIconBuilder;

/// The decks of a play. A series has several, which are turned like a carousel; only the first one counts up.
class ResultOrderList : public DragMoveBaseView, public IPointerUpHandler {
  COMPONENT(ResultOrderList, DragMoveBaseView);

 public:
  /// In decks, from the one in the centre.
  enum class Direction { Previous = -1, Stay, Next };

  void SetUp(const Ref<UIIconBuilder>& iconBuilder, const std::vector<ResultDTO::DeckCards>& decks);
  /// Bind the callbacks.
  void SetCallback(Action<> tap, Action<> beginDrag, Action<> endSlide);
  bool IsExistsMultiOrder() const { return m_OrderList.size() > 1; }
  /// The views of the first deck.
  const std::vector<Ref<ResultCard>>& ResultCards() const { return m_resultCards; }
  void EnableDrag() { m_DragLayout->SetRaycastTarget(true); }
  /// Ends with the end-slide callback.
  Task MoveOrderList(Direction direction);

  void OnPointerUp(const PointerEvent& event) override;

 private:
  float PageWidth() const { return m_RectCanvas->Size().x; }
  size_t IndexAt(Direction direction) const;
  /// Shows the deck in the centre and the one on that side, and hides the rest.
  void ShowBeside(Direction direction);
  /// Called for every event of a touch.
  void NoteTouch();
  void DragMove(float delta);

  Ref<Transform> m_RectCanvas, m_MoveParent;
  Ref<GameObject> m_OrderNode, m_ArrowButtonGroup;
  Ref<Image> m_DragLayout;

  std::vector<Ref<GameObject>> m_OrderList;
  std::vector<Ref<ResultCard>> m_resultCards;
  size_t m_CenterIndex = 0;
  float m_MovingDistance = 0;
  bool m_IsTouch = false;
  bool m_CanSlide = false;
  double m_touchStart = 0;
  Action<> m_TapCallback, m_BeginDragCallback, m_EndSlideCallback;
};

}  // namespace tunora
