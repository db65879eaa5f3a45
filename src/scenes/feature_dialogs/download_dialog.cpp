/*
 * Opens a notice whose OK button closes and hides it; cancelling is left to the base dialog.
 */
#include "scenes/feature_dialogs/download_dialog.h"

namespace tunora {

DESCRIBE(DownloadDialog) {}

void DownloadDialog::Open() {
  SetOkCallback(Bind(this, [this] { CloseAndHide(); }));
  HideOnCancel();
  ShowAndOpen();
}

}  // namespace tunora
