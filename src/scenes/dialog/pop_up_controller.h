#pragma once

#include "scenes/dialog/base_dialog.h"

namespace tunora {

class ScrollRect2Button;

/// The base of the room's pop-ups: it knows whether it is open, and holds its list still while it animates.
class PopUpController : public BaseDialog {
  COMPONENT(PopUpController, BaseDialog);

 public:
  void Open(Action<> finish = {}, bool resetScroll = true);
  /// The opening, for a task to await; it fails when the pop-up is put away while it opens.
  tunora::Answer<> RequestOpen(bool resetScroll = true);
  void Close(Action<> finish = {}, bool resetScroll = true);
  /// The same, for a task to await: it ends once the pop-up has closed, and a closing that another opening or closing
  /// takes the place of goes no further.
  Task CloseAndWait(bool resetScroll = true);
  /// Open or opening.
  bool IsActive() const { return m_IsActive; }

 protected:
  Ref<ScrollRect2Button> m_ScrollRect2ButtonInPopup;

 private:
  bool m_IsActive = false;
};

}  // namespace tunora
