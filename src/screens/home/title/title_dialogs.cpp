#include "screens/home/title/title_dialogs.h"

#include "engine/assets/prefab.h"
#include "engine/widgets/button.h"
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
  m_okButton->OnClick().Add(this, &TitleAgreement::OnClickOK);
  m_noButton->OnClick().Add(this, &TitleAgreement::OnClickNO);
  m_showTermsOfServiceButton->OnClick().Add(this, &TitleAgreement::OnClickShowTermsOfService);
}

Task TitleAgreement::Ask(Action<> onShowTermsOfService, bool remind) {
  m_isAsked = true;
  m_isAgreed.reset();
  m_isClosed = false;
  m_onShowTermsOfService = std::move(onShowTermsOfService);
  m_Texts.at(0)->SetActive(!remind);
  m_Texts.at(1)->SetActive(remind);
  SetActive(true);
  m_popup->Open();
  co_await Until{[this] { return m_isClosed; }};
}

void TitleAgreement::OnClickShowTermsOfService() {
  if (!m_onShowTermsOfService) return;
  PlaySe(SE::COM_OK);
  m_onShowTermsOfService();
}

void TitleAgreement::Answer(bool isAgreed, SE se) {
  if (!m_isAsked) return;
  if (!m_isAgreed) m_isAgreed = isAgreed;
  PlaySe(se);
  m_popup->Close(Bind(this, [this] {
    SetActive(false);
    m_isClosed = true;
  }));
}

}  // namespace tunora
