/*
 * Runs the title's menu, the question before a cache clear and the agreement to the terms. The
 * first two hand each press to their owner, while TitleAgreement::Ask is a task that the owner
 * awaits before it reads IsAgreed.
 */
#include "screens/home/title/title_dialogs.h"

#include "engine/assets/prefab.h"
#include "engine/widgets/button.h"
#include "foundation/async/signal_answer.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "scenes/dialog/pop_up_controller.h"

namespace tunora {

DESCRIBE(TitleMenuDialog) {}

void TitleMenuDialog::OnStart() { HideOnCancel(); }

DESCRIBE(CacheClearView) { ACTIONS(OnClickCancelButton, OnClickDecideButton); }

Ref<CacheClearView> CacheClearView::Create(const Ref<GameObject>& parent) {
  return Instantiate<CacheClearView>(LocalizationManager::LoadResource<Prefab>("UI/Title/ui_title_cacheclear"), parent);
}

void CacheClearView::Setup(Action<> onCancelCallback, Action<> onDecideCallback) {
  m_onCancelCallback = std::move(onCancelCallback);
  m_onDecideCallback = std::move(onDecideCallback);
}

void CacheClearView::OnClickCancelButton() { Utils::Call(m_onCancelCallback); }
void CacheClearView::OnClickDecideButton() { Utils::Call(m_onDecideCallback); }

DESCRIBE(TitleAgreement) { REQUIRED_FIELDS(m_okButton, m_noButton, m_showTermsOfServiceButton, m_popup, m_Texts); }

void TitleAgreement::OnCreate() {
  m_showTermsOfServiceButton->OnClick().Add(this, &TitleAgreement::OnClickShowTermsOfService);
}

Task TitleAgreement::Ask(Action<> onShowTermsOfService, bool remind) {
  // The answer is reset first, so an Ask that ends without a press reads as not agreed.
  m_isAgreed = false;
  m_onShowTermsOfService = std::move(onShowTermsOfService);
  m_Texts.at(0)->SetActive(!remind);
  m_Texts.at(1)->SetActive(remind);
  SetActive(true);
  // The wait is set up before the pop-up opens, so no press can come ahead of it. The result is
  // the button's place in this list: 0 agrees, 1 refuses. Swapping the two would turn the answers
  // round.
  const Answer<size_t> answered = FirstEmit({&m_okButton->OnClick(), &m_noButton->OnClick()});
  m_popup->Open();
  const auto button = co_await answered;
  if (!button) co_return;
  m_isAgreed = *button == 0;
  PlaySe(m_isAgreed ? SE::COM_OK : SE::COM_CANCEL);
  co_await m_popup->CloseAndWait();
  SetActive(false);
}

void TitleAgreement::OnClickShowTermsOfService() {
  // The link stays silent until Ask has supplied a callback.
  if (!m_onShowTermsOfService) return;
  PlaySe(SE::COM_OK);
  m_onShowTermsOfService();
}

}  // namespace tunora
