#pragma once

#include "scenes/paging/sliding_page.h"

namespace tunora {

class TipsMasterDTO;
class UserProxy;

/// The tips over a long loading view: a few, drawn by weight, that turn by themselves.
class TipsList : public SlidingPage {
  COMPONENT(TipsList, SlidingPage);

 public:
  using Masters = std::vector<Shared<TipsMasterDTO>>;

  /// In seconds.
  static constexpr float AUTO_SLIDE_SPAN = 2.5f;

  void SetTipsMasters(Masters masters) { m_TipsMasters = std::move(masters); }
  bool IsNullTipsMasters() const { return m_TipsMasters.empty(); }
  /// Both do nothing while the tips are showing, and without any.
  void SetUp(UserProxy& userProxy, int maxPage, bool isCanLoop, Action<int> onChangePage = {});
  void SetUp(int userRank, int maxPage, bool isCanLoop, Action<int> onChangePage = {});
  float AutoSlideTimer() const { return m_autoSlideTimer; }
  void ResetTimer() { m_autoSlideTimer = AUTO_SLIDE_SPAN; }

  void OnMouseButtonUp() override;

 private:
  void OnUpdate() override;
  void OnSlideComplete() override;
  Masters Draw(int userRank, int count) const;
  void ShowPictures(const Masters& tips);

  Ref<GameObject> m_ContentsPrefab;
  Ref<GameObject> m_arrowsParent;
  bool m_isInitialized = false;
  float m_autoSlideTimer = AUTO_SLIDE_SPAN;
  Masters m_TipsMasters;
};

}  // namespace tunora
