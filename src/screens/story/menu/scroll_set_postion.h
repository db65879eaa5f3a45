#pragma once

#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

/// Puts a vertical story list at its top, and then brings a given row into view.
class ScrollSetPostion : public UIBasePage {
  COMPONENT(ScrollSetPostion, UIBasePage);

 public:
  /// With none the list stays at its top.
  void SetPos(const Ref<Transform>& row);
  void SetCenterItem(const Ref<Transform>& row);

 private:
  void SetPosition(float position);

  Ref<ScrollView> m_ScrollRect;
  Ref<Scrollbar> m_ScrollBar;
  Ref<GameObject> m_Content;
  Ref<LayoutGroup> m_LayoutGroup;
};

}  // namespace tunora
