#pragma once

#include "scenes/dialog/base_dialog.h"

namespace tunora {

/// Asks whether to skip the rest of a scripted scene. Auto play stops while it is open, and comes back on cancel.
class SkipZizodozevDialog : public BaseDialog {
  COMPONENT(SkipZizodozevDialog, BaseDialog);

 protected:
  void OnStart() override;

 private:
  void OnOk();
  void OnCancel();

  bool m_wasAutoSkipOn = false;
};

}  // namespace tunora
