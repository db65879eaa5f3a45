/*
 * Runs the co-op event's top page: the balloon, the speaking figures, the two point counters, the
 * result party and the share bonus. SetData builds everything from the record and compares it with
 * the points the event proxy kept from the last visit; that difference picks the balloon's
 * animation and decides which counters roll. After that the page is driven by the scene, by its
 * buttons and by the balloon's callbacks. The first visit to the results follows a chain of its
 * own: the finish request, the burst, then the result page. Two flags hold things back:
 * m_canPlayVoice while a figure speaks and m_tapEnable while the event is being finished.
 */
#include "screens/events/coop/event_coop_page_manager.h"

#include "engine/assets/prefab.h"
#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/emoji.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/coop/event_coop_dto.h"
#include "records/event/event_info_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_recover_dto.h"
#include "records/reward/reward_dto.h"
#include "records/system/voice_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/header/header_manager.h"
#include "scenes/icons/ui_icon.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/events/common/event_info.h"
#include "screens/events/common/event_point_reward_dialog.h"
#include "screens/events/common/event_view_events.h"
#include "screens/events/coop/event_coop_animation.h"
#include "screens/events/coop/event_coop_share.h"
#include "screens/result/common/count_number.h"

namespace tunora {
namespace {

using AnimationStatus = EventCoopDTO::EventAnimationStatus;
/// "se_33_0010_0004" and "se_33_0010_0022" of the sheet.
constexpr int BURST_INFO_CLOSE_SE = 100004;
constexpr int BURST_SE = 100022;

// Hides only the picture on the object itself and leaves the object active. An object without an
// Image stays as it is.
void MakeTransparent(const Ref<GameObject>& object) {
  if (const Ref<Image> image = object->GetComponent<Image>()) image->SetAlpha(0);
}

}  // namespace

DESCRIBE(EventCoopPageManager) {
  REQUIRED_FIELDS(m_canvas, m_sharedControls, m_FullScreenButton, m_BalloonParent, m_WipeParent);
  REQUIRED_FIELDS(m_personalReachPoint, m_personalItemIcon, m_personalItemText, m_personalRemainingPoint,
                  m_personalUnit, m_personalPopup);
  REQUIRED_FIELDS(m_allReachPoint, m_allItemIcon, m_allItemText, m_allRemainingPoint, m_allUnit, m_allPopup);
  REQUIRED_FIELDS(m_apRecoverPopup, m_itemReceivePopup, m_simpleCharas, m_wipeHose, m_updateDisable);
  REQUIRED_FIELDS(m_contributeButton, m_RewardButton, m_eventInfoButton, m_twitterButton, m_pointUpdateButton);
  REQUIRED_FIELDS(m_capture, m_twitterPopup, m_twitterConfirmPopup, m_SolbritePartyStart, m_disableButton, m_subButtons,
                  m_eventCoopEventPointRewardDialogPrefab);
  ACTIONS(OnReward, OnContribute, OnGotoHome, onInformationClose, OnUISwitch, OnPointUpdate, OnTapBalloon, OnTwitter);
}

void EventCoopPageManager::SetData(const Shared<EventCoopDTO>& dto) {
  m_dto = dto;
  m_countUpSE = Owner().AddComponent<CountUpSE>();
  m_countUpSE->SetRootView(this);

  m_apRecoverPopup->SetActive(dto->CanAPRecover());
  m_itemReceivePopup->SetActive(dto->CanReceiveReward());

  EventProxy& events = GetProxy<EventProxy>();
  // The last visit's figures must be read before SetEventCoopPoint stores the new ones. With 900
  // points kept and 1,200 in the record, the counter rolls from 900 to 1,200; read afterwards,
  // both ends would be 1,200 and nothing would roll.
  m_previousTotalPoint = events.GetEventCoopAllPoint();
  m_previousOwnPoint = events.GetEventCoopOwnPoint();
  m_previousLevel = events.GetEventCoopLevel();
  m_previousStage = events.GetEventCoopStage();
  events.SetEventCoopPoint(dto->TotalPoint(), dto->Point(), dto->Level(), dto->Stage());
  m_detail = events.GetEventDetailMaster(dto->Code());
  // Kept for the whole visit, because FinishParty clears the login flag it is read from. It has to
  // be set before the figures and the balloon are built, since both choose their look by it.
  m_isFirstResult = IsFirstResult();

  SetPlayButtons(dto->EventStatus());
  SetBackground();
  SetDuration(*dto->EventMaster(), dto->EventStatus());
  SetPointPanels();
  SetFigures();
  m_eventPointRewardDialog = Clone(m_eventCoopEventPointRewardDialogPrefab, GetObject());
  m_eventPointRewardDialog->Owner().SetName("RewardDialog");
  m_eventPointRewardDialog->SetActive(false);
  // The extra effect belongs to stage 2 alone, and is left out when its prefab is not among the
  // loaded assets.
  if (dto->Stage() == 2 && AssetsBinder()->HasAsset(dto->TopEffectPrefabName()))
    Instantiate(AssetsBinder()->LoadAsset<Prefab>(dto->TopEffectPrefabName()), m_BgEffect);
  SetBalloonAnimation();

  AddViewEventHandler(EventCoopPlayVoice, &EventCoopPageManager::PlayCharaVoice);
  AddViewEventHandler(EventCoopSimpleCharaAnimation, &EventCoopPageManager::PlayCharaAnimation);

  if (dto->EventStatus() != EventStatus::RESULT) return;
  if (m_isFirstResult) {
    m_isTapBalloonAfterResult = true;
    SwitchUI(false);
    // SwitchUI(false) has just turned this button on, so it is turned off after that call, not
    // before. Otherwise the player could bring the controls back before the burst.
    m_FullScreenButton->SetActive(false);
    // A balloon that was not filled has no burst: the visit finishes the event for the player at once.
    if (!dto->IsClear()) TapBalloon();
  } else {
    SetResultPage();
  }
}

// Reuses the one dialog that SetData cloned and switched off, so it can't be called before
// SetData. The caller's callback is not run directly on closing: it is passed to CloseAndHide,
// which puts the dialog away.
void EventCoopPageManager::OpenEventPointRewardDialog(const std::vector<Shared<EventCoopPointRewardMasterDTO>>& rewards,
                                                      const Shared<EventDetailMasterDTO>& detail,
                                                      Action<> closedCallback) {
  m_eventPointRewardDialog->SetActive(true);
  m_eventPointRewardDialog->Setup(rewards, IconBuilder(), detail);
  m_eventPointRewardDialog->Open();
  m_eventPointRewardDialog->SetCloseCallback(
      Bind(this, [this, closed = std::move(closedCallback)] { m_eventPointRewardDialog->CloseAndHide(closed); }));
}

// True in the result period as long as the login data still forces the event top. Login data
// without event info counts as a later visit.
bool EventCoopPageManager::IsFirstResult() {
  if (m_dto->EventStatus() != EventStatus::RESULT) return false;
  const auto& info = GetProxy<UserProxy>().LoginInfo()->EventInfo();
  return info && info->ForceEventTop();
}

void EventCoopPageManager::SetPlayButtons(EventStatus status) {
  const bool isOpen = status == EventStatus::OPEN;
  for (const auto& button : {m_EventButton, m_NormalButton}) {
    if (button) button->SetInteractable(isOpen);
  }
  if (m_GameButton) m_GameButton->SetActive(false);
  if (m_EventClose) m_EventClose->SetActive(!isOpen);
  if (m_NormalClose) m_NormalClose->SetActive(!isOpen);
}

void EventCoopPageManager::SetBackground() {
  LoadAssetAsync<Texture>(m_dto->TopStageTextureName(), [this](Shared<Texture> texture) {
    // The information picture is set in the same callback, so it too appears only once the stage
    // texture has arrived.
    if (m_BgImage) m_BgImage->SetTexture(texture);
    const EventMasterDTO& event = *m_dto->EventMaster();
    m_EventInfo->SetData(event.InfoTextureName(*AssetsBinder()));
  });
  SetTitleImage(m_dto->EventMaster()->LogoTextureName());
}

std::string EventCoopPageManager::Unit() const { return m_detail ? m_detail->ItemUnitName() : std::string(); }

void EventCoopPageManager::SetPointPanels() {
  // Only an open event counts up from the last visit; while the results are counted nothing starts, so the counters
  // show the record's points at once there as in the results, not the last visit's for good.
  const bool isSettled = m_dto->EventStatus() != EventStatus::OPEN;
  if (m_detail) {
    m_personalUnit->SetText(m_detail->ItemUnitName());
    m_allUnit->SetText(m_detail->ItemUnitName());
  }
  const auto& next = m_dto->NextReward();
  // The counter starts from the last visit's points while the remainder is already reckoned from
  // the record. With 900 before, 1,200 now and the next reward at 1,500, an open event first shows
  // 900 and "300" to go, and the counter then rolls up to 1,200.
  SetPanel(m_personalReachPoint, isSettled ? m_dto->Point() : m_previousOwnPoint, next ? next->Reward() : nullptr,
           next ? next->ReachPoint() - m_dto->Point() : 0, m_personalRemainingPoint, m_personalItemText,
           m_personalItemIcon, LocalizationManager::GetText("event_coop_reward_ui/finish_personal_reward"), nullptr);
  const auto nextAll = m_dto->NextAllReward();
  SetPanel(m_allReachPoint, isSettled ? m_dto->TotalPoint() : m_previousTotalPoint,
           nextAll ? nextAll->Reward() : nullptr, nextAll ? nextAll->ReachPoint() - m_dto->TotalPoint() : 0,
           m_allRemainingPoint, m_allItemText, m_allItemIcon,
           LocalizationManager::GetText("event_coop_reward_ui/finish_total_reward"), &m_AllRewardIcon);
  // Remembered so that SetAllReward can tell whether the next reward has changed and its icon must
  // be rebuilt.
  m_AllRewardDTO = nextAll ? nextAll->Reward() : nullptr;
}

// Fills one panel for both the personal and the total points. Without a next reward the remainder
// reads 0, the finished text stands for the reward's name, and the holder's own picture is turned
// on in place of an icon. The built icon is handed back only if asked for: the total panel needs
// it because its reward can change while the page is open, the personal panel passes null.
void EventCoopPageManager::SetPanel(const Ref<CountNumber>& counter, int64_t start, const Shared<RewardDTO>& reward,
                                    int64_t remaining, const Ref<Text>& remainingText, const Ref<Text>& itemText,
                                    const Ref<GameObject>& iconHolder, const std::string& finished, Ref<UIIcon>* icon) {
  counter->Setup(start, CountNumber::FormatType::Comma);
  if (reward) {
    remainingText->SetText(Format("{0:#,0}", remaining) + " " + Unit());
    itemText->SetText(reward->Name());
    const Ref<UIIcon> built = IconBuilder()->CreateIconS(iconHolder, reward, UIIconBuilder::NO_COUNT);
    if (icon) *icon = built;
    return;
  }
  remainingText->SetText("0 " + Unit());
  itemText->SetText(finished);
  if (const Ref<Image> image = iconHolder->GetComponent<Image>()) image->SetEnabled(true);
}

// Refreshes the total panel after UpdatePoint has put the new total into the record, from which
// both the next reward and the remainder are taken.
void EventCoopPageManager::SetAllReward() {
  const auto next = m_dto->NextAllReward();
  if (next) {
    m_allRemainingPoint->SetText(Format("{0:#,0}", next->ReachPoint() - m_dto->TotalPoint()) + " " + Unit());
    // As long as the next reward is the same object, only the remainder changes. If the total goes
    // from 4,200 to 4,700 with the reward at 5,000, the text falls from 800 to 300 and the icon
    // stays.
    if (next->Reward() == m_AllRewardDTO) return;
    m_allItemText->SetText(next->Reward()->Name());
    // The old icon is destroyed while it is still referenced; overwriting the reference first
    // would leave it in the holder under the new one.
    if (m_AllRewardIcon) m_AllRewardIcon->Owner().Destroy();
    m_AllRewardIcon = IconBuilder()->CreateIconS(m_allItemIcon, next->Reward(), UIIconBuilder::NO_COUNT);
    m_AllRewardDTO = next->Reward();
    return;
  }
  m_allRemainingPoint->SetText("0 " + Unit());
  m_allItemText->SetText(LocalizationManager::GetText("event_coop_reward_ui/finish_total_reward"));
  if (m_AllRewardIcon) m_AllRewardIcon->Owner().Destroy();
  m_AllRewardIcon = nullptr;
  m_AllRewardDTO = nullptr;
  if (const Ref<Image> image = m_allItemIcon->GetComponent<Image>()) image->SetEnabled(true);
}

// Sets the inset's look by stage and status. Past stage 1 the hose shows until the results. On the
// first result visit with a filled balloon the whole inset is off, and ShowSimpleChara brings it
// back during the burst animation. In the other cases the inset stays active with a transparent
// picture and no hose.
void EventCoopPageManager::PrepareInset() {
  const int stage = m_dto->Stage();
  const bool isResult = m_dto->EventStatus() == EventStatus::RESULT;
  if (stage > 1 && !isResult) {
    m_wipeHose->SetActive(true);
  } else if (stage > 1 && m_isFirstResult && m_dto->IsClear()) {
    m_WipeParent->SetActive(false);
  } else {
    MakeTransparent(m_WipeParent);
    m_wipeHose->SetActive(false);
  }
}

void EventCoopPageManager::SetFigures() {
  PrepareInset();
  const std::string& fileName = m_dto->EventMaster()->FileName();
  for (size_t slot = 0; slot < m_simpleCharas.size(); ++slot) {
    const Ref<RawImage>& picture = m_simpleCharas[slot];
    // Slots without a character are hidden together with their parent: with three slots and two
    // characters the third disappears. Characters beyond the last slot are not shown.
    if (slot >= m_characterDTOs.size()) {
      picture->Owner().Parent()->SetActive(false);
      continue;
    }
    const auto& chara = m_characterDTOs[slot];
    const std::string path = chara->ChibicharaFilePath(fileName);
    if (AssetsBinder()->HasAsset(path)) {
      LoadAssetAsync<Texture>(path, [picture](Shared<Texture> texture) {
        // The texture arrives later, when the picture may already be gone.
        if (!picture) return;
        picture->SetTexture(texture);
        picture->Owner().SetActive(true);
      });
    }
    if (const auto figure = picture->Owner().Parent()->GetComponent<EventCoopSimpleChara>()) figure->Setup(chara);
  }
}

// In the results an unfilled balloon just loops, a filled one seen before shows its result loop,
// and the first visit gets the tap animation, whose callbacks carry the page on to the burst and
// the result page.
void EventCoopPageManager::SetBalloonAnimation() {
  const bool isResult = m_dto->EventStatus() == EventStatus::RESULT;
  if (isResult) {
    if (!m_dto->IsClear()) return PutBalloon(m_dto->AnimationPrefabName(AnimationStatus::LOOP), false);
    if (!m_isFirstResult) return PutBalloon(m_dto->ResultLoopAnimationPrefabName(), false);
    m_BgImage->Owner().SetActive(false);
    PutBalloon(m_dto->ResultTapAnimationPrefabName(), false);
    if (const auto balloon = Balloon()) {
      balloon->SetFinishCallBack(Bind(this, &EventCoopPageManager::SetupFirstResultPage));
      balloon->SetCallBack(Bind(this, &EventCoopPageManager::ShowSimpleChara));
      balloon->SetBrustBalloonFunction(Bind(this, &EventCoopPageManager::TapBalloon));
    }
    return;
  }
  const bool rose = m_previousTotalPoint < m_dto->TotalPoint() || m_previousOwnPoint < m_dto->Point();
  AnimationStatus status = AnimationStatus::LOOP;
  if (rose) {
    // Growing is shown only inside one stage. Level 2 to 3 within stage 1 gives LARGE, while level
    // 3 to 4 together with stage 1 to 2 gives INAIR, as does a gain without a new level.
    status = m_previousLevel < m_dto->Level() && m_previousStage == m_dto->Stage() ? AnimationStatus::LARGE
                                                                                   : AnimationStatus::INAIR;
  }
  PutBalloon(m_dto->AnimationPrefabName(status), !m_isDispInfo);
}

// Without the asset there is no balloon, and Balloon() then returns null. A frozen balloon waits
// for StartCountupPoint or FinishInfoOpen, so that it starts moving together with the counters.
void EventCoopPageManager::PutBalloon(const std::string& prefabName, bool freeze) {
  if (!AssetsBinder()->HasAsset(prefabName)) return;
  m_animationPrefab = Instantiate(AssetsBinder()->LoadAsset<Prefab>(prefabName), m_BalloonParent);
  m_animationPrefab->GetTransform().SetLocalPosition({0, 0, 0});
  if (freeze) StopBalloonAnimation();
}

// Null when no balloon was put up or its prefab has no EventCoopAnimation, so callers have to test
// the result.
Ref<EventCoopAnimation> EventCoopPageManager::Balloon() const {
  return m_animationPrefab ? m_animationPrefab->GetComponent<EventCoopAnimation>() : nullptr;
}

void EventCoopPageManager::StopBalloonAnimation() {
  if (const auto balloon = Balloon()) balloon->StopAnimation();
}

void EventCoopPageManager::SetButtonsInteractable(bool interactable) {
  for (const auto& button : {m_NormalButton, m_contributeButton, m_RewardButton, m_eventInfoButton, m_twitterButton}) {
    if (button) button->SetInteractable(interactable);
  }
  if (const auto header = Header()) {
    if (header->BackButton) header->BackButton->SetInteractable(interactable);
    if (header->MenuButton) header->MenuButton->SetInteractable(interactable);
  }
}

// The information opens a second late, and the buttons are locked for that time so that presses on
// them do not get in its way.
Task EventCoopPageManager::OpenOnInformation() {
  SetButtonsInteractable(false);
  co_await Seconds{1};
  SetButtonsInteractable(true);
  onInformation();
}

void EventCoopPageManager::FinishInfoOpen() {
  // Despite its name the flag means that the first closing has already happened. Later closings of
  // the information must not start the balloon and the counters again.
  if (m_isFirstClose) return;
  m_isFirstClose = true;
  if (const auto balloon = Balloon()) balloon->StartAnimation();
  CountUp();
  StartLoopVoice();
}

Task EventCoopPageManager::CoStartCountupPoint() {
  co_await Seconds{0.5f};
  StartCountupPoint();
}

void EventCoopPageManager::StartCountupPoint() {
  StartLoopVoice();
  if (const auto balloon = Balloon()) balloon->StartAnimation();
  CountUp();
}

// Rolls each counter whose points rose and skips the others. With own points at 300 before and
// after, and the total going from 5,000 to 5,200, only the total rolls, and its popup gets 200.
// The sound is cleared first, so nothing is left over from an earlier count.
void EventCoopPageManager::CountUp() {
  m_countUpSE->ClearCountUpSE();
  const auto roll = [this](const Ref<EventCoopPointUpPopup>& popup, const Ref<CountNumber>& counter, int64_t from,
                           int64_t to) {
    if (from >= to) return;
    popup->Setup(to - from);
    m_countUpSE->PlayCountUpSE();
    counter->CountUp(to, 0.5f, Bind(this, [this] { m_countUpSE->StopCountUpSE(); }));
  };
  roll(m_personalPopup, m_personalReachPoint, m_previousOwnPoint, m_dto->Point());
  roll(m_allPopup, m_allReachPoint, m_previousTotalPoint, m_dto->TotalPoint());
}

void EventCoopPageManager::StopCountSE() {
  // The sound component exists only from SetData on; a call before that does nothing.
  if (!m_countUpSE) return;
  m_countUpSE->StopCountUpSE();
  m_countUpSE->ClearCountUpSE();
}

// The running loop is stopped first, so there is one loop at most. A restart also begins the wait
// anew, which PlayCharaVoice uses.
void EventCoopPageManager::StartLoopVoice() {
  m_LoopVoiceCoroutine.Stop();
  m_LoopVoiceCoroutine = StartTask(LoopPlayVoice());
}

Task EventCoopPageManager::LoopPlayVoice() {
  while (true) {
    co_await Seconds{VOICE_INTERVAL_SECONDS};
    OnLoopPlayVoice();
  }
}

// Lets the figures speak in turn. If a figure is missing or a voice is still playing, the index
// stays put and the same figure is tried at the next interval.
void EventCoopPageManager::OnLoopPlayVoice() {
  if (m_characterDTOs.empty() || static_cast<size_t>(m_index) >= m_simpleCharas.size()) return;
  const auto figure = m_simpleCharas[m_index]->Owner().Parent()->GetComponent<EventCoopSimpleChara>();
  if (!figure || !m_canPlayVoice) return;
  figure->PlayCharaVoice();
  figure->StartCharaAnimation();
  // Wraps at the smaller of the two counts, so hidden slots get no turn: two characters in three
  // slots give 0, 1, 0, 1. Neither count can be zero here, because the checks above have returned
  // by then.
  m_index = (m_index + 1) % static_cast<int>(std::min(m_characterDTOs.size(), m_simpleCharas.size()));
}

void EventCoopPageManager::PlayCharaAnimation(Ref<EventCoopSimpleChara> chara) {
  if (m_canPlayVoice && chara) chara->StartCharaAnimation();
}

// Handles a figure's wish to speak. It is dropped when the figure has no character, when its voice
// index is out of range, or when a voice is already playing.
void EventCoopPageManager::PlayCharaVoice(Ref<EventCoopSimpleChara> figure) {
  if (!figure) return;
  const Shared<EventCoopCharacterMasterDTO>& chara = figure->Character();
  const int voiceIndex = figure->VoiceIndex();
  if (!chara || !chara->CharacterMaster() || voiceIndex < 0 ||
      voiceIndex >= static_cast<int>(chara->VoiceMasters().size()) || IsPlayingVoice()) {
    return;
  }
  // Set before the voice starts, because the end callback sets it back; the other way round, a
  // callback that came at once would be overwritten and the figures would stay silent.
  m_canPlayVoice = false;
  // Puts the loop's next line a full interval after this one began, even when a touch started the
  // voice.
  if (m_LoopVoiceCoroutine.IsRunning()) StartLoopVoice();
  PlayVoice(chara->CharacterMaster()->VoiceCode(), chara->VoiceMasters()[voiceIndex]->FileName(),
            Bind(this, [this, figure] {
              m_canPlayVoice = true;
              if (figure) figure->OnVoicePlayed();
            }));
}

void EventCoopPageManager::GoToSubPage(EventProxy::EventSubPage page) {
  PlaySe(SE::COM_OK);
  // Stored before the scene change, since the call below names only the scene and not which sub
  // page to show.
  GetProxy<EventProxy>().SelectEventPage = page;
  FadeOutAndCallScene(SceneName::EventSubPage, false);
}

void EventCoopPageManager::OnReward() { GoToSubPage(EventProxy::EventSubPage::CoopReward); }

void EventCoopPageManager::OnContribute() { GoToSubPage(EventProxy::EventSubPage::ContributionRewad); }

void EventCoopPageManager::OnGotoHome() {
  PlaySe(SE::COM_OK);
  StartTask(GoHomeAfterFade());
}

Task EventCoopPageManager::GoHomeAfterFade() {
  // The event goes out only if the fade-out was granted and has ended, so the page is not left
  // while still visible.
  if (co_await RequestFadeOut()) DispatchViewEvent(EventPageEvent::EVENTCOOPPAGEMANAGER_GOTO_HOME);
}

void EventCoopPageManager::onInformationClose() {
  m_EventInfo->onClose(false);
  m_EventInfo->OnClose();
  PlaySe(SE::COM_OK_S);
}

// Shows or hides the controls; the full screen button is always in the opposite state. The header
// stays hidden even when the controls return if SetData marked this as a first result visit.
void EventCoopPageManager::SwitchUI(bool isActive) {
  m_canvas->SetActive(isActive);
  for (const auto& part : m_sharedControls) part->SetActive(isActive);
  m_FullScreenButton->SetActive(!isActive);
  if (const auto header = Header()) {
    if (isActive && !m_isTapBalloonAfterResult) {
      header->Show();
    } else {
      header->Hide();
    }
  }
}

void EventCoopPageManager::OnUISwitch(bool isActive) {
  PlaySe(SE::COM_OK_S);
  SwitchUI(isActive);
  // Only hiding needs more work: the count's sound and the floating gains would otherwise go on
  // without their counters.
  if (isActive) return;
  StopCountSE();
  m_personalPopup->Owner().SetActive(false);
  m_allPopup->Owner().SetActive(false);
}

// Only plays the balloon's reaction to a touch. Finishing the event is the work of TapBalloon,
// which the result's tap animation calls.
void EventCoopPageManager::OnTapBalloon() {
  if (const auto balloon = Balloon()) balloon->BalloonTap();
}

void EventCoopPageManager::OnPointUpdate() {
  PlaySe(SE::COM_OK_S);
  StartTask(UpdatePoint());
}

// Fetches the new total, moves the old one into the previous values and rolls the counter between
// them. A failed request changes nothing and leaves the button usable.
Task EventCoopPageManager::UpdatePoint() {
  EventProxy& events = GetProxy<EventProxy>();
  const auto answered = co_await events.RequestEventCoopUpdatePoint(m_dto->Code());
  if (!answered) co_return;
  const int64_t total = *answered;
  // Not awaited, so the button's pause runs beside the update instead of delaying it.
  StartTask(DisableUpdateButton());
  // The old total has to be saved before SetTotalPoint replaces it. The previous level is worked
  // out from that total, not from the last visit's, so a second update compares with the first.
  m_previousTotalPoint = m_dto->TotalPoint();
  m_dto->SetTotalPoint(total);
  m_previousLevel = events.GetEventCoopLevel(m_previousTotalPoint);
  m_currentLevel = events.GetEventCoopLevel(total);
  m_previousStage = m_dto->Stage();
  m_currentStage = events.GetEventCoopStage(total);
  events.SetEventCoopPoint(total, m_dto->Point(), m_currentLevel, m_currentStage);
  // Puts the counter back to the old total, the value from which CountUp rolls.
  m_allReachPoint->Setup(m_previousTotalPoint, CountNumber::FormatType::Comma);
  SetAllReward();

  const bool totalRose = m_previousTotalPoint < m_dto->TotalPoint();
  if (!totalRose && m_previousOwnPoint >= m_dto->Point()) co_return;
  const char* flag = nullptr;
  // The same rule as in SetBalloonAnimation: a new level within the stage grows the balloon, and
  // other gains make it rise.
  if (totalRose && m_previousLevel < m_currentLevel && m_previousStage == m_currentStage) {
    flag = EventCoopAnimation::LARGE;
  } else {
    m_previousOwnPoint = events.GetEventCoopOwnPoint();
    if ((totalRose && m_previousLevel >= m_dto->Level()) || m_previousOwnPoint < m_dto->Point())
      flag = EventCoopAnimation::IN_AIR;
  }
  const auto balloon = Balloon();
  if (!flag || !balloon) co_return;
  balloon->ChangeActiveState(flag);
  CountUp();
}

// Swaps the button's graphic for the disabled picture and swaps them back after the pause, so that
// only one of the two shows.
Task EventCoopPageManager::DisableUpdateButton() {
  const auto show = [this](bool disabled) {
    m_updateDisable->SetActive(disabled);
    if (const auto graphic = m_pointUpdateButton->TargetGraphic()) graphic->Owner().SetActive(!disabled);
  };
  show(true);
  co_await Seconds{UPDATE_DISABLE_SECONDS};
  show(false);
}

// Sends the finish request. The flag goes off first, so a second touch while the request is under
// way sends no other; SetupFirstResultPage turns it on again.
void EventCoopPageManager::TapBalloon() {
  if (!m_tapEnable) return;
  m_tapEnable = false;
  auto finished = GetProxy<EventProxy>().RequestCoopEventFinish(m_dto->Code());
  // A visit that finishes by itself asks while its page is still being set up, and takes the answer in once it shows.
  if (IsActiveAndEnabled()) {
    StartTask(FinishParty(std::move(finished)));
  } else {
    m_pendingFinish = std::move(finished);
  }
}

void EventCoopPageManager::OnEnable() {
  // The exchange empties the pending answer as it takes it, so enabling the page again does not
  // await the same answer twice.
  if (m_pendingFinish) StartTask(FinishParty(*std::exchange(m_pendingFinish, std::nullopt)));
}

Task EventCoopPageManager::FinishParty(Answer<Shared<RewardsDTO>> finished) {
  // A refusal leaves the balloon untouched.
  if (!co_await finished) co_return;
  // Cleared only after the finish has succeeded, so the next visit gets the ordinary result page.
  // This visit goes on by m_isFirstResult, which was read earlier.
  if (const auto& info = GetProxy<UserProxy>().LoginInfo()->EventInfo()) info->SetForceEventTop(false);
  // Only the burst animation goes on with the tap and ends in the result page; the loop of a balloon that was not
  // filled never ends, so the page follows at once.
  const auto balloon = m_dto->IsClear() ? Balloon() : nullptr;
  if (balloon) {
    balloon->Tap();
  } else {
    SetupFirstResultPage();
  }
}

// Brings back the background and the inset that a first result visit had switched off. The burst
// animation calls it midway; SetupFirstResultPage calls it again because an unfilled balloon has
// no such animation.
void EventCoopPageManager::ShowSimpleChara() {
  m_BgImage->Owner().SetActive(true);
  m_WipeParent->SetActive(true);
  MakeTransparent(m_WipeParent);
  m_wipeHose->SetActive(false);
}

void EventCoopPageManager::SetupFirstResultPage() {
  m_tapEnable = true;
  if (m_isFirstResult) {
    // Set before the information opens, so that closing it plays this sound.
    SetInfoCloseCallback(Bind(this, [this] { PlaySe(BURST_INFO_CLOSE_SE); }));
    onInformation();
    PlaySe(BURST_SE);
  }
  for (const auto& shown : {m_canvas, m_FullScreenButton, m_SolbritePartyStart, m_updateDisable, m_itemReceivePopup})
    shown->SetActive(true);
  m_subButtons->SetActive(false);
  // No play in the result period: the party stands where the play buttons were.
  for (const auto& play : {m_NormalButton, m_EventButton}) {
    if (play) play->Owner().SetActive(false);
  }
  if (const auto graphic = m_pointUpdateButton->TargetGraphic()) graphic->Owner().SetActive(false);
  m_apRecoverPopup->SetActive(false);
  SwitchUI(true);
  // Must follow SwitchUI(true), so that the header is hidden whatever that call did with it.
  if (const auto header = Header()) header->Hide();
  ShowSimpleChara();
}

void EventCoopPageManager::SetResultPage() {
  // No play in the result period: the party stands where the play buttons were.
  for (const auto& play : {m_NormalButton, m_EventButton}) {
    if (play) play->Owner().SetActive(false);
  }
  if (const auto graphic = m_pointUpdateButton->TargetGraphic()) graphic->Owner().SetActive(false);
  m_updateDisable->SetActive(true);
  m_SolbritePartyStart->SetActive(true);
  // On a later visit the party button is only on display: it is locked and its disabled mark is
  // switched on.
  if (const auto button = m_SolbritePartyStart->GetComponent<Button>()) {
    button->SetInteractable(false);
    m_disableButton->SetActive(true);
  }
  PrepareInset();
}

void EventCoopPageManager::OnTwitter() {
  PlaySe(SE::COM_OK_S);
  // The visible badge means the bonus is still to be had: ReceiveShareBonus switches it off, while
  // the record may go on saying that a recovery is possible. Once it is off, sharing needs no
  // confirmation.
  if (m_dto->CanAPRecover() && m_apRecoverPopup->IsActiveSelf()) {
    m_twitterConfirmPopup->SetOkCallback(Bind(this, [this] {
      m_twitterConfirmPopup->CloseAndHide();
      PostTwitter();
    }));
    m_twitterConfirmPopup->Owner().SetActive(true);
    m_twitterConfirmPopup->Open(*GetProxy<UserProxy>().LoginInfo()->User());
    return;
  }
  PostTwitter();
}

// Picks the text by status and shares the captured picture. A status other than open or result
// leaves the text as it was. A share goes on to ConfirmShare, a picture that could not be saved to
// OnShareNotSaved.
void EventCoopPageManager::PostTwitter() {
  switch (m_dto->EventStatus()) {
    case EventStatus::OPEN:
      m_capture->SetTwitterText(
          Emoji::Convert(LocalizationManager::GetText("event_coop_top/twitter_before_balloon_text")));
      break;
    case EventStatus::RESULT:
      m_capture->SetTwitterText(
          Emoji::Convert(LocalizationManager::GetText("event_coop_top/twitter_after_balloon_text")));
      break;
    default: break;
  }
  m_capture->ShareEventCaptureImage(Bind(this, [this] { StartTask(ConfirmShare()); }),
                                    Bind(this, &EventCoopPageManager::OnShareNotSaved));
}

// Holds the loading view while asking, and each way out has to release it. No answer ends the
// share, an empty one confirms it at once, and a text is shown first, with the share confirmed
// when that dialog is answered.
Task EventCoopPageManager::ConfirmShare() {
  m_shareLoading = HoldLoadingView();
  const auto objection = co_await RootProxy()->RequestConfirmTwitter();
  if (!objection) {
    m_shareLoading.reset();
    co_return;
  }
  if (objection->empty()) co_return OnShareConfirmed();
  m_shareLoading.reset();
  // The text may spell its line breaks as a backslash and the letter n, two characters that are
  // turned into a real break here.
  DialogBuilder::OpenOkDialog(" ", ReplaceAll(*objection, "\\n", "\n"),
                              Bind(this, &EventCoopPageManager::OnShareConfirmed));
}

void EventCoopPageManager::OnShareNotSaved() {
  m_shareLoading.reset();
  DialogBuilder::OpenOkDialog(LocalizationManager::GetText("common/error"),
                              LocalizationManager::GetText("event_coop_top/share_not_saved"));
}

void EventCoopPageManager::OnShareConfirmed() {
  // Needed when ConfirmShare comes here directly, still holding the loading view. After the dialog
  // it has already been released.
  m_shareLoading.reset();
  m_capture->FinishAPIRequest();
  StartTask(ReceiveShareBonus());
}

// Fetches the bonus for a confirmed share: action points while the event is open, otherwise a
// reward.
Task EventCoopPageManager::ReceiveShareBonus() {
  EventProxy& events = GetProxy<EventProxy>();
  if (m_dto->EventStatus() == EventStatus::OPEN) {
    const auto recover = co_await events.RequestRecoverAP(m_dto->Code());
    if (!recover || !(*recover)->IsRecoverAP()) co_return;
    const Shared<UserDTO>& user = GetProxy<UserProxy>().LoginInfo()->User();
    // The popup opens before the user is updated, so it still receives the points from before the
    // recovery along with the new value.
    OpenTwitterAPRecoverPopup((*recover)->RecoveredCurrentAP(), *user);
    user->UpdateActionPoint((*recover)->RecoveredCurrentAP(), (*recover)->RestActionPointRecoverySeconds());
    UpdateHeader();
    m_apRecoverPopup->SetActive(false);
    co_return;
  }
  // Either sign is enough, because SetupFirstResultPage switches the badge on by itself, even if
  // the record was fetched when no reward was due yet.
  if (!m_dto->CanReceiveReward() && !m_itemReceivePopup->IsActiveSelf()) co_return;
  const auto rewards = co_await events.RequestTwitterReward(m_dto->Code(), 2);
  // Stops on a failed request, an empty list or an empty first entry. Only the first reward is
  // shown.
  if (!rewards || (*rewards)->Rewards().empty() || !(*rewards)->Rewards().front()) co_return;
  // The answer names the reward, not what the player now holds: the player's figures are fetched again.
  if (!co_await GetProxy<UserProxy>().RequsetUpdateUser()) co_return;
  UpdateHeader();
  const Shared<RewardDTO> reward = (*rewards)->Rewards().front();
  // Awaited so that the reward's asset is loaded before the popup opens with it.
  co_await RequestPreload({reward->AssetName()});
  OpenTwitterRewardPopup(reward);
  m_itemReceivePopup->SetActive(false);
}

void EventCoopPageManager::OpenTwitterAPRecoverPopup(int recoveredCurrentAP, const UserDTO& user) {
  m_twitterPopup->Owner().SetActive(true);
  m_twitterPopup->Open(recoveredCurrentAP, user);
}

void EventCoopPageManager::OpenTwitterRewardPopup(const Shared<RewardDTO>& reward) {
  m_twitterPopup->Owner().SetActive(true);
  m_twitterPopup->Open(reward, IconBuilder());
}

}  // namespace tunora
