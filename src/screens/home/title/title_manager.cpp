/*
 * Builds the title screen, answers its buttons and decides what stands between a press of start
 * and the loading scene. Prepare waits briefly for a replacement title, which the picture and the
 * voice then read from m_Title. A start runs as one task, CheckTutorialStatus: the system config,
 * then the agreement or the name, then the fade to loading. Web pages go through ShowWebView,
 * which loads the config first if it is missing. The config, maintenance and name requests hold
 * the loading view while they wait. m_canChangeScene holds start and reload back until the logo
 * has arrived or been skipped.
 */
#include "screens/home/title/title_manager.h"

#include "engine/assets/prefab.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/text/text.h"
#include "foundation/async/signal_answer.h"
#include "foundation/device/device_info.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/event/flash_event_proxy.h"
#include "proxies/home/home_proxy.h"
#include "proxies/tracking/event_tracker.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/home/title_dto.h"
#include "records/settings/system_config_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/dialog/maintenance_popup.h"
#include "scenes/web_view/web_view_manager.h"
#include "screens/home/boot/title_voices.h"
#include "screens/home/loading/transition_to_home.h"
#include "screens/home/title/title_dialogs.h"
#include "screens/home/title/title_ui_manager.h"
#include "screens/player/inheritance/inheritance_event.h"
#include "screens/player/inheritance/inheritance_manager.h"
#include "screens/player/user_name/edit_user_name_dialog.h"
#include "server/master/master_proxy.h"
#include "server/vo/system_vo.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr char LICENCE_NUMBER[] = "TN-2026-0001";
constexpr char POLICY_CHECK_KEY[] = "PolicyCheckState";
constexpr char POLICY_CHECKED[] = "checked";
/// How long the title waits to hear of a replacement, in seconds.
constexpr float CHECK_TIME = 2;
/// In seconds.
constexpr float VOICE_DELAY = 0.8f;

Shared<Prefab> LoadTitleResource(const std::string& name) {
  return LocalizationManager::LoadResource<Prefab>("UI/Title/" + name);
}

}  // namespace

DESCRIBE(TitleManager) {
  REQUIRED_FIELDS(m_animationGOParent, m_TitleMenu, m_maintenancePopupPrefab, m_userNameRegister, m_userNameText,
                  m_menuButton, m_errorDialog, m_errorText, m_titleAgreement);
  ACTIONS(OnClickStart, OnClickBackKey, ReloadTitleScene, RetryCheckMaintenance, OpenUserNameRegister, OpenTitleMenu,
          GoToInfomation, GoToChangeModel, OnClickCacheClear, PlaySEOK, PlaySEOK_S, PlaySECancel);
}

Task TitleManager::Prepare() {
  co_await SoundPlayer()->RequestInitForTitle();
  co_await CheckReplaceTitle();
  ShowLoadingView(false);
}

Task TitleManager::CheckReplaceTitle() {
  const auto title = GetProxy<FlashEventProxy>().CheckTitle();
  // The limit is tested before each wait. With frames of 0.5 seconds it waits at 0, 0.5, 1, 1.5
  // and 2, then stops at 2.5, five frames in all. An early answer ends the loop at once.
  for (float elapsed = 0; !title.IsDone() && elapsed <= CHECK_TIME; elapsed += Time::Delta()) co_await NextFrame{};
  // A title that comes later is not taken: the usual one is already on its way.
  if (const auto replacement = title.await_resume()) m_Title = *replacement;
}

void TitleManager::OnStart() {
  SetBootSceneMode(false);
  AddViewEventHandler(SystemSettingEvent::UpdateUserName,
                      [this](Ref<EditUserNameDialog> dialog) { StartTask(RequestUserStatus(std::move(dialog))); });
  // Hidden before the contents are made, because their animation callback is what shows the button
  // again.
  m_menuButton->SetActive(false);
  CreateTitleUIContents();
  CheckMaintenance();
  if (!RootProxy()->SetAsideStore().empty()) AskAboutUnreadableData();
  Device::Current().Report("push", "DisplayCode " + RootProxy()->GetDisplayCode());
}

// The picture and the voice

