/*
 * Runs the dialogs for editing the name or comment and for confirming a profile card. In the text
 * dialogs, Open stores the present text and locks OK; the keyboard's result then passes through
 * Clean and CanDecide, which settle what is shown and whether OK unlocks. OK sends the text as an
 * event and leaves closing to the listener. The card dialog instead closes itself and then runs
 * the callback it was given.
 */
#include "screens/player/profile/change_user_info_dialog.h"

#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "records/card/card_master_dto.h"
#include "scenes/input/common_keyboard.h"

namespace tunora {

DESCRIBE(ChangeUserInfoDialogBase) {
  FIELDS(m_TitleWord, m_DescriptionWord, m_DecideWord, m_CancelWord, m_TitleText, m_DescriptionText, m_DecideText,
         m_CancelText);
  REQUIRED_FIELDS(m_EditText, m_OKButton, m_DisableCover);
  ACTIONS(OnClickShowKeyboard);
}

DESCRIBE(ChangeUserNameDialog) {}
DESCRIBE(ChangeCommentDialog) {}

DESCRIBE(ConfirmCardDialog) {
  FIELDS(m_TitleWord, m_DecideWord, m_CancelWord, m_TitleText, m_DecideText, m_CancelText);
  REQUIRED_FIELDS(m_CardImage);
}

void ChangeUserInfoDialogBase::OnStart() {
  Super::OnStart();
  // The labels are optional fields, unlike the edit text and the OK button, so each is checked
  // before use.
  if (m_TitleText) m_TitleText->SetText(m_TitleWord);
  if (m_DescriptionText) m_DescriptionText->SetText(m_DescriptionWord);
  if (m_DecideText) m_DecideText->SetText(m_DecideWord);
  if (m_CancelText) m_CancelText->SetText(m_CancelWord);
  // OnDecide is virtual, so binding the base's method still reaches the derived dialog's version.
  SetOkCallback(Bind(this, &ChangeUserInfoDialogBase::OnDecide));
  SetCancelCallback(CloseAction());
}

Action<> ChangeUserInfoDialogBase::CloseAction() {
  return Bind(this, [this] { CloseAndHide(); });
}

// Fetches the keyboard as well, so OnClickShowKeyboard depends on an earlier Open. m_OpenedStr
// keeps the starting text for the name dialog's comparison, while the other two follow the input.
void ChangeUserInfoDialogBase::Open(const std::string& currentText) {
  SetActive(true);
  m_Keyboard = GetComponent<CommonKeyboard>();
  EnableOk(false);
  m_OpenedStr = currentText;
  m_CurrentStr = currentText;
  m_UpdateStr = currentText;
  m_EditText->SetText(m_CurrentStr);
  Super::Open();
}

void ChangeUserInfoDialogBase::OnClickShowKeyboard() {
  PlaySe(SE::COM_OK_S);
  m_Keyboard->OpenSimpleKeyboard(InputContent::Any, m_CurrentStr, "", RestrictionLength(), LineCount(),
                                 Bind(this, &ChangeUserInfoDialogBase::OnEntered), {});
}

// Cleaning comes before the check, so a comment made of line breaks alone counts as empty. An
// empty entry locks OK and leaves the shown text as it was. Opened with "Ann", entering "Bob"
// shows it and unlocks OK; entering "Ann" keeps OK locked in the name dialog but unlocks it in the
// comment dialog.
void ChangeUserInfoDialogBase::OnEntered(std::string text) {
  text = Clean(std::move(text));
  EnableOk(CanDecide(text));
  if (text.empty()) {
    m_UpdateStr = m_CurrentStr;
  } else {
    m_CurrentStr = m_UpdateStr = text;
  }
  m_EditText->SetText(m_CurrentStr);
}

void ChangeUserInfoDialogBase::EnableOk(bool isEnabled) {
  m_OKButton->SetInteractable(isEnabled);
  if (m_DisableCover) m_DisableCover->SetActive(!isEnabled);
}

// The plain version just closes; the name and comment dialogs override it and stay open.
void ChangeUserInfoDialogBase::OnDecide() { CloseAndHide(); }

void ChangeUserNameDialog::OnDecide() { DispatchViewEvent(EVENT_CHANGEUSERNAMEDIALOG_UPDATE, CurrentStr()); }

void ChangeCommentDialog::OnDecide() { DispatchViewEvent(EVENT_CHANGECOMMENTDIALOG_UPDATE, CurrentStr()); }

// Lines are joined with nothing between them: "ab\ncd" becomes "abcd". In UTF-8 neither byte
// occurs inside a longer character, so going byte by byte splits none.
std::string ChangeCommentDialog::Clean(std::string text) const {
  std::erase_if(text, [](char letter) { return letter == '\r' || letter == '\n'; });
  return text;
}

void ConfirmCardDialog::OnStart() {
  Super::OnStart();
  if (m_TitleText) m_TitleText->SetText(m_TitleWord);
  if (m_DecideText) m_DecideText->SetText(m_DecideWord);
  if (m_CancelText) m_CancelText->SetText(m_CancelWord);
  SetOkCallback(Bind(this, &ConfirmCardDialog::OnDecide));
  HideOnCancel();
}

void ConfirmCardDialog::Open(const Shared<CardMasterDTO>& card, bool isAwake, Action<> decideCallback) {
  m_DecideCallback = std::move(decideCallback);
  // The dialog can be opened again, so the guard in OnDecide is reset for each opening.
  m_IsDeciding = false;
  SetActive(true);
  // Hidden until the new texture arrives, so that the card of an earlier opening is not shown. If
  // loading gives no texture, the image stays hidden.
  m_CardImage->SetEnabled(false);
  LoadAssetAsync<Texture>(isAwake ? card->MiddleTextureAwakeName() : card->MiddleTextureNormalName(),
                          [this](const Shared<Texture>& texture) {
                            if (!texture) return;
                            m_CardImage->SetTexture(texture);
                            m_CardImage->SetEnabled(true);
                          });
  Super::Open();
}

void ConfirmCardDialog::OnDecide() {
  // A second tap while the dialog closes is ignored, so the callback runs once per opening.
  if (std::exchange(m_IsDeciding, true)) return;
  Close(Bind(this, [this] {
    // Runs in the callback given to Close, before the dialog is deactivated.
    if (m_DecideCallback) m_DecideCallback();
    SetActive(false);
  }));
}

}  // namespace tunora
