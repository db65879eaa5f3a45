#pragma once

#include "proxies/event/event_proxy.h"
#include "scenes/view/view_event.h"
#include "screens/events/common/event_base_page_manager.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class CountNumber;
class CountUpSE;
class EventCoopAnimation;
class EventCoopCharacterMasterDTO;
class EventCoopDTO;
class EventCoopPointRewardMasterDTO;
class EventCoopPointUpPopup;
class EventPointRewardDialog;
class EventCoopScreenShotCapture;
class EventCoopTwitterRecoverApPopup;
class EventCoopTwitterRecoverConfirmPopup;
class UserDTO;
class EventCoopSimpleChara;
class EventDetailMasterDTO;
class RewardDTO;
class RewardsDTO;
class UIIcon;

/// The co-op event's top page: the balloon that everybody's points fill, the figures beside it, the player's own
/// points and the shared total with the next reward of each, counted up from the values of the last visit.
class EventCoopPageManager : public EventBasePageManager {
  COMPONENT(EventCoopPageManager, EventBasePageManager);

 public:
  /// A figure asks to say its next voice, which the page lets it when no other speaks.
  static constexpr ViewEvent<Ref<EventCoopSimpleChara>> EventCoopPlayVoice{"EventCoopPlayVoice"};
  static constexpr ViewEvent<Ref<EventCoopSimpleChara>> EventCoopSimpleCharaAnimation{"EventCoopSimpleCharaAnimation"};
  /// How long the refresh stays off after an answer.
  static constexpr float UPDATE_DISABLE_SECONDS = 10;
  static constexpr float VOICE_INTERVAL_SECONDS = 10;

  void SetCharacterMasters(std::vector<Shared<EventCoopCharacterMasterDTO>> characters) {
    m_characterDTOs = std::move(characters);
  }
  void SetIsDispInfo(bool isdisp) { m_isDispInfo = isdisp; }
  void SetData(const Shared<EventCoopDTO>& dto);

  /// Locks the buttons for a second, then opens the information.
  Task OpenOnInformation();
  void FinishInfoOpen();
  Task CoStartCountupPoint();
  void SetCountUpCoroutine(TaskHandle handle) { m_countUpCoroutine = std::move(handle); }
  void StopCountUpCoroutine() { m_countUpCoroutine.Stop(); }
  void StopCountSE();
  void StopBalloonAnimation();
  Task LoopPlayVoice();
  void StartLoopVoice();
  /// Lists what all players have reached together, under the detail's names; `closedCallback` once it has closed.
  void OpenEventPointRewardDialog(const std::vector<Shared<EventCoopPointRewardMasterDTO>>& rewards,
                                  const Shared<EventDetailMasterDTO>& detail, Action<> closedCallback);

  void OnReward();
  void OnContribute();
  void OnGotoHome();
  void onInformationClose();
  void OnUISwitch(bool isActive);
  void OnPointUpdate();
  void OnTapBalloon();
  void OnTwitter();
  void PostTwitter();
  /// With the user as before the recovery.
  void OpenTwitterAPRecoverPopup(int recoveredCurrentAP, const UserDTO& user);
  void OpenTwitterRewardPopup(const Shared<RewardDTO>& reward);

  const Shared<EventCoopDTO>& Record() const { return m_dto; }

  // The result period's first visit: the player bursts the balloon, which finishes the event for them.
  void TapBalloon();
  void ShowSimpleChara();
  void SetupFirstResultPage();

 protected:
  void OnEnable() override;

