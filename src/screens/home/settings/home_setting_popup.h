#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class ScrollView;
}

namespace tunora {

class PopUp;

/// What the pop-ups of the home settings share. Each is inactive while it is closed.
class HomeSettingPopup : public UIBasePage {
  COMPONENT(HomeSettingPopup, UIBasePage);

 public:
  void Open();

 protected:
  /// Bind the callback.
  void CloseThen(Action<> onClosed = {});
  /// Shows the mark over the item. With no item it is put away, safe from the list's rebuilding.
  void PutMark(const Ref<GameObject>& mark, const Ref<GameObject>& item);
  /// Brings a child of the list's content to the middle of the view; with none, goes to the top.
  static void ScrollTo(ScrollView& list, const Ref<GameObject>& item);

 private:
  Ref<PopUp> m_PopUp;
};

}  // namespace tunora
