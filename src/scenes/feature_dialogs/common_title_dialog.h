#pragma once

#include "engine/text/text.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

/// A title and a message, with a cancel button and at most one other.
class CommonTitleDialog : public BaseDialog {
  COMPONENT(CommonTitleDialog, BaseDialog);

 public:
  enum class OkButtonType { None, Red, Gray };

  /// The callback gets an action that closes the dialog. Without a callback, OK just closes it.
  void Setup(OkButtonType type, const std::string& title, const std::string& content, const std::string& okText,
             Action<Action<>> okCallback);
  void Reset();
  void OnOk();

 private:
  Ref<Text> m_TitleText;
  Ref<Text> m_ContentText;
  Ref<GameObject> m_CancelButton;
  Ref<GameObject> m_RedButton;
  Ref<Text> m_RedButtonText;
  Ref<GameObject> m_GrayButton;
  Ref<Text> m_GrayButtonText;
  Action<Action<>> m_OkCallback;
};

}  // namespace tunora
