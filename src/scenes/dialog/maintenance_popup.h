#pragma once

#include "engine/core/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class PopUp;
class ScrollRect2Button;
struct MaintenanceVO;

/// Tells the player that the server is under maintenance, and until when. Its layout is maintenance_popup, to be
/// used as a template.
class MaintenancePopup : public Component {
  COMPONENT(MaintenancePopup, Component);

 public:
  void SetVO(const MaintenanceVO& vo);
  void Show();
  void Hide();
  /// Each call adds one more. Bind the callbacks.
  void SetShowInfoCallback(Action<> callback);
  void SetCloseCallback(Action<> callback);

 private:
  Task ShowWhenLaidOut();

  Ref<Text> m_dateText;
  Ref<Text> m_extendText;
  Ref<Text> m_messageText;
  Ref<Button> m_showInfoButton;
  Ref<Button> m_closeButton;
  Ref<PopUp> m_popup;
  Ref<GameObject> m_dayInfoGroup;
  Ref<GameObject> m_extendInfoGroup;
  Ref<ScrollRect2Button> m_scrollRect2;
};

}  // namespace tunora
