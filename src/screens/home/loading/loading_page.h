#pragma once

#include "scenes/input/drag_move_base_view.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Sprite;
}

namespace tunora {

class Arrows;
class LoadingGroup;

/// The loading scene's view events.
namespace LoadingEvent {
/// With the index of the character page now in view.
inline constexpr ViewEvent<int> PlayVoice{"PlayVoice"};
}  // namespace LoadingEvent

/// Tells the loading scene which character has come into view.
class LoadingManager : public UIBasePage {
  COMPONENT(LoadingManager, UIBasePage);

 public:
  void OnChangePage(int index) { DispatchViewEvent(LoadingEvent::PlayVoice, index); }
};

/// The ring of character pages that passes the time of a download, and that download's progress.
class LoadingPage : public DragMoveBaseView {
  COMPONENT(LoadingPage, DragMoveBaseView);

 public:
  /// The callback gets the page's index whenever a change of page starts. Bind it.
  void Setup(const std::vector<Shared<Sprite>>& charaTextures, Action<int> pageChangedCallback,
             const Ref<GameObject>& arrowsParent);
  /// A negative progress means that nothing is being downloaded.
  void SetDownloadProgressFunc(std::function<float()> func) { m_downloadProgressFunc = std::move(func); }

  void RightSlide() { Step(1); }
  void LeftSlide() { Step(-1); }
  void ReturnSlide() { SlidePage(GetGlobalPos(m_pageIndex)); }
  void ResetTimer() { m_autoSlideTimer = AUTO_SLIDE_SPAN; }

  /// The page that is shown, or being slid to.
  int PageIndex() const { return m_pageIndex; }
  float GlobalPos() const { return m_globalPos; }
  float GetGlobalPos(int index) const { return static_cast<float>(-index) * PageWidth(); }

 private:
  static constexpr float AUTO_SLIDE_SPAN = 15;  // seconds

  void OnUpdate() override;
  void OnDestroy() override;

  void SetupList(const std::vector<Shared<Sprite>>& charaTextures);
  float PageWidth() const;
  void MoveTo(float position);
  void Step(int step);
  void SlidePage(float position);
  void OnDragMove(float delta);
  void OnDragEnd(float flick);
  void UpdateAutoSlide();
  void UpdateProgress();

  Ref<GameObject> m_pageContentPrefab;
  Ref<GameObject> m_contentsParent;
  Ref<LoadingGroup> m_loadingGroup;
  Ref<Arrows> m_arrowsPrefab;
  Ref<Arrows> m_arrows;
  bool m_isSliding = false;
  bool m_isDragging = false;
  bool m_isInitialized = false;
  /// The first page's voice is still due.
  bool m_isOpeningVoice = false;
  float m_autoSlideTimer = 0;
  std::vector<int> m_positionIndexTable;
  std::vector<Ref<GameObject>> m_pageContents;
  Action<int> m_pageChangedCallback;
  float m_globalPos = 0;
  int m_pageIndex = 0;
  std::function<float()> m_downloadProgressFunc;
};

}  // namespace tunora
