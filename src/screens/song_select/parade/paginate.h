#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace tunora {

class ParadeMusicDTO;

// The panel missions have dots of their own by the same name.
namespace Parade {

/// One dot of the parade's page row, large while its page is shown, in the look of a locked song until it opens.
class PaginateItem : public Component {
  COMPONENT(PaginateItem, Component);

 public:
  void Setup(bool isUnlock, int index, Action<Ref<PaginateItem>> selectCallback);
  void Select();
  void Unselect();
  /// The dot's tap target.
  void OnSelect();
  int Index() const { return m_Index; }
  /// Both animators go back to the start of their state, so that all dots move in step.
  void RestartAnimations();

 private:
  void Reset();

  Ref<Image> m_UnlockSmall, m_UnlockLarge, m_LockSmall, m_LockLarge;
  Ref<GameObject> m_EffectPrefab;
  Ref<Animator> m_UnlockSmallAnimator, m_UnlockLargeAnimator;
  bool m_IsUnlock = false;
  int m_Index = 0;
  Action<Ref<PaginateItem>> m_SelectCallback;
  Ref<GameObject> m_Effect;
};

/// The row of dots under the parade's songs. A tapped dot raises ChangePage with its index.
class Paginate : public BaseView {
  COMPONENT(Paginate, BaseView);

 public:
  void Setup(const std::vector<Shared<ParadeMusicDTO>>& paradeMusics, int index);
  void SelectIndex(int index);

 private:
  void OnSelect(Ref<PaginateItem> item);

  Ref<PaginateItem> m_PaginageItemPrefab;
  Ref<GameObject> m_ItemParent;
  std::vector<Ref<PaginateItem>> m_PaginateItems;
};

}  // namespace Parade
}  // namespace tunora
