/*
 * Fills one dialog anew for each use: setup hides both optional buttons, and then shows the red or
 * the gray one with its text. OK hands the caller's callback an action that closes the dialog, or
 * runs that action itself.
 */
#include "scenes/feature_dialogs/common_title_dialog.h"

namespace tunora {

DESCRIBE(CommonTitleDialog) {
  REQUIRED_FIELDS(m_TitleText, m_ContentText, m_CancelButton, m_RedButton, m_RedButtonText, m_GrayButton,
                  m_GrayButtonText);
  ACTIONS(OnOk);
}

void CommonTitleDialog::Reset() {
  m_CancelButton->SetActive(true);
  m_RedButton->SetActive(false);
  m_GrayButton->SetActive(false);
}

void CommonTitleDialog::Setup(OkButtonType type, const std::string& title, const std::string& content,
                              const std::string& okText, Action<Action<>> okCallback) {
  Reset();
  m_TitleText->SetText(title);
  m_ContentText->SetText(content);
  m_OkCallback = std::move(okCallback);
  // The dialog then keeps only the cancel button, and okText goes unused.
  if (type == OkButtonType::None) return;
  const bool isRed = type == OkButtonType::Red;
  (isRed ? m_RedButton : m_GrayButton)->SetActive(true);
  (isRed ? m_RedButtonText : m_GrayButtonText)->SetText(okText);
}

void CommonTitleDialog::OnOk() {
  PlaySe(SE::COM_OK);
  const Action<> close = Bind(this, [this] { CloseAndHide(); });
  // Calls a copy, so a callback that runs Setup again does not replace itself while running.
  if (const auto callback = m_OkCallback) {
    callback(close);
  } else {
    close();
  }
}

}  // namespace tunora
