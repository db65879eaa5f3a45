#pragma once

#include "scenes/control/scene_base.h"

namespace engine {
class Prefab;
class Text;
}  // namespace engine

namespace tunora {

class BaseDialog;
class CacheClearView;
class EditUserNameDialog;
class MaintenancePopup;
class TitleAgreement;
class TitleDTO;
class TitleMenuDialog;
class TitleUIManager;
class WebViewManager;
struct MaintenanceVO;

/// The front door, which every start and every forced return passes. It sees to the terms of service and the new
/// player's name before it lets the player on to the loading scene.
class TitleManager : public SceneBase {
  COMPONENT(TitleManager, SceneBase);

 public:
  /// While the logo is still arriving, this only skips its animation.
  void OnClickStart();
  void OnClickBackKey();
  void ReloadTitleScene();
  void RetryCheckMaintenance() { CheckMaintenance(); }
  void OpenUserNameRegister();

  // The menu.
  void OpenTitleMenu();
  void GoToInfomation();
  void GoToChangeModel();
  void OnClickCacheClear();

  void PlaySEOK() { PlaySe(SE::COM_OK); }
  void PlaySEOK_S() { PlaySe(SE::COM_OK_S); }
  void PlaySECancel() { PlaySe(SE::COM_CANCEL); }

 private:
  Task Prepare() override;
  void OnStart() override;

  Task CheckReplaceTitle();
  void CreateTitleUIContents();
  Shared<Prefab> LoadTitleAnimation() const;
  void OnStartTitleLogoAnimation();
  Task PlayTitleVoice(float delay);
  std::string GetTitleVoiceCode();

  void CheckMaintenance();
  Task AskForMaintenance();
  void ShowMaintenancePopup(const MaintenanceVO& maintenance);
  void ShowMaintenanceAnnouncement();

  /// The loading view shows from now until `open` has called what it is given.
  void OpenWebView(Action<WebViewManager&, Action<>> open);
  Task ShowWebView(Action<WebViewManager&, Action<>> open);

  Task CheckTutorialStatus();
  Task RequestSystemConfig();
  Task ShowTitleMenu();
  void ShowTermsOfServiceWebView();
  Task RegisterUserName();
  Task RequestUserStatus(Ref<EditUserNameDialog> dialog);

  void ShowCacheClear(Action<> opened);
  void ClearCache();

  /// When the data kept on this device could not be read: the account comes back by its hand-over, or the player
  /// starts anew.
  void AskAboutUnreadableData();
  void ConfirmStartingAnew();
  void TransferUnreadableAccount();
  Task AskAgainUnlessTransferred();

  Ref<GameObject> m_animationGOParent;
  Ref<TitleMenuDialog> m_TitleMenu;
  Ref<MaintenancePopup> m_maintenancePopupPrefab;
  Ref<EditUserNameDialog> m_userNameRegister;
  Ref<Text> m_userNameText;
  Ref<GameObject> m_menuButton;
  Ref<BaseDialog> m_errorDialog;
  Ref<Text> m_errorText;
  Ref<TitleAgreement> m_titleAgreement;

  Ref<MaintenancePopup> m_maintenancePopup;
  int m_maintenanceAnnouncementId = 0;
  bool m_isAskingToQuit = false;
  Ref<TitleUIManager> m_titleUIManager;
  Ref<CacheClearView> m_cacheClearView;
  bool m_canChangeScene = false;
  bool m_isChangeSceneRunning = false;
  TaskHandle m_start;
  /// The title that the server has put in place of the usual one, if any.
  Shared<TitleDTO> m_Title;
};

}  // namespace tunora
