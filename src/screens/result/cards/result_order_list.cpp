/*
 * Lays out one node per deck and turns them by drag or by MoveOrderList. A touch is timed by
 * NoteTouch, followed by DragMove and judged by OnPointerUp as a tap, a turn or a spring back.
 * Both kinds of slide end in MoveOrderList, which moves the parent, then makes the new deck the
 * centre and puts the parent back to 0.
 */
#include "screens/result/cards/result_order_list.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "foundation/utils/utils.h"
#include "screens/result/cards/result_card.h"

namespace tunora {
namespace {

// A touch held for this long is no tap, even if it never moved.
constexpr float TAP_SECONDS = 0.5f;
constexpr float SLIDE_SECONDS = 0.5f;
/// In pixels of drag.
constexpr float SLIDE_DISTANCE = 5;
// Compared with the finger's net travel, not with the decks, which follow at FOLLOW_RATE.
constexpr float TURN_DISTANCE = 100;
constexpr float FOLLOW_RATE = 0.8f;

}  // namespace

DESCRIBE(ResultOrderList) {
  REQUIRED_FIELDS(m_RectCanvas, m_MoveParent, m_OrderNode, m_ArrowButtonGroup, m_DragLayout);
}

void ResultOrderList::SetUp(const Ref<UIIconBuilder>& iconBuilder, const std::vector<ResultDTO::DeckCards>& decks) {
  for (const ResultDTO::DeckCards& deck : decks) {
    const bool isFirst = m_OrderList.empty();
    const Ref<GameObject> node = Clone(m_OrderNode, m_MoveParent->GetObject());
    node->SetActive(true);
    const auto views = node->Find("ResultCardGroup")->GetComponentsInChildren<ResultCard>();
    for (size_t slot = 0; slot < views.size(); ++slot) {
      views[slot]->SetData(deck.at(slot), iconBuilder);
      if (!isFirst) views[slot]->NotAnimeSetting();
    }
    // Kept before the next deck is filled, since rank-ups raised by that deck make the page pause
    // these cards.
    if (isFirst) m_resultCards = views;
    node->SetActive(isFirst);
    m_OrderList.push_back(node);
  }
  m_ArrowButtonGroup->SetActive(IsExistsMultiOrder());
  SetDragMode(
      Mode::ModeX, [this](float delta) { DragMove(delta); }, [this](float) { m_IsTouch = false; }, {}, {},
      [this](const PointerEvent&) { NoteTouch(); });
}

void ResultOrderList::NoteTouch() {
  if (std::exchange(m_IsTouch, true)) return;
  m_touchStart = Time::Game();
  m_MovingDistance = 0;
}

void ResultOrderList::SetCallback(Action<> tap, Action<> beginDrag, Action<> endSlide) {
  m_TapCallback = std::move(tap);
  m_BeginDragCallback = std::move(beginDrag);
  m_EndSlideCallback = std::move(endSlide);
}

size_t ResultOrderList::IndexAt(Direction direction) const {
  const auto count = std::ssize(m_OrderList);
  // The added count keeps the remainder from going negative: with 3 decks, Previous from 0 gives
  // (0 + 3 - 1) % 3 = 2. At least one deck is needed.
  return (static_cast<int>(m_CenterIndex) + count + static_cast<int>(direction)) % count;
}

void ResultOrderList::ShowBeside(Direction direction) {
  const size_t beside = IndexAt(direction);
  for (size_t i = 0; i < m_OrderList.size(); ++i) {
    m_OrderList[i]->SetActive(i == m_CenterIndex || i == beside);
    // With two decks Next and Previous are the same node, so its side has to be set anew on each
    // call. Stay leaves the centre alone visible.
    const float x = i == m_CenterIndex ? 0 : PageWidth() * static_cast<float>(direction);
    m_OrderList[i]->GetTransform().SetAnchoredPosition({x, 0});
  }
}

void ResultOrderList::DragMove(float delta) {
  m_MovingDistance += delta;
  if (m_CanSlide) {
    const float x = m_MoveParent->AnchoredPosition().x + delta * FOLLOW_RATE;
    m_MoveParent->SetAnchoredPosition({x, 0});
    ShowBeside(x < 0 ? Direction::Next : Direction::Previous);
  } else if (std::abs(m_MovingDistance) > SLIDE_DISTANCE) {
    // The event that crosses the threshold moves nothing yet; it only tells the page to stop
    // taking taps.
    m_CanSlide = true;
    Utils::Call(m_BeginDragCallback);
  }
}

void ResultOrderList::OnPointerUp(const PointerEvent&) {
  m_IsTouch = false;
  // Ten events of -15 travel -150: the first starts the slide and the other nine move the parent
  // to -108, so the list turns to Next. A long touch without a slide falls through to Stay.
  if (!std::exchange(m_CanSlide, false) && Time::Game() - m_touchStart < TAP_SECONDS) {
    Utils::Call(m_TapCallback);
  } else if (std::abs(m_MovingDistance) <= TURN_DISTANCE) {
    StartTask(MoveOrderList(Direction::Stay));
  } else {
    StartTask(MoveOrderList(m_MoveParent->AnchoredPosition().x < 0 ? Direction::Next : Direction::Previous));
  }
}

Task ResultOrderList::MoveOrderList(Direction direction) {
  // Remembered because the arrows can turn the decks before EnableDrag was called, and a slide
  // must not switch dragging on early.
  const bool couldDrag = m_DragLayout->RaycastTarget();
  m_DragLayout->SetRaycastTarget(false);
  // Skipped for Stay, so that the neighbour a drag has uncovered stays visible while it springs
  // back.
  if (direction != Direction::Stay) ShowBeside(direction);
  co_await Tweens::MoveX(*m_MoveParent, -PageWidth() * static_cast<float>(direction), SLIDE_SECONDS);
  m_CenterIndex = IndexAt(direction);
  // Index, parent and nodes change together without a suspension, so the new centre stays where
  // the slide left it.
  m_MoveParent->SetAnchoredPosition({0, 0});
  ShowBeside(Direction::Stay);
  if (couldDrag) EnableDrag();
  Utils::Call(m_EndSlideCallback);
}

}  // namespace tunora