 private:
  Task GoHomeAfterFade();
  void SetPlayButtons(EventStatus status);
  void SetBackground();
  void SetPointPanels();
  void SetPanel(const Ref<CountNumber>& counter, int64_t start, const Shared<RewardDTO>& reward, int64_t remaining,
                const Ref<Text>& remainingText, const Ref<Text>& itemText, const Ref<GameObject>& iconHolder,
                const std::string& finished, Ref<UIIcon>* icon);
  void SetAllReward();
  void SetFigures();
  void SetBalloonAnimation();
  void PutBalloon(const std::string& prefabName, bool freeze);
  Ref<EventCoopAnimation> Balloon() const;
  void StartCountupPoint();
  void CountUp();
  void SwitchUI(bool isActive);
  void SetButtonsInteractable(bool interactable);
  Task DisableUpdateButton();
  Task UpdatePoint();
  /// Once the event is finished for the player, bursts the balloon.
  Task FinishParty(Answer<Shared<RewardsDTO>> finished);
  void OnLoopPlayVoice();
  void PlayCharaVoice(Ref<EventCoopSimpleChara> figure);
  void PlayCharaAnimation(Ref<EventCoopSimpleChara> chara);
  void GoToSubPage(EventProxy::EventSubPage page);
  std::string Unit() const;
  bool IsFirstResult();
  void PrepareInset();
  void SetResultPage();
  Task ConfirmShare();
  void OnShareConfirmed();
  Task ReceiveShareBonus();
  void OnShareNotSaved();

  Shared<EventCoopDTO> m_dto;
  std::vector<Shared<EventCoopCharacterMasterDTO>> m_characterDTOs;
  /// Made from its template under the page, and hidden but while it is open.
  Ref<EventPointRewardDialog> m_eventPointRewardDialog;
  int64_t m_previousTotalPoint = 0;
  int64_t m_previousOwnPoint = 0;
  int m_previousLevel = 1;
  int m_currentLevel = 1;
  int m_previousStage = 1;
  Ref<CountUpSE> m_countUpSE;
  Ref<GameObject> m_animationPrefab;
  Shared<EventDetailMasterDTO> m_detail;
  bool m_canPlayVoice = true;
  bool m_isDispInfo = false;
  bool m_isTapBalloonAfterResult = false;
  TaskHandle m_LoopVoiceCoroutine, m_countUpCoroutine;
  Ref<UIIcon> m_AllRewardIcon;
  Shared<RewardDTO> m_AllRewardDTO;
  bool m_isFirstResult = false;
  int m_index = 0;
  bool m_isFirstClose = false;
  bool m_tapEnable = true;
  int m_currentStage = -1;
  /// From the share's picture until the server has confirmed it.
  std::optional<LoadingViewHold> m_shareLoading;
  /// The finish that the page asked for before it was active.
  std::optional<Answer<Shared<RewardsDTO>>> m_pendingFinish;

  Ref<EventCoopScreenShotCapture> m_capture;
  Ref<EventCoopTwitterRecoverApPopup> m_twitterPopup;
  Ref<EventCoopTwitterRecoverConfirmPopup> m_twitterConfirmPopup;
  Ref<EventPointRewardDialog> m_eventCoopEventPointRewardDialogPrefab;

  Ref<GameObject> m_canvas;
  /// The shared widgets of the event pages that hide with the page's controls.
  std::vector<Ref<GameObject>> m_sharedControls;
  Ref<GameObject> m_FullScreenButton;
  Ref<GameObject> m_BalloonParent;
  Ref<GameObject> m_WipeParent;
  Ref<CountNumber> m_personalReachPoint;
  Ref<GameObject> m_personalItemIcon;
  Ref<Text> m_personalItemText, m_personalRemainingPoint, m_personalUnit;
  Ref<EventCoopPointUpPopup> m_personalPopup;
  Ref<CountNumber> m_allReachPoint;
  Ref<GameObject> m_allItemIcon;
  Ref<Text> m_allItemText, m_allRemainingPoint, m_allUnit;
  Ref<EventCoopPointUpPopup> m_allPopup;
  Ref<GameObject> m_apRecoverPopup, m_itemReceivePopup;
  std::vector<Ref<RawImage>> m_simpleCharas;
  Ref<GameObject> m_wipeHose;
  Ref<GameObject> m_updateDisable;
  /// Shown in the result period: the party after the balloon, and the play buttons' stand-in.
  Ref<GameObject> m_SolbritePartyStart, m_disableButton, m_subButtons;
  Ref<Button> m_contributeButton, m_RewardButton, m_eventInfoButton, m_twitterButton, m_pointUpdateButton;
};

}  // namespace tunora