void TitleManager::CreateTitleUIContents() {
  Instantiate(LoadTitleResource("title_ui_back"));
  m_titleUIManager = Instantiate<TitleUIManager>(LoadTitleAnimation(), m_animationGOParent);
  m_titleUIManager->Setup(RootProxy()->GetDisplayCode(), DeviceInfo::Instance().AppVersionName());
  m_titleUIManager->ShowLicence(LICENCE_NUMBER);
  // The search includes inactive objects because the animation may still be switched off here:
  // TitleUIManager::OnStart is what activates it.
  if (const auto animation = m_titleUIManager->GetComponentInChildren<TitleAnimation>(Search::IncludeInactive)) {
    animation->SetOnAnimationCallback(Bind(this, &TitleManager::OnStartTitleLogoAnimation));
  }
  UpdatePillarbox();
  StartTask(PlayTitleVoice(VOICE_DELAY));
}

Shared<Prefab> TitleManager::LoadTitleAnimation() const {
  if (m_Title && !m_Title->DisplayFileName().empty()) {
    const auto replacement = LoadTitleResource(m_Title->DisplayFileName());
    // A replacement counts only if its root carries a TitleUIManager, since CreateTitleUIContents
    // instantiates the prefab as one and calls it straight away. Otherwise the usual animation is
    // used.
    if (replacement && replacement->Root()->GetComponent<TitleUIManager>()) return replacement;
  }
  return LoadTitleResource("title_animation");
}

// Reached from the animation's event and from a press that skips it, so it can run twice. It only
// sets the same two values again, and must stay harmless when repeated.
void TitleManager::OnStartTitleLogoAnimation() {
  m_canChangeScene = true;
  m_menuButton->SetActive(true);
}

Task TitleManager::PlayTitleVoice(float delay) {
  co_await Seconds{delay};
  PlayVoice(TitleVoices::SHEET_NAME, GetTitleVoiceCode());
}

std::string TitleManager::GetTitleVoiceCode() {
  return TitleVoices::Choose(TitleVoices::TITLE_CALL, GetProxy<TutorialProxy>().IsDuringTutorialForTitle(),
                             m_Title ? m_Title->VoiceMasterCode() : "");
}

// Maintenance

void TitleManager::CheckMaintenance() {
  if (RootProxy()->IsMaintenance()) StartTask(AskForMaintenance());
}

Task TitleManager::AskForMaintenance() {
  LoadingViewHold loading = HoldLoadingView();
  const auto maintenance = co_await RootProxy()->RequestMaintenance();
  loading.Release();
  // The answer has two layers. An empty outer one means the request brought nothing, and a pop-up
  // already on screen stays as it is. An empty inner one, or a flag other than 1, means there is
  // no maintenance, and the pop-up is hidden.
  if (!maintenance) co_return;
  if (*maintenance && (*maintenance)->is_maintenance == 1) co_return ShowMaintenancePopup(**maintenance);
  if (m_maintenancePopup) m_maintenancePopup->Hide();
}

void TitleManager::ShowMaintenancePopup(const MaintenanceVO& maintenance) {
  // The pop-up is cloned once and reused by later checks, so its callbacks are set only here.
  if (!m_maintenancePopup) {
    m_maintenancePopup = Clone(m_maintenancePopupPrefab, Owner().Find("Canvas"));
    m_maintenancePopup->SetCloseCallback(Bind(m_maintenancePopup, &MaintenancePopup::Hide));
    m_maintenancePopup->SetShowInfoCallback(Bind(this, &TitleManager::ShowMaintenanceAnnouncement));
  }
  // The info callback is bound once but reads this member when pressed, so it opens the
  // announcement of the latest check.
  m_maintenanceAnnouncementId = maintenance.announcement_id;
  m_maintenancePopup->SetVO(maintenance);
  m_maintenancePopup->Show();
}

void TitleManager::ShowMaintenanceAnnouncement() {
  OpenWebView([this](WebViewManager& webView, Action<> onOpened) {
    // The address is built inside the callback because the system config may not be loaded until
    // ShowWebView has seen to it.
    const std::string url = RootProxy()->SystemConfig()->GetAnnouncementsDetailUrl(m_maintenanceAnnouncementId);
    webView.OpenWebViewDialog(GetText("common/announcement"), url, std::move(onOpened));
  });
}

void TitleManager::OpenWebView(Action<WebViewManager&, Action<>> open) { StartTask(ShowWebView(std::move(open))); }

Task TitleManager::ShowWebView(Action<WebViewManager&, Action<>> open) {
  const auto opened = HoldLoadingView().AsCallback();
  // The load is tried only when there is no config yet. If it fails, the web view is not made and
  // `open` is never called.
  if (!RootProxy()->SystemConfig() && !co_await RootProxy()->LoadSystemConfig()) co_return;
  const auto webView = Instantiate<WebViewManager>(LoadTitleResource("web_view_manager"), Owner().Find("Canvas"));
  open(*webView, opened);
}

