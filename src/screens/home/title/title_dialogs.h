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
  /// Opens it, and ends once the player has answered and it has closed; IsAgreed then says how. The first answer
  /// counts.
  Task Ask(Action<> onShowTermsOfService, bool remind);
  bool IsAgreed() const { return m_isAgreed; }
  void OnClickShowTermsOfService();

 private:
  void OnCreate() override;

  Ref<Button> m_okButton;
  Ref<Button> m_noButton;
  Ref<Button> m_showTermsOfServiceButton;
  Ref<PopUpController> m_popup;
  bool m_isAgreed = false;
  Action<> m_onShowTermsOfService;
  /// The first agreement's text and the reminder's.
  std::vector<Ref<GameObject>> m_Texts;
};

}  // namespace tunora
