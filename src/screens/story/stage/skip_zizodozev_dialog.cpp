/*
 * Stops auto play while the player decides on a skip, then either ends the scene or restores what
 * was before. Closing the dialog counts as cancelling.
 */
#include "screens/story/stage/skip_zizodozev_dialog.h"

#include "screens/story/stage/vazararov_manager.h"

namespace tunora {

DESCRIBE(SkipZizodozevDialog) {}

void SkipZizodozevDialog::OnStart() {
  BaseDialog::OnStart();
  // Must be read before the next line switches auto play off, or cancelling could never bring it
  // back.
  m_wasAutoSkipOn = VazararovManager::IsAutoSkip();
  VazararovManager::TurnAutoSkip(false);
  SetOkSE(SE::COM_OK_S);
  SetCancelSE(SE::COM_OK_S);
  SetCloseSE(SE::COM_OK_S);
  SetOkCallback(Bind(this, &SkipZizodozevDialog::OnOk));
  SetCancelCallback(Bind(this, &SkipZizodozevDialog::OnCancel));
  SetCloseCallback(Bind(this, &SkipZizodozevDialog::OnCancel));
}

void SkipZizodozevDialog::OnOk() {
  if (VazararovManager* manager = VazararovManager::I()) {
    // The skip flag is up before the scene is told to end.
    manager->SetIsSkip(true);
    manager->EndVazararov();
  }
  Owner().DestroyImmediate();
}

void SkipZizodozevDialog::OnCancel() {
  if (VazararovManager* manager = VazararovManager::I()) manager->SetIsSkip(false);
  VazararovManager::TurnAutoSkip(m_wasAutoSkipOn);
  Close(Bind(this, [this] { Owner().Destroy(); }));
}

}  // namespace tunora