// Starting

void TitleManager::OnClickStart() {
  // The first press during the entrance skips it and unlocks the scene change by hand, without
  // waiting for the animation's event. The next press starts.
  if (!m_canChangeScene) {
    m_titleUIManager->SkipTitleAnimation();
    return OnStartTitleLogoAnimation();
  }
  PlaySe(SE::COM_OK_L);
  // A start that was given up at the name dialog is still waiting for the name.
  m_start.Stop();
  // The handle is kept so that a further press can stop this task before it begins another. Two
  // starts would otherwise both go on to the loading scene.
  m_start = StartTask(CheckTutorialStatus());
  GetProxy<HomeProxy>().SetParadeMovieLoginFlag(true);
}

Task TitleManager::CheckTutorialStatus() {
  co_await RequestSystemConfig();
  auto& tutorial = GetProxy<TutorialProxy>();
  auto& masters = GetProxy<MasterProxy>();
  if (tutorial.IsDuringTutorialForTitle()) RootProxy::SetIsTutorial(true);

  const bool needToAgreement = tutorial.NeedsToTosAgreement();
  // Two cases lead to the question: the tutorial still needs the agreement, or this device has no
  // record of the policy check. In the second case alone needToAgreement is false, so Ask gets
  // remind as true and shows the reminder's text.
  if (needToAgreement || masters.GetPersistentUserDefault(POLICY_CHECK_KEY) != POLICY_CHECKED) {
    co_await m_titleAgreement->Ask(Bind(this, &TitleManager::ShowTermsOfServiceWebView), !needToAgreement);
    // A refusal ends the start before anything is recorded, so the next press asks again.
    if (!m_titleAgreement->IsAgreed()) co_return;
    static constexpr KeptValue POLICY_CHECK{"The agreement to the privacy policy"};
    masters.SetPersistentUserDefault(POLICY_CHECK, POLICY_CHECK_KEY, POLICY_CHECKED);
    tutorial.AgreeTos();
  } else if (tutorial.EqualsTutorialStatusForTitle(TutorialStatuses::CharaInstructionEnd)) {
    co_await RegisterUserName();
  }
  TransitionToHome::Initialize();
  FadeOutAndChangeScene(SceneName::Loading, false);
}

Task TitleManager::RequestSystemConfig() {
  const LoadingViewHold loading = HoldLoadingView();
  if (!RootProxy()->SystemConfig()) co_await RootProxy()->LoadSystemConfig();
}

void TitleManager::ShowTermsOfServiceWebView() {
  OpenWebView([this](WebViewManager& webView, Action<> onOpened) {
    webView.OpenWebViewDialog(GetText("common/terms"), RootProxy()->SystemConfig()->PolicyUrl(), std::move(onOpened));
  });
}

Task TitleManager::RegisterUserName() {
  // The wait begins before the dialog opens, so an acceptance cannot be missed.
  // CheckTutorialStatus goes on to the loading scene only after it.
  const Answer<> accepted = NextEmit(m_userNameRegister->OnAccepted());
  m_userNameRegister->ResetEditName();
  OpenUserNameRegister();
  // The dialog goes only with the scene, which then leads elsewhere.
  if (!co_await accepted) co_await UntilLedAway{};
}

void TitleManager::OpenUserNameRegister() { m_userNameRegister->Open(m_userNameText); }

Task TitleManager::RequestUserStatus(Ref<EditUserNameDialog> dialog) {
  if (!dialog) co_return;
  // The name is copied before the first wait, because the dialog may be gone by the time the
  // server answers. That is also why the dialog is tested again before Accept.
  const std::string userName = dialog->EnteredName();
  const LoadingViewHold loading = HoldLoadingView();
  RootProxy::SetIsTutorial(false);
  if (!co_await RootProxy()->LoadFull()) co_return;  // the root has told the player and leads away

  const auto refusal =
      co_await GetProxy<TutorialProxy>().UpdateUserName(GetProxy<UserProxy>().LoginInfo()->User(), userName);
  if (!refusal) co_return;
  // Three outcomes are told apart: no answer at all, which returned above; an empty text, which
  // means the name was taken; and any other text, which is shown as the reason for the refusal.
  // After a refusal the name is not accepted, so RegisterUserName keeps waiting.
  if (const std::string& error = *refusal; error.empty()) {
    EventTracker::Send(EventTypes::TutorialClear);
    if (dialog) dialog->Accept(userName);
  } else {
    m_errorText->SetText(error);
    m_errorDialog->HideOnCancel();
    m_errorDialog->ShowAndOpen();
  }
}

