#pragma once

#include <functional>

#include "engine/core/object.h"

namespace tunora {

class CampGiftContent;
class ItemDTO;
class ItemMasterDTO;
class UIIconBuilder;

/// What the gift menu hands its pages: its page switch, and the operations by which one page fills another.
struct CampGiftPages {
  /// The main menu's gift page, by CampGiftMenu::Page; below 0 the menu closes.
  Action<int> changePage;
  Action<> closePage;
  /// The list's give button: the count is set to that row's gift.
  Action<Ref<CampGiftContent>, Shared<ItemDTO>> choose;
  /// The list's info button: the info is filled, then `shown` runs.
  Action<Shared<ItemMasterDTO>, Action<>> showInfo;
  std::function<bool()> isTutorial;
  Ref<UIIconBuilder> icons;

  void ChangePage(int page) const {
    if (changePage) changePage(page);
  }
  void ClosePage() const {
    if (closePage) closePage();
  }
  bool IsTutorial() const { return isTutorial && isTutorial(); }
};

}  // namespace tunora
