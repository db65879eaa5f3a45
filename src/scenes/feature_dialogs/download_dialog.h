#pragma once

#include "scenes/dialog/base_dialog.h"

namespace tunora {

/// Tells that a song has yet to be downloaded. Either button only closes it.
class DownloadDialog : public BaseDialog {
  COMPONENT(DownloadDialog, BaseDialog);

 public:
  /// Also activates it.
  void Open();
};

}  // namespace tunora