void TitleManager::OnClickBackKey() {
  // The flag lets one question be open at a time. Only the callback for "no" clears it, as the
  // other one quits.
  if (std::exchange(m_isAskingToQuit, true)) return;
  DialogBuilder::OpenNoTitleYesNoDialog(GetText("title_manager/quit"), &FrameLoop::Quit,
                                        Bind(this, [this] { m_isAskingToQuit = false; }));
}

void TitleManager::ReloadTitleScene() {
  // The order matters: while the logo is arriving, the first test returns before the exchange, so
  // an early call does not use up the one reload allowed.
  if (!m_canChangeScene || std::exchange(m_isChangeSceneRunning, true)) return;
  FadeOutAndChangeScene(SceneName::Title, false);
}

// The menu

void TitleManager::OpenTitleMenu() { StartTask(ShowTitleMenu()); }

Task TitleManager::ShowTitleMenu() {
  co_await RequestSystemConfig();
  // Without a system config the menu stays closed, and another press tries the load again.
  if (RootProxy()->SystemConfig()) m_TitleMenu->Open();
}

void TitleManager::GoToInfomation() {
  OpenWebView([](WebViewManager& webView, Action<> onOpened) { webView.OpenAnnounceDialog(std::move(onOpened)); });
}

void TitleManager::GoToChangeModel() {
  InheritanceManager::Create(
      Owner().Find("Canvas"),
      [opened = HoldLoadingView().AsCallback()](const Ref<InheritanceManager>& manager) { manager->Init(opened); });
  AddViewEventHandler(InheritanceEvent::Restart, [this] {
    ReleaseCommonAssets();
    FadeOutAndChangeScene(SceneName::Title, false);
  });
}

void TitleManager::OnClickCacheClear() {
  // The hold is taken at the press and carried by the callback, so the loading view covers the
  // time from the menu's closing to the opening of the question.
  m_TitleMenu->CloseAndHide(Bind(this, [this, opened = HoldLoadingView().AsCallback()] { ShowCacheClear(opened); }));
}

void TitleManager::ShowCacheClear(Action<> opened) {
  // Made at the first use and kept, while the callbacks are set again at each opening.
  if (!m_cacheClearView) m_cacheClearView = CacheClearView::Create(nullptr);
  m_cacheClearView->ShowAndOpen(std::move(opened));
  const auto onCancel = Bind(this, [this] {
    PlaySECancel();
    m_cacheClearView->CloseAndHide();
  });
  m_cacheClearView->Setup(onCancel, Bind(this, &TitleManager::ClearCache));
}

void TitleManager::ClearCache() {
  PlaySEOK();
  m_cacheClearView->CloseAndHide();
  // The downloads and masters are cleared and the common assets released before the reload, so
  // that the new title scene does not start from the old ones.
  RootProxy()->ClearDownloads();
  RootProxy()->ClearMasters();
  ReleaseCommonAssets();
  ReloadTitleScene();
}

// Data that could not be read

void TitleManager::AskAboutUnreadableData() {
  DialogBuilder::OpenYesNoDialog(GetText("title_manager/unreadable_title"), GetText("title_manager/unreadable"),
                                 GetText("title_manager/transfer"), GetText("title_manager/start_anew"),
                                 Bind(this, &TitleManager::TransferUnreadableAccount),
                                 Bind(this, &TitleManager::ConfirmStartingAnew));
}

void TitleManager::ConfirmStartingAnew() {
  DialogBuilder::OpenYesNoDialog(GetText("title_manager/unreadable_title"), GetText("title_manager/start_anew_check"),
                                 GetText("title_manager/start_anew"), GetText("common/back"),
                                 Bind(this, [this] { RootProxy()->StartAnew(); }),
                                 Bind(this, &TitleManager::AskAboutUnreadableData));
}

void TitleManager::TransferUnreadableAccount() {
  GoToChangeModel();
  StartTask(AskAgainUnlessTransferred());
}

// A hand-over that is given up leads back to the question; one that is done has answered it.
Task TitleManager::AskAgainUnlessTransferred() {
  co_await NextFrame{};
  co_await While([this] { return static_cast<bool>(GetComponentInChildren<InheritanceManager>()); });
  // The store itself is looked at again, not a result of the hand-over: while something is still
  // set aside, the question returns.
  if (!RootProxy()->SetAsideStore().empty()) AskAboutUnreadableData();
}

}  // namespace tunora
