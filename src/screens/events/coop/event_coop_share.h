#pragma once

#include "scenes/dialog/base_dialog.h"
#include "screens/room/scene/camp_screen_shot_capture.h"

namespace engine {
class Text;
}

namespace tunora {

class RewardDTO;
class UIIconBuilder;
class UserDTO;

/// The co-op top's picture of itself: what the main camera sees, page and all, for the share sheet.
class EventCoopScreenShotCapture : public CampScreenShotCapture {
  COMPONENT(EventCoopScreenShotCapture, CampScreenShotCapture);

 public:
  std::string ImagePath() const override;

 protected:
  Task Capture(Action<> callback) override;
};

/// Asks before a share that recovers action points: what the player has now, and what the share will make of it.
class EventCoopTwitterRecoverConfirmPopup : public BaseDialog {
  COMPONENT(EventCoopTwitterRecoverConfirmPopup, BaseDialog);

 public:
  void Open(const UserDTO& user);
  void OnClose();

 private:
  Ref<Text> m_Ap;
  Ref<Text> m_ChangeAp;
};

/// What a share gave: the recovered action points, or the share reward.
class EventCoopTwitterRecoverApPopup : public BaseDialog {
  COMPONENT(EventCoopTwitterRecoverApPopup, BaseDialog);

 public:
  /// With the user as before the recovery.
  void Open(int recoveredCurrentAP, const UserDTO& user);
  void Open(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder);
  void SetReward(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder);
  void SetCloseCallback(Action<> callback) { m_CloseCallback = std::move(callback); }
  void OnCancel();

 private:
  Ref<Text> m_Ap;
  Ref<Text> m_ChangeAp;
  Ref<GameObject> m_apGroup;
  Ref<GameObject> m_rewardGroup;
  Ref<Text> m_Present_send;
  Ref<GameObject> m_rewardIcon;
  Ref<Text> m_rewardText;
  Action<> m_CloseCallback;
};

}  // namespace tunora
