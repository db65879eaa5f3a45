#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class Button;
}

namespace tunora {

class PopUpController;

/// The title's menu. Its layout binds the entries to the TitleManager.
class TitleMenuDialog : public BaseDialog {
  COMPONENT(TitleMenuDialog, BaseDialog);

 public:
  void Open() { ShowAndOpen(); }

 private:
  void OnStart() override;
};

/// Asks before the downloads and the master tables are deleted.
class CacheClearView : public BaseDialog {
  COMPONENT(CacheClearView, BaseDialog);

 public:
  static Ref<CacheClearView> Create(const Ref<GameObject>& parent);

  void Setup(Action<> onCancelCallback, Action<> onDecideCallback);
  void OnClickCancelButton();
  void OnClickDecideButton();

 private:
  Action<> m_onCancelCallback;
  Action<> m_onDecideCallback;
};

/// Asks the player to agree to the terms of service: for the first time, or again.
class TitleAgreement : public BaseView {
  COMPONENT(TitleAgreement, BaseView);

 public:
  /// `onOK` and `onNO` run when the pop-up has closed.
  void Setup(Action<> onOK, Action<> onNO, Action<> onShowTermsOfService, bool remind);
  void Open();
  /// Sets it up and opens it, for a task to await: the answer is whether the player agreed, once it has closed.
  tunora::Answer<bool> RequestAgreement(Action<> onShowTermsOfService, bool remind);
  void OnClickOK() { Answer(m_onOKClick, SE::COM_OK); }
  void OnClickNO() { Answer(m_onNOClick, SE::COM_CANCEL); }
  void OnClickShowTermsOfService();

 private:
  void OnCreate() override;
  void Answer(const Action<>& callback, SE se);

  Ref<Button> m_okButton;
  Ref<Button> m_noButton;
  Ref<Button> m_showTermsOfServiceButton;
  Ref<PopUpController> m_popup;
  Action<> m_onOKClick;
  Action<> m_onNOClick;
  Action<> m_onShowTermsOfService;
  /// The first agreement's text and the reminder's.
  std::vector<Ref<GameObject>> m_Texts;
};

}  // namespace tunora
