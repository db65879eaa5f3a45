/*
 * Moves a row of items with one number, m_globalPos: 0 shows the first item, and each item further
 * on is one width less. Setup, drags and slides all end in MoveTo, which shifts the strip and
 * arranges the items round it. A drag step passes through PositionAfter, which damps it beyond a
 * boundary. A flick becomes a Step and so a slide, while a weaker drag coasts until MoveEnd
 * settles it. While m_Sliding is set, the slide owns the position and drag input is dropped.
 */
#include "scenes/lists/horizontal_list.h"

#include "engine/core/transform.h"
#include "foundation/utils/utils.h"
#include "scenes/paging/page_ring.h"

namespace tunora {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.2f;

/// The share of the finger's way that the row still follows, that far beyond its end.
float Give(float overshoot) { return 1 - std::min(overshoot / HorizontalList::OverBoundaryDistance, 1.f); }

}  // namespace

DESCRIBE(HorizontalList) { REQUIRED_FIELDS(m_Contents, m_ContentPrefab); }

void HorizontalList::Setup(std::vector<Ref<GameObject>> contentList, int displayIndex, Action<int> updateSlideCallback,
                           bool isBoundary, bool useDrag) {
  // Stopped before the items change, so that the old slide can't move the new ones.
  m_slide.Kill();
  m_Sliding = false;
  m_ContentList = std::move(contentList);
  m_CurrentPosIndex = displayIndex;
  m_UpdateSlideCallback = std::move(updateSlideCallback);
  m_IsBoundary = isBoundary;
  MoveTo(GetGlobalPos(displayIndex));
  if (useDrag) ContinueDrag();
}

float HorizontalList::BaseRectWidth() const { return m_ContentPrefab->GetTransform().Size().x; }

void HorizontalList::ListenToDrags(Mode mode) {
  SetDragMode(mode, Bind(this, &Self::DragMove), Bind(this, &Self::DragEnd), Bind(this, &Self::DragMove),
              Bind(this, &Self::MoveEnd));
}

void HorizontalList::MoveTo(float position) {
  m_globalPos = position;
  Transform& strip = m_Contents->GetTransform();
  strip.SetLocalPosition(Vec2(PageRing::StripX(position, BaseRectWidth()), strip.LocalPosition().y));

  // Of two items, the other is always on the side that is being uncovered.
  const int count = static_cast<int>(m_ContentList.size());
  const std::vector<int> table = count > 2 ? PageRing::OffsetTable(count) : std::vector{0, position >= 0 ? -1 : 1};
  PageRing::Arrange(m_ContentList, table, position, BaseRectWidth());
}

float HorizontalList::PositionAfter(float delta) const {
  const float free = m_globalPos + delta;
  if (!m_IsBoundary) return free;
  // Past the first item, 40 pixels out, a step of 10 counts for 6 and leads to 46; the row stops
  // at 100.
  if (m_CurrentPosIndex == 0 && free > 0)
    return std::min(m_globalPos + Give(m_globalPos) * delta, OverBoundaryDistance);

  const int last = static_cast<int>(m_ContentList.size()) - 1;
  const float end = GetGlobalPos(last);
  if (m_CurrentPosIndex != last || delta >= 0 || free >= end) return free;
  // The same at the far end: with four items of 300 the end is -900, and at -950 a step of -20
  // leads to -960.
  return std::max(m_globalPos + Give(std::abs(m_globalPos) - std::abs(end)) * delta, end - OverBoundaryDistance);
}

void HorizontalList::DragMove(float delta) {
  if (m_Sliding) return;
  MoveTo(PositionAfter(delta));
  // With items 300 wide, a row 75 pixels off its current item reports 0.25.
  UpdateMoveRate(std::min(std::abs(m_globalPos - GetGlobalPos(m_CurrentPosIndex)) / BaseRectWidth(), 1.f));
}

void HorizontalList::DragEnd(float flick) {
  if (m_Sliding || std::abs(flick) <= FlickDistance) return;
  // Coasting ends without its move-end callback, so MoveEnd doesn't settle a row that is about to
  // slide.
  ResetInertia();
  Step(flick < 0 ? 1 : -1, GetGlobalPos(m_CurrentPosIndex));
}

void HorizontalList::MoveEnd() {
  if (!m_Sliding) SlideOrder(GetGlobalPos(m_CurrentPosIndex), SETTLE_SECONDS);
}

void HorizontalList::Step(int step, float restPosition) {
  const int count = m_Contents->ChildCount();
  if (count == 0) return;
  const int next = m_CurrentPosIndex + step;
  if (m_IsBoundary && (next < 0 || next >= count)) {
    // At a boundary the index stays on the end item and the row slides back to rest, without a
    // sound. The callback is still told.
    m_CurrentPosIndex = std::clamp(next, 0, count - 1);
    SlideOrder(restPosition, SLIDE_SECONDS);
  } else {
    m_CurrentPosIndex = (next + count) % count;
    // The target may lie beyond the list, so that a wrap goes on in the same direction: with five
    // items of 300, a step on from index 4 slides from -1200 to -1500 and shows index 0.
    SlideOrder(restPosition + GetGlobalPos(step), SLIDE_SECONDS);
    PlaySe(SE::COM_SLIDE);
  }
  NotifySlide();
}

void HorizontalList::PageSlide(int index) {
  // The index is neither wrapped nor clamped, and the row takes the direct way past the items
  // between.
  m_CurrentPosIndex = index;
  SlideOrder(GetGlobalPos(index), SLIDE_SECONDS);
  NotifySlide();
}

void HorizontalList::NotifySlide() {
  Utils::CallCopy(m_UpdateSlideCallback, m_CurrentPosIndex);
  UpdatePage(m_CurrentPosIndex);
}

void HorizontalList::SlideOrder(float position, float seconds) {
  m_Sliding = true;
  m_slide.Kill();
  m_slide = Tweens::Run(this, m_globalPos, position, seconds, [this](float value) { MoveTo(value); });
  m_slide.OnComplete(Bind(this, [this] {
    // Brings m_globalPos back into the list's own range, from -1500 to 0 in a wrap of five items
    // of 300, so that later drags measure from the right rest position.
    MoveTo(GetGlobalPos(m_CurrentPosIndex));  // after a wrap this looks the same
    UpdateMoveRate(0);
    MoveFinish();
    // Cleared last, so IsSliding is still true inside MoveFinish.
    m_Sliding = false;
  }));
}

}  // namespace tunora
