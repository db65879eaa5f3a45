#pragma once

#include "engine/core/component.h"
#include "presentation/audio/se.h"

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

namespace tunora {

/// Receives the end events of a system dialog's clips.
class DialogAnimeCallBack : public Component {
  COMPONENT(DialogAnimeCallBack, Component);

 public:
  void Set(Action<> onClosed) { m_event = std::move(onClosed); }
  void SetOpendCallback(Action<> onOpened) { m_openedEvent = std::move(onOpened); }
  void OnFinish();
  void OnOpened();

 private:
  Action<> m_event;
  Action<> m_openedEvent;
};

/// A message with an OK button, or with yes and no. DialogBuilder opens it. The callback of the last button that was
/// pressed runs when the dialog has closed.
class SystemDialog : public Component {
  COMPONENT(SystemDialog, Component);

 public:
  /// An empty title leaves the layout's.
  void Show(const std::string& title, const std::string& description);
  void SetOkClicked(Action<> callback);
  void SetYesNoClicked(Action<> yesCallback, Action<> noCallback);
  void SetOkText(const std::string& text);
  void SetYesNoText(const std::string& yesText, const std::string& noText);

 private:
  void ShowButtons(bool isQuestion);
  void CloseOnClick(Button& button, SE se, Action<> callback);

  Ref<Text> m_TitleLabel;
  Ref<Text> m_DescriptionLabel;
  Ref<Button> m_YesButton;
  Ref<Button> m_NoButton;
  Ref<Button> m_OkButton;
  Ref<Text> m_YesButtonName;
  Ref<Text> m_NoButtonName;
  Ref<Text> m_OkButtonName;
  Ref<ClipPlayer> m_OpenCloseAnime;
  Ref<DialogAnimeCallBack> m_DialogAnimeCallBack;
};

}  // namespace tunora
