#pragma once

#include "scenes/input/drag_move_base_view.h"

namespace tunora {

class HomeBanner;
class HomeDTO;

/// The endless ring of banners. It turns by itself every few seconds, and by drags and flicks.
class HomeBannerControl : public DragMoveBaseView {
  COMPONENT(HomeBannerControl, DragMoveBaseView);

 public:
  void SetData(const HomeDTO& home);
  void ResetAutoScroll();
  void DisableAutoScroll() { m_isAutoScrollEnabled = false; }
  void ClearLockCorrection() { m_lockCorrectionValue = 0; }

  float GlobalPos() const { return m_globalPos; }
  /// The position at which that banner is the current one.
  float GetGlobalPos(int index) const { return static_cast<float>(-index) * m_BannerSizePos; }

 private:
  void OnUpdate() override;
  int Count() const { return static_cast<int>(m_contentList.size()); }
  void SetGlobalPos(float position);
  void UpdateContents();
  void MarkCurrentDot();

  void LeftSlide(float flick) { Turn(1, flick); }
  void RightSlide(float flick) { Turn(-1, flick); }
  void Turn(int direction, float flick);
  void SlideOrder(float target, float duration);

  void DragMove(float distance);
  void DragEnd(float flick);
  void MoveEnd();

  Ref<GameObject> m_Content;
  Ref<HomeBanner> m_Banner;
  float m_BannerSizePos = 0;
  Ref<GameObject> m_PageDotContent;
  Ref<GameObject> m_PageDot;
  Ref<GameObject> m_PageDotON;

  std::vector<Ref<HomeBanner>> m_contentList;
  std::vector<Ref<GameObject>> m_DotList;
  int m_currentOrderID = 0;
  float m_globalPos = 0;
  bool m_sliding = false;
  bool m_isAutoScrollEnabled = false;
  /// Seconds since the last slide ended.
  float pastTime = 0;
  /// The part of the present drag that came during a slide, and so moved nothing.
  float m_lockCorrectionValue = 0;
};

}  // namespace tunora
