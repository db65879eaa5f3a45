/*
 * Runs a pager whose pages sit in holders on one strip and are turned by arrows or flicks. Setup
 * clones the pages, places them and wires up the input; after that, movement goes through MoveTo,
 * which records m_globalPos and has PageRing shift the strip and rearrange the holders. TurnPage
 * changes the index first and then slides to it, while m_isSliding refuses further turns and drags
 * until OnSlideComplete. A drag moves the same position directly, and DragEnd chooses between a
 * turn and a return.
 */
#include "scenes/paging/sliding_page.h"

#include "engine/core/transform.h"
#include "engine/graphics/canvas.h"
#include "engine/input/event_system.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/utils.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/paging/page_dots.h"
#include "scenes/paging/page_ring.h"

namespace tunora {

DESCRIBE(SlidingPageBase) {
  REQUIRED_FIELDS(m_contentsTemplate, m_contentsParent);
  FIELDS(m_arrowsPrefab, m_dontSlideObj, m_dots, SlideThresholdValue, SlideSpeed);
}

void SlidingPageBase::SetLayoutPatternA(const Pages& contents, bool isCanLoop, int startIndex,
                                        Action<int> onChangePageCallback, const Ref<GameObject>& arrowsParent) {
  Setup(contents, true, isCanLoop, startIndex, std::move(onChangePageCallback), arrowsParent);
}

void SlidingPageBase::SetLayoutPatternB(const Pages& contents, bool isCanLoop, int startIndex,
                                        Action<int> onChangePageCallback) {
  Setup(contents, false, isCanLoop, startIndex, std::move(onChangePageCallback));
}

void SlidingPageBase::Setup(const Pages& contents, bool isCreateArrows, bool isCanLoop, int startIndex,
                            Action<int> onChangePageCallback, const Ref<GameObject>& arrowsParent) {
  // A slide still running would go on moving the new pages towards an old target.
  StopMoving();
  m_isCanLoop = isCanLoop;
  // The owner lays out the page that it starts on: neither the callback of the pages before nor the new one hears of
  // it, so a pager set up again starts as a new one does.
  m_pageIndex = startIndex;
  SetupList(contents, isCreateArrows, arrowsParent, startIndex, {}, {}, std::move(onChangePageCallback));
  Show();
}

void SlidingPageBase::SetupList(const Pages& contents, bool isCreateArrows, const Ref<GameObject>& arrowsParent,
                                int startIndex, Action<> onSlideCallback, Action<> onSlideCompleteCallback,
                                Action<int> onChangePageCallback) {
  m_onChangePageCallback = std::move(onChangePageCallback);
  m_onSlideCallback = std::move(onSlideCallback);
  m_onSlideCompleteCallback = std::move(onSlideCompleteCallback);
  // Must come before MoveTo, which needs the holders for the page width and the offset table for
  // their places.
  BuildPages(contents);
  MoveTo(GetGlobalPos(startIndex));

  SetDragMode(Mode::ModeX, Bind(this, &Self::DragMove), Bind(this, &Self::DragEnd), Bind(this, &Self::InertiaMove),
              Bind(this, &Self::MoveEnd), Bind(this, &Self::OnPointerEvent));
  if (isCreateArrows) m_arrows = CreateArrows(arrowsParent);
  if (isCreateArrows && m_arrows) m_arrows->Setup(Bind(this, &Self::RightSlide), Bind(this, &Self::LeftSlide));
  CheckArrows();
  DisableNotCurrentPages(true);
}

void SlidingPageBase::BuildPages(const Pages& contents) {
  for (const Ref<GameObject>& holder : std::exchange(m_PageContents, {})) {
    holder->SetActive(false);
    holder->Destroy();
  }
  m_PageElements.clear();
  m_contentsTemplate->SetActive(false);

  for (const Ref<GameObject>& content : contents) {
    // The holder is what the ring moves and DisableNotCurrentPages switches; the page inside is
    // switched by NotPageIndexHide and PageIndexShow. A page is seen when both are active.
    const Ref<GameObject> holder = m_contentsTemplate->Clone(m_contentsParent);
    holder->SetName(fmt::format("adjuster ({})", m_PageContents.size()));
    const Ref<GameObject> page = content->Clone(holder);
    page->GetTransform().SetLocalScale(1);
    page->GetTransform().SetLocalPosition(Vec3(0));
    page->SetActive(true);
    holder->SetActive(true);
    m_PageContents.push_back(holder);
    m_PageElements.push_back(page);
  }
  m_positionIndexTable = PageRing::OffsetTable(PageLength());
}

void SlidingPageBase::ResetPage() { StartGlobalTask(ResetWhenBuilt()); }

Task SlidingPageBase::ResetWhenBuilt() {
  // A reset may be asked for before the pages exist. Motion is stopped after this wait, since a
  // slide may have begun during it.
  co_await Until{[this] { return !m_PageContents.empty(); }};
  StopMoving();
  SetPageIndex(0);
  DisableNotCurrentPages(false);
  MoveTo(0);
}

// Leaves the strip where it happens to be, so the caller has to place it with MoveTo.
void SlidingPageBase::StopMoving() {
  m_slide.Kill();
  m_isPressing = m_isDragging = m_isSliding = false;
}

// A hidden pager does not hear the finger lift.
void SlidingPageBase::OnDisable() {
  m_isPressing = false;
  // Drops the unfinished drag's distance, so the next movement starts from the current page's
  // rest.
  if (std::exchange(m_isDragging, false)) m_globalPos = GetGlobalPos(m_pageIndex);
}

// What is shown

void SlidingPageBase::Show() { SetActive(true); }

void SlidingPageBase::Hide() {
  HideArrows();
  SetActive(false);
}

void SlidingPageBase::ShowArrows() {
  if (m_arrows) m_arrows->Show();
}

void SlidingPageBase::HideArrows() {
  if (m_arrows) m_arrows->Hide();
}

void SlidingPageBase::NotPageIndexHide() {
  for (int page = 0; page < PageLength(); ++page) m_PageElements[page]->SetActive(page == m_pageIndex);
}

void SlidingPageBase::PageIndexShow() {
  for (const Ref<GameObject>& page : m_PageElements) page->SetActive(true);
}

void SlidingPageBase::DisableNotCurrentPages(bool activeNextBack) {
  const int count = PageLength();
  for (int page = 0; page < count; ++page) {
    // Steps forward around the ring: with five pages and page 4 in view, page 0 gives (0 - 4 + 5)
    // % 5 = 1 and page 3 gives 4, so both are neighbours.
    const int ahead = (page - m_pageIndex + count) % count;
    const bool isNeighbour = ahead == 1 || ahead == count - 1;
    m_PageContents[page]->SetActive(ahead == 0 || (activeNextBack && isNeighbour));
  }
}

void SlidingPageBase::CheckArrows() {
  if (m_dots) m_dots->Show(m_pageIndex, PageLength());
  if (!m_arrows) return;
  m_arrows->SetEnableLeftArrow(!IsBlocked(-1));
  m_arrows->SetEnableRightArrow(!IsBlocked(1));
}

float SlidingPageBase::BaseWidth() const {
  return m_PageContents.empty() ? 0 : m_PageContents.front()->GetTransform().Size().x;
}

void SlidingPageBase::MoveTo(float position) {
  m_globalPos = position;
  const float pull = m_lastEvent.position.x - m_lastEvent.pressPosition.x;
  // A finger moving left pulls in the next page. At an end that can't be passed, the page is drawn
  // at rest although m_globalPos still follows the finger.
  const bool isHeldAtEnd = m_isDragging && pull != 0 && IsBlocked(pull < 0 ? 1 : -1);
  const float shown = isHeldAtEnd ? GetGlobalPos(m_pageIndex) : position;

  Transform& strip = m_contentsParent->GetTransform();
  strip.SetLocalPosition(Vec2(PageRing::StripX(shown, BaseWidth()), strip.LocalPosition().y));
  PageRing::Arrange(m_PageContents, m_positionIndexTable, shown, BaseWidth());
}

// Turning pages

void SlidingPageBase::SetPageIndex(int index) {
  m_pageIndex = index;
  Utils::CallCopy(m_onChangePageCallback, index);
  CheckArrows();
}

bool SlidingPageBase::IsBlocked(int step) const { return !m_isCanLoop && (step > 0 ? IsEnd() : m_pageIndex == 0); }

void SlidingPageBase::TurnPage(int step) {
  if (m_isSliding || m_PageContents.empty() || IsBlocked(step)) return;
  OnPageTurn();
  const int unwrapped = m_pageIndex + step;
  // On a wrap the callback is called twice: from page 4 of five, a step forward reports 5 and then
  // 0. The callback must therefore bear an index of -1 or the page count.
  SetPageIndex(unwrapped);
  if (unwrapped < 0 || unwrapped >= PageLength()) SetPageIndex(unwrapped < 0 ? PageLength() - 1 : 0);
  DisableNotCurrentPages(true);
  // Aims at the unwrapped index, so the step from the last page to the first moves on by one width
  // instead of running back through all the pages.
  SlidePage(GetGlobalPos(unwrapped));
  m_isSliding = true;
  OnUpdateSlide(m_pageIndex);
}

void SlidingPageBase::ReturnSlide() {
  SlidePage(GetGlobalPos(m_pageIndex));
  m_isSliding = true;
}

void SlidingPageBase::SlidePage(float target) {
  Utils::CallCopy(m_onSlideCallback);
  // Two slides at once would both write the position. The new one starts from m_globalPos,
  // wherever a drag or the old slide left it.
  m_slide.Kill();
  m_slide = Tweens::Run(this, m_globalPos, target, SlideSpeed, [this](float position) { MoveTo(position); });
  m_slide.OnComplete(Bind(this, &Self::OnSlideComplete));
}

void SlidingPageBase::OnSlideComplete() {
  // Called while m_isSliding is still set after a turn, so a turn requested from within this
  // callback is refused.
  Utils::CallCopy(m_onSlideCompleteCallback);
  MoveTo(GetGlobalPos(m_pageIndex));  // after a wrap this looks the same
  m_isSliding = false;
}

// Drags

void SlidingPageBase::OnPointerEvent(const PointerEvent& event) {
  m_lastEvent = event;
  // Fixed once the drag begins, so what decides is where the finger went down, not what it passes
  // over later.
  if (!m_isDragging) m_pressedObject = EventSystem::Raycast(event.pressPosition);
}

bool SlidingPageBase::IgnoresDrag() const {
  const auto isPressed = [this](const Ref<GameObject>& object) { return object && m_pressedObject->IsWithin(*object); };
  return m_isSliding || (m_pressedObject && std::ranges::any_of(m_dontSlideObj, isPressed));
}

void SlidingPageBase::DragMove(float delta) {
  if (IgnoresDrag() || PageLength() <= 1) return;
  // The finger takes over from a settling slide that MoveEnd began, which does not set
  // m_isSliding.
  m_slide.Kill();
  m_isDragging = true;
  MoveTo(m_globalPos + delta * DragRate());
}

void SlidingPageBase::DragEnd(float flick) {
  // Cleared even for an ignored drag; otherwise MoveTo would go on holding the page at an end.
  m_isDragging = false;
  if (IgnoresDrag()) return;
  const bool isFlick = std::abs(flick) > SlideThresholdValue;
  if (isFlick) ResetInertia();
  // A negative flick asks for the next page. If the threshold were 10, -25 would turn the page and
  // -6 would slide back, but on the last page without looping both go straight to rest.
  if (flick != 0 && IsBlocked(flick < 0 ? 1 : -1)) return MoveTo(GetGlobalPos(m_pageIndex));
  if (!isFlick) return ReturnSlide();
  flick < 0 ? RightSlide() : LeftSlide();
}

void SlidingPageBase::InertiaMove(float delta) {
  if (!m_isSliding) MoveTo(m_globalPos + delta);
}

void SlidingPageBase::MoveEnd() {
  // When the inertia runs out, the strip settles on the current page, unless a turn is already
  // taking it there.
  if (!m_isSliding) SlidePage(GetGlobalPos(m_pageIndex));
}

DESCRIBE(SlidingPage) {}

void SlidingPage::Show() {
  Super::Show();
  ShowArrows();
}

Ref<Arrows> SlidingPage::CreateArrows(const Ref<GameObject>& parent) {
  // A second setup keeps the arrows of the first. New ones go under the given parent or else the
  // topmost canvas, and are returned hidden for ShowArrows to reveal.
  Ref<tunora::Arrows> arrows = m_arrows;
  if (!arrows && m_arrowsPrefab) {
    const Ref<Canvas> canvas = OrvexUtils::GetTopmostCanvas(GetObject());
    if (parent || canvas) arrows = Clone(m_arrowsPrefab, parent ? parent : canvas->GetObject());
  }
  if (arrows) arrows->Hide();
  return arrows;
}

void SlidingPage::OnDestroy() {
  // The arrows may hang under an object outside this pager, so they would not go with it by
  // themselves.
  if (m_arrows) m_arrows->Owner().Destroy();
}

DESCRIBE(SlidingPagePopup) { REQUIRED_FIELDS(m_Popup); }

void SlidingPagePopup::PopUpOpen(Action<> callback) {
  // The arrows appear when the popup calls back from opening, and before the caller's own callback
  // runs.
  m_Popup->onOpen(Bind(this, [this, callback = std::move(callback)] {
    ShowArrows();
    Utils::Call(callback);
  }));
}

void SlidingPagePopup::PopUpClose(Action<> callback) {
  m_Popup->onClose(Bind(this, [this, callback = std::move(callback)] {
    HideArrows();
    Utils::Call(callback);
  }));
}

Task SlidingPagePopup::AwaitPopUpClose() {
  // If the close request answers false, the task waits here instead of hiding the arrows and
  // letting its caller continue.
  if (!co_await m_Popup->RequestClose()) co_await UntilLedAway{};
  HideArrows();
}

}  // namespace tunora
