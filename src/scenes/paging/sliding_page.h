#pragma once

#include "engine/animation/tween.h"
#include "scenes/input/drag_move_base_view.h"
#include "scenes/paging/arrows.h"

namespace tunora {

class PageDots;
class PopUp;

/// What the two pagers share: a row of equally wide pages that is moved by drags, flicks and arrows.
class SlidingPageBase : public DragMoveBaseView {
  COMPONENT(SlidingPageBase, DragMoveBaseView);

 public:
  using Pages = std::vector<Ref<GameObject>>;

  /// The pages are copies of `contents`: fill in PageElements afterwards. The callback hears each later change of
  /// page, and only it: the page that the pager starts on is the caller's to lay out, however often the pager has been
  /// set up before. A wrap reports -1 or the page count to the callback, before the page that it leads to. Bind the
  /// callbacks.
  void SetLayoutPatternA(const Pages& contents, bool isCanLoop, int startIndex, Action<int> onChangePageCallback,
                         const Ref<GameObject>& arrowsParent = nullptr);
  /// The same without arrows.
  void SetLayoutPatternB(const Pages& contents, bool isCanLoop, int startIndex, Action<int> onChangePageCallback);
  void Setup(const Pages& contents, bool isCreateArrows, bool isCanLoop, int startIndex,
             Action<int> onChangePageCallback, const Ref<GameObject>& arrowsParent = nullptr);
  void SetupList(const Pages& contents, bool isCreateArrows, const Ref<GameObject>& arrowsParent, int startIndex,
                 Action<> onSlideCallback, Action<> onSlideCompleteCallback, Action<int> onChangePageCallback);
  /// Back to the first page, once there are pages.
  void ResetPage();

  virtual void Show();
  void Hide();
  void ShowArrows();
  void HideArrows();
  /// For the time of an open or close animation, only the current page is shown.
  void NotPageIndexHide();
  void PageIndexShow();

  /// To the previous page, and to the next.
  virtual void LeftSlide() { TurnPage(-1); }
  virtual void RightSlide() { TurnPage(1); }
  void ReturnSlide();
  virtual void OnMouseButtonDown() { m_isPressing = true; }
  virtual void OnMouseButtonUp() { m_isPressing = false; }

  int PageIndex() const { return m_pageIndex; }
  int PageLength() const { return static_cast<int>(m_PageContents.size()); }
  bool IsEnd() const { return m_pageIndex == PageLength() - 1; }
  /// The holders, and the page within each.
  const Pages& PageContents() const { return m_PageContents; }
  const Pages& PageElements() const { return m_PageElements; }
  Ref<GameObject> GetContentsTemplate() const { return m_contentsTemplate; }
  Ref<tunora::Arrows> Arrows() const { return m_arrows; }

  bool IsCanLoop() const { return m_isCanLoop; }
  void SetIsCanLoop(bool isCanLoop) { m_isCanLoop = isCanLoop; }
  bool IsPressing() const { return m_isPressing; }
  bool IsSliding() const { return m_isSliding; }
  bool IsDragging() const { return m_isDragging; }
  float BaseWidth() const;
  float GlobalPos() const { return m_globalPos; }
  float GetGlobalPos(int index) const { return static_cast<float>(-index) * BaseWidth(); }

 protected:
  void OnDisable() override;

  virtual void SlidePage(float target);
  virtual void OnUpdateSlide(int /*pageIndex*/) {}
  virtual void OnSlideComplete();
  void SetPageIndex(int index);

  // What the two pagers do differently.
  virtual Ref<tunora::Arrows> CreateArrows(const Ref<GameObject>& parent) = 0;
  /// The share of the finger's way that the pages follow.
  virtual float DragRate() const = 0;
  virtual void OnPageTurn() {}

  Ref<tunora::Arrows> m_arrowsPrefab;
  Ref<tunora::Arrows> m_arrows;
  Action<int> m_onChangePageCallback;

 private:
  void BuildPages(const Pages& contents);
  Task ResetWhenBuilt();
  void StopMoving();
  void TurnPage(int step);
  bool IsBlocked(int step) const;
  void MoveTo(float position);
  void DisableNotCurrentPages(bool activeNextBack);
  void CheckArrows();

  void OnPointerEvent(const PointerEvent& event);
  bool IgnoresDrag() const;
  void DragMove(float delta);
  void DragEnd(float flick);
  void InertiaMove(float delta);
  void MoveEnd();

  Ref<GameObject> m_contentsTemplate;
  Ref<GameObject> m_contentsParent;
  /// A press on one of these does not move the pages.
  Pages m_dontSlideObj;
  Ref<PageDots> m_dots;
  float SlideThresholdValue = 30;
  /// In seconds.
  float SlideSpeed = 0.5f;

  Action<> m_onSlideCallback;
  Action<> m_onSlideCompleteCallback;
  Pages m_PageContents;
  Pages m_PageElements;
  std::vector<int> m_positionIndexTable;
  PointerEvent m_lastEvent;
  Ref<GameObject> m_pressedObject;
  Tween m_slide;
  float m_globalPos = 0;
  int m_pageIndex = 0;
  bool m_isCanLoop = false;
  bool m_isPressing = false;
  bool m_isSliding = false;
  bool m_isDragging = false;
};

/// The pager of a screen: kit/pager. Its arrows are a copy, under the given parent or the top-most canvas. It makes
/// no sound.
class SlidingPage : public SlidingPageBase {
  COMPONENT(SlidingPage, SlidingPageBase);

 public:
  void Show() override;

 protected:
  void OnDestroy() override;

 private:
  Ref<tunora::Arrows> CreateArrows(const Ref<GameObject>& parent) final;
  float DragRate() const final { return 0.4f; }
};

/// The pager within a pop-up. `m_arrowsPrefab` is its arrows themselves, which appear when the pop-up has opened.
class SlidingPagePopup : public SlidingPageBase {
  COMPONENT(SlidingPagePopup, SlidingPageBase);

 public:
  void PopUpOpen(Action<> callback = {});
  void PopUpClose(Action<> callback = {});
  /// The same, for a task to await: it ends once the pop-up has closed, and goes no further when another opening or
  /// closing takes the place of this one.
  Task AwaitPopUpClose();

 protected:
  void OnCreate() override { m_arrows = m_arrowsPrefab; }

 private:
  Ref<tunora::Arrows> CreateArrows(const Ref<GameObject>&) final { return m_arrowsPrefab; }
  float DragRate() const final { return 1; }
  void OnPageTurn() final { PlaySe(SE::COM_SLIDE); }

  Ref<PopUp> m_Popup;
};

}  // namespace tunora
