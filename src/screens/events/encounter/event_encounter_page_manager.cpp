/*
 * Fills the event's top page from one record and reacts to its buttons and to the contact
 * countdown. SetData stores the record and draws the parts from it; the event status decides which
 * buttons and dates are shown. OnStart then starts the countdown, relying on the contact button
 * state that SetData has left. When the countdown ends, OnTimeUp either turns the contact display
 * to waiting or, at the event's end, runs TermOver, which fetches a new record and redraws the
 * ranking button, the play buttons and the points. The buttons lead to other scenes or open the
 * history dialog.
 */
#include "screens/events/encounter/event_encounter_page_manager.h"

#include "engine/assets/prefab.h"
#include "engine/format/number_format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/encounter/encounter_proxy.h"
#include "proxies/event/event_proxy.h"
#include "records/encounter/encounter_dto.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/events/common/event_info.h"
#include "screens/events/encounter/encounter_history_dialog.h"

namespace tunora {

DESCRIBE(EventEncounterPageManager) {
  REQUIRED_FIELDS(m_rankingButton, m_rankingButtonCover, m_contactButton, m_contactStatus, m_racketIcon, m_ranking,
                  m_count, m_rankingText, m_totalPointText, m_nextRewardBulloon, m_remainingPoint, m_nextRewardName,
                  m_nextRewardIcon, m_itemIconSprites, m_medalObj, m_medalIcon, m_medalValue, m_historyDialogPrefab,
                  m_timer);
  // These fields are not declared in this class's own header but inherited, and the template has
  // to fill them as well.
  REQUIRED_FIELDS(m_BgImage, m_Duration, m_DurationHeld, m_DurationResult, m_StoryButton, m_StoryBalloon, m_StoryNumber,
                  m_EventButton, m_NormalButton, m_EventClose, m_NormalClose, m_GameClose);
  ACTIONS(OnStory, OnRanking, OnReward, OnContactButton);
}

namespace {

// Month before day, two digits each, without the year: 3 April 9:05 to 12 April 23:59 gives "04/03
// 09:05 〜 04/12 23:59".
std::string PeriodText(const DateTime& start, const DateTime& end) {
  return fmt::format("{:02}/{:02} {:02}:{:02} 〜 {:02}/{:02} {:02}:{:02}", start.Month(), start.Day(), start.Hour(),
                     start.Minute(), end.Month(), end.Day(), end.Hour(), end.Minute());
}

}  // namespace

void EventEncounterPageManager::SetData(Shared<EventEncounterDTO> eventEncounter) {
  m_eventEncounter = std::move(eventEncounter);
  SetGotoMissionButton(m_eventEncounter->IsWithMission(), m_eventEncounter->CompleteMissionCount());
  SetImages();
  SetTitleImage(m_eventEncounter->EventMasterData()->LogoTextureName());
  const std::string effect = m_eventEncounter->EventMasterData()->TopEffectName();
  // The effect is optional: without a parent for it, or without the asset in the binder, the page
  // goes on undecorated.
  if (m_BgEffect && AssetsBinder()->HasAsset(effect))
    Instantiate(AssetsBinder()->LoadAsset<Prefab>(effect), m_BgEffect);
  SetRankingButton();
  SetStoryBadge(static_cast<bool>(m_eventEncounter->EventChapter()), m_eventEncounter->StoryCount());
  SetPlayButtons();
  SetPeriod();
  SetPointAndRank();
  SetMedal();
  SetNextReward();
}

void EventEncounterPageManager::SetImages() {
  const EventMasterDTO& event = *m_eventEncounter->EventMasterData();
  // The event info is set in the callback, so it appears only once the background texture has
  // arrived.
  LoadAssetAsync<Texture>(event.TopTextureName(), [this](Shared<Texture> texture) {
    m_BgImage->SetTexture(texture);
    m_EventInfo->SetData(m_eventEncounter->EventMasterData()->InfoTextureName(*AssetsBinder()));
  });
  if (const auto& medal = m_eventEncounter->MedalItem()) {
    const std::string name = medal->TextureName(SizeType::SIZE_S);
    if (AssetsBinder()->HasAsset(name)) m_medalIcon->SetSprite(AssetsBinder()->LoadAsset<Sprite>(name));
  }
}

// The cover is shown exactly while the button is locked, which is during the COUNT status.
void EventEncounterPageManager::SetRankingButton() {
  const bool isCounting = m_eventEncounter->EventStatus() == EventStatus::COUNT;
  m_rankingButton->SetInteractable(!isCounting);
  m_rankingButtonCover->SetActive(isCounting);
}

void EventEncounterPageManager::SetPlayButtons() {
  const bool isOpen = m_eventEncounter->EventStatus() == EventStatus::OPEN;
  m_EventButton->SetInteractable(isOpen);
  m_NormalButton->SetInteractable(isOpen);
  m_EventClose->SetActive(!isOpen);
  m_NormalClose->SetActive(!isOpen);
  m_GameClose->SetActive(!isOpen);
  m_contactButton->SetActive(isOpen);
  // The rest describes the contact, whose button has just been hidden.
  if (!isOpen) return;
  const bool isInContact = GetProxy<EncounterProxy>().ExistsActiveContact();
  m_contactStatus->SetText(LocalizationManager::GetText(isInContact ? "event_encounter/status_contact"
                                                                    : "event_encounter/status_wait_contact"));
  m_racketIcon->SetActive(isInContact);
  m_timer->SetActive(isInContact);
}

void EventEncounterPageManager::SetPeriod() {
  const EventMasterDTO& event = *m_eventEncounter->EventMasterData();
  const bool isOpen = m_eventEncounter->EventStatus() == EventStatus::OPEN;
  // Any status but OPEN, so also COUNT, shows the result period.
  m_Duration->SetText(isOpen ? PeriodText(event.StartTime(), event.EndTime())
                             : PeriodText(event.ResultStartTime(), event.ResultEndTime()));
  m_DurationHeld->SetActive(isOpen);
  m_DurationResult->SetActive(!isOpen);
}

void EventEncounterPageManager::SetPointAndRank() {
  const bool isCounting = m_eventEncounter->EventStatus() == EventStatus::COUNT;
  m_totalPointText->SetText(FormatNumber(static_cast<int64_t>(m_eventEncounter->Point()), "#,0"));
  m_ranking->SetActive(!isCounting);
  m_count->SetActive(isCounting);
  if (!isCounting) m_rankingText->SetText(RankDisp(m_eventEncounter->Rank()));
}

void EventEncounterPageManager::SetMedal() {
  m_medalObj->SetActive(m_eventEncounter->EventStatus() == EventStatus::OPEN);
  m_medalValue->SetText(std::to_string(m_eventEncounter->Medal()));
}

// Tries the next point reward, then the repeat reward, then treats everything as achieved. With
// the next reward at 5000 points and 4200 earned, the remaining figure is 800.
void EventEncounterPageManager::SetNextReward() {
  if (const auto& next = m_eventEncounter->NextPointReward()) {
    m_remainingPoint->SetText(std::to_string(next->ReachPoint() - m_eventEncounter->Point()));
    m_nextRewardName->SetText(next->Reward()->Name());
    IconBuilder()->CreateIcon(&m_nextRewardIcon->Owner(), next->Reward(), -1);
  } else if (const auto& repeat = m_eventEncounter->RepeatReward()) {
    m_remainingPoint->SetText(std::to_string(repeat->GetRemainPoint(m_eventEncounter->Point())));
    // Other repeat types leave the name and the icon untouched.
    if (repeat->RewardRepeat() != EventRepeatMasterDTO::RewardRepeatType::LOTTERY) return;
    m_nextRewardName->SetText(LocalizationManager::GetText("event_page/lottery_repeat_reward"));
    ShowItemIconSprite(ItemIconSprite::LOTTERY);
  } else {
    m_nextRewardBulloon->SetActive(false);
    m_nextRewardName->SetText(LocalizationManager::GetText("common/reward_achievement"));
    ShowItemIconSprite(ItemIconSprite::COMPLETE);
  }
}

// COMPLETE takes sprite 0 and LOTTERY sprite 1; at() throws when the list is too short. The native
// size comes from the sprite, so it is set after it.
void EventEncounterPageManager::ShowItemIconSprite(ItemIconSprite sprite) {
  m_nextRewardIcon->SetSprite(m_itemIconSprites.at(static_cast<size_t>(sprite)));
  m_nextRewardIcon->SetNativeSize();
  m_nextRewardIcon->SetEnabled(true);
}

void EventEncounterPageManager::OnStart() {
  Super::OnStart();
  // SetPlayButtons turns this button on only while the event is open, so its state answers for the
  // status here. SetData has to come before.
  if (m_contactButton->IsActiveSelf()) StartTimer();
}

void EventEncounterPageManager::StartTimer() {
  const EncounterProxy& encounter = GetProxy<EncounterProxy>();
  if (!encounter.ExistsActiveContact()) return;
  // The timer calls back at once when the time is up already, so OnTimeUp may run before this call
  // returns.
  m_timer->StartTimer(*encounter.EncounterInfo()->EncounterCharacter(),
                      Bind(this, [this](EncounterTimer::TimeUpCause cause) { OnTimeUp(cause); }),
                      EncounterTimer::Mode::DEFAULT);
}

void EventEncounterPageManager::OnTimeUp(EncounterTimer::TimeUpCause cause) {
  if (cause == EncounterTimer::TimeUpCause::EVENT_LIMIT) {
    StartTask(TermOver());
    return;
  }
  m_contactStatus->SetText(LocalizationManager::GetText("event_encounter/status_wait_contact"));
  m_racketIcon->SetActive(false);
  // The contact may be gone from the proxy by now, so the info and its character are both tested.
  if (const auto& info = GetProxy<EncounterProxy>().EncounterInfo(); info && info->EncounterCharacter())
    info->EncounterCharacter()->TimeUp();
}

Task EventEncounterPageManager::TermOver() {
  // Lives in the coroutine's frame, so it lasts over both waits and ends on the early return as
  // well.
  const LoadingViewHold hold = HoldLoadingView();
  co_await Seconds{1};
  const Ref<EncounterProxy> encounter = &GetProxy<EncounterProxy>();
  const std::string code = m_eventEncounter->EventMasterData()->Code();
  const auto reloaded = co_await GetProxy<EventProxy>().RequestEventEncounter(code, encounter, true);
  if (!reloaded) co_return;  // the root has told the player and leads away
  // The record is replaced before the redraw, because the methods below take the new status from
  // it.
  m_eventEncounter = *reloaded;
  SetRankingButton();
  SetPlayButtons();
  SetPointAndRank();
  // Outside the encounter period, a contact that is still active could call back at once with
  // EVENT_LIMIT and start TermOver again.
  if (encounter->IsEncounterPeriod(m_eventEncounter->EventMasterData(), 0) && m_contactButton->IsActiveSelf())
    StartTimer();
}

void EventEncounterPageManager::OnStory() {
  // Stored before the scene changes, because the call in GotoEventSubPage carries no page.
  GetProxy<EventProxy>().SelectEventPage = EventProxy::EventSubPage::PointStory;
  GotoEventSubPage();
}

void EventEncounterPageManager::OnRanking() {
  GetProxy<EventProxy>().SelectEventPage = EventProxy::EventSubPage::PointRanking;
  GotoEventSubPage();
}

void EventEncounterPageManager::OnReward() {
  GetProxy<EventProxy>().SelectEventPage = EventProxy::EventSubPage::PointReward;
  GotoEventSubPage();
}

void EventEncounterPageManager::OnContactButton() {
  PlaySe(SE::COM_OK);
  // Asked anew at each press, so a contact that ended while the page was open leads to the
  // history.
  if (GetProxy<EncounterProxy>().ExistsActiveContact()) {
    GotoEncounterDetailPage();
  } else {
    OpenHistoryDialog();
  }
}

// Plays the sound for the three buttons that lead here. OnContactButton plays its own, so
// GotoEncounterDetailPage has none.
void EventEncounterPageManager::GotoEventSubPage() {
  PlaySe(SE::COM_OK);
  FadeOutAndCallScene(SceneName::EventSubPage, false);
}

void EventEncounterPageManager::GotoEncounterDetailPage() { FadeOutAndCallScene(SceneName::Encounter, false); }

void EventEncounterPageManager::OpenHistoryDialog() {
  const Ref<EncounterHistoryDialog> dialog = Clone(m_historyDialogPrefab, GetObject());
  dialog->Open(m_eventEncounter->EventMasterData()->Code(), EncounterHistoryDialog::Tab::DESCRIPTION);
}

}  // namespace tunora
