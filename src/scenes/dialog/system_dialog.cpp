/*
 * Runs a message box whose clips report their end through a separate receiver component. The
 * caller picks a single OK button or a yes and no pair, which also wires the clicks, and shows the
 * texts. A click plays its sound and the closing clip, and leaves its callback with the receiver,
 * which runs it at the clip's end event.
 */
#include "scenes/dialog/system_dialog.h"

#include "engine/animation/clip_player.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/utils/utils.h"
#include "presentation/audio/game_audio_manager.h"

namespace tunora {
namespace {

constexpr char OpenAnimation[] = "open";
constexpr char CloseAnimation[] = "close";

}  // namespace

DESCRIBE(DialogAnimeCallBack) { ACTIONS(OnFinish, OnOpened); }

// The callback is taken out of the member before it runs. A repeated end event therefore finds
// nothing to call, and a callback that sets a new one does not have it wiped afterwards.
void DialogAnimeCallBack::OnFinish() { Utils::Call(std::exchange(m_event, {})); }

// Unlike the closing callback, this one stays set and runs again at the next opening.
void DialogAnimeCallBack::OnOpened() { Utils::Call(m_openedEvent); }

DESCRIBE(SystemDialog) {
  FIELDS(m_TitleLabel);
  REQUIRED_FIELDS(m_DescriptionLabel, m_YesButton, m_NoButton, m_OkButton, m_YesButtonName, m_NoButtonName,
                  m_OkButtonName, m_OpenCloseAnime, m_DialogAnimeCallBack);
}

void SystemDialog::Show(const std::string& title, const std::string& description) {
  if (m_TitleLabel && !title.empty()) m_TitleLabel->SetText(title);
  m_DescriptionLabel->SetText(description);
  m_OpenCloseAnime->Play(OpenAnimation);
}

void SystemDialog::SetOkClicked(Action<> callback) {
  ShowButtons(false);
  CloseOnClick(*m_OkButton, SE::COM_OK, std::move(callback));
}

void SystemDialog::SetYesNoClicked(Action<> yesCallback, Action<> noCallback) {
  ShowButtons(true);
  CloseOnClick(*m_YesButton, SE::COM_OK, std::move(yesCallback));
  CloseOnClick(*m_NoButton, SE::COM_CANCEL, std::move(noCallback));
}

void SystemDialog::SetOkText(const std::string& text) { m_OkButtonName->SetText(text); }

void SystemDialog::SetYesNoText(const std::string& yesText, const std::string& noText) {
  m_YesButtonName->SetText(yesText);
  m_NoButtonName->SetText(noText);
}

void SystemDialog::ShowButtons(bool isQuestion) {
  m_YesButton->SetActive(isQuestion);
  m_NoButton->SetActive(isQuestion);
  m_OkButton->SetActive(!isQuestion);
}

void SystemDialog::CloseOnClick(Button& button, SE se, Action<> callback) {
  button.OnClick().Add(this, [this, se, callback = std::move(callback)] {
    GameAudioManager::Instance()->PlaySe(se);
    m_OpenCloseAnime->Play(CloseAnimation);
    m_DialogAnimeCallBack->Set(callback);
  });
}

}  // namespace tunora
