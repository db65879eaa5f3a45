/*
 * Runs a page on which the player gives points to one event character. Setup must come first: it
 * stores the records that the other methods read and fills the displays. A gift then passes from
 * OpenSendConfirm over OnDecide and GivePoints to OnUsePointResult, which swaps in the new
 * character record and starts the event page's GivingSequence; CountUpGift and
 * OpenRewardDialogThenTouch are steps for that sequence. m_isSending locks the give button on the
 * way, and m_isAnswered tells the closing dialog whether the server took the gift.
 */
#include "screens/events/special/event_character_detail_page_base.h"

#include "engine/assets/prefab.h"
#include "engine/core/time.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "scenes/header/header_manager.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/input/common_keyboard.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_send_amount.h"
#include "screens/events/special/event_special_detail_dialogs.h"
#include "screens/events/special/event_special_header.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

/// In seconds.
constexpr float GIVING_PAUSE = 0.5f;

}  // namespace

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::DescribeShared(engine::ComponentType& type) {
  using Self = EventCharacterDetailPageBase;
  REQUIRED_FIELDS(m_nextRewardWord, m_expRerainWord, m_howManyWord, m_limitWord, m_sendTotalTitleWord);
  REQUIRED_FIELDS(m_sendTotalUnitFontSize, m_storyButtonWord, m_rewardButtonWord, m_changeNumberColor);
  REQUIRED_FIELDS(m_bg, m_slide, m_characterNameText, m_nextRewardIconBase, m_nextRewardBalloonImage);
  REQUIRED_FIELDS(m_nextRewardBalloonText, m_nextRewardBalloon, m_levelText, m_expText, m_expBar, m_remainExpText);
  REQUIRED_FIELDS(m_howManyText, m_sendAmount, m_sendTotalTitleText, m_sendTotalText, m_storyButtonText, m_storyNew);
  REQUIRED_FIELDS(m_rewardButtonText, m_totalPossessionBase, m_totalPossessionPrefab);
}

// ---- Set-up

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::Setup(const Shared<EventSpecialDTO>& record,
                                                   const Shared<EventCharacterListDTO>& character) {
  m_record = record;
  m_eventCharacterListDTO = character;
  m_ranks.CreateEventCharacterRankMasters(this->template GetProxy<MasterProxy>(), record->EventMasterData()->Code(),
                                          *character);
  const Shared<EventDetailMasterDTO>& detail = record->EventDetailMaster();
  // The unit has to be known before m_expDisplay and m_totalPossession are set up, as both take
  // it. An event without detail gets an empty unit.
  m_unitWord = detail ? detail->ItemUnitName() : "";
  m_expDisplay.Setup({m_expText, m_expBar, m_remainExpText, m_sendTotalText, m_nextRewardIconBase, m_nextRewardBalloon},
                     {m_expRerainWord, m_unitWord, m_sendTotalUnitFontSize, m_changeNumberColor});

  // Off to the right, until the scene slides it in.
  SlideOut();

  m_usablePoint = record->UsablePoint();
  m_sendAmount->Setup({
      .keyboard = GetObject()->template GetComponentInChildren<CommonKeyboard>(),
      .pointsLimit = [self = Ref<EventCharacterDetailPageBase>(this)] { return self ? self->PointsLimit() : 0; },
      .preview = Bind(this, &EventCharacterDetailPageBase::PreviewAmount),
      .changed = Bind(this, &EventCharacterDetailPageBase::UpdateGiveButton),
  });

  m_totalPossession =
      Clone(m_totalPossessionPrefab, m_totalPossessionBase)->template GetComponent<EventSpecialTotalPossession>();
  m_totalPossession->GetObject()->SetActive(true);
  m_totalPossession->Setup(m_unitWord);

  m_nextRewardBalloonText->SetText(GetText(m_nextRewardWord));
  m_howManyText->SetText(GetText(m_howManyWord, detail ? detail->EventItemName() : ""));
  m_sendTotalTitleText->SetText(GetText(m_sendTotalTitleWord));
  m_storyButtonText->SetText(GetText(m_storyButtonWord));
  m_rewardButtonText->SetText(GetText(m_rewardButtonWord));
  m_levelText->SetText("---");
  m_expText->SetText("---/---");
  m_expBar->SetFillAmount(0);
  m_remainExpText->SetText(GetText(m_expRerainWord) + "---" + m_unitWord);

  UpdateCharacterInfo(character);
  m_expDisplay.UpdateRewardIcon(this->IconBuilder(), m_ranks, character->Rank(), character->RankCap(),
                                character->CharacterMasterCode());
  UpdateUserInfo(m_usablePoint);
  // UpdateUsable does not look at the amount and may turn the give button on; UpdateGiveButton
  // below has the last word. With 50 points held and an amount of 0 the button is first on, then
  // off.
  UpdateUsable();

  m_sendAmount->SetMaxSendCount(GetMaxSendNumber(*character));
  m_sendAmount->UpdateSlider(m_sendAmount->SendCount());
  UpdateGiveButton(m_sendAmount->SendCount(), m_sendAmount->MaxSendCount());
  SetupOwn(*character);
}

// Reads m_record, so Setup has to run before the prefab arrives. The figures are taken only after
// the load, so a record that UpdateEventRecord brought meanwhile is the one shown.
template <class PageBase>
Task EventCharacterDetailPageBase<PageBase>::LoadHeader(const char* assetPath, Shared<EventMasterDTO> eventMaster) {
  const auto prefab = co_await AssetAnswer<Prefab>(*this, assetPath);
  if (!prefab || !*prefab) co_return;
  m_header = Instantiate<EventSpecialHeader>(*prefab, m_slide->GetObject());
  co_await m_header->Init(m_record->EventStatus(), m_record->Medal(), m_record->Point(), m_record->Rank(),
                          eventMaster->HeaderTextureName());
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::UpdateEventRecord(const Shared<EventSpecialDTO>& record) {
  // Kept even while there is no header yet, for LoadHeader to read once the prefab has come.
  m_record = record;
  if (!m_header) return;
  m_header->UpdateTotalPoint(record->Point());
  m_header->UpdateRank(record->Rank());
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::UpdateUserInfo(int usablePoint) {
  m_totalPossession->UpdateTotal(usablePoint);
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::CheckNewMark(bool isNew) {
  m_storyNew->SetActive(isNew);
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::SlideIn(Action<> callback) {
  m_slide->onRightIn(std::move(callback));
  for (const Ref<Slide>& slide : CompanionSlides()) slide->onRightIn();
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::SlideOut(Action<> callback) {
  m_slide->onRightOut(std::move(callback));
  for (const Ref<Slide>& slide : CompanionSlides()) slide->onRightOut();
}

// ---- Displays

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::UpdateCharacterInfo(const Shared<EventCharacterListDTO>& character) {
  if (!character) return;
  ShowLevel(character->Rank(), character->RankCap(), false);
  m_expDisplay.ShowCharacter(m_ranks, *character);
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::ShowCountedLevel(int rank, int cap, bool isRisen) {
  if (isRisen) ShowLevel(rank, cap, false);
}

// Two things turn the controls off: the event page's rule that the character may not be given
// more, or fewer than one point held. Only the first changes the text, from the question to the
// limit.
template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::UpdateUsable() {
  const EventCharacterListDTO& character = *m_eventCharacterListDTO;
  const bool isPossible = MayBeGiven(character);
  const bool isOn = isPossible && m_usablePoint >= 1;
  if (!isPossible) {
    const auto& detail = m_record->EventDetailMaster();
    m_howManyText->SetText(GetText(m_limitWord, detail ? detail->EventItemName() : ""));
  }
  m_sendAmount->SetActiveControls(isOn);
  SetActiveGiveButton(isOn);
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::SetActiveGiveButton(bool isOn) {
  m_giveButtonDisableMask->SetActive(!isOn);
  m_giveButton->SetInteractable(isOn);
}

// While a gift is on its way the button stays off whatever the amount, so a change of the amount
// cannot bring it back.
template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::UpdateGiveButton(int amount, int max) {
  SetActiveGiveButton(!m_isSending && max > 0 && amount > 0);
}

// The level stays as it is when there is no prediction. From rank 4, a predicted rank 5 is shown
// as a change, a predicted 4 is not.
template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::PreviewAmount(int amount) {
  const EventCharacterListDTO& character = *m_eventCharacterListDTO;
  if (const auto predicted = m_expDisplay.PreviewAmount(m_ranks, character, amount))
    ShowLevel(predicted->Rank(), character.RankCap(), predicted->Rank() > character.Rank());
}

// ---- Buttons

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::OnStory() {
  PlaySe(SE::COM_OK);
  this->DispatchViewEvent(EventCharacterDetailEvent::Story);
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::OnReward() {
  PlaySe(SE::COM_OK);
  this->DispatchViewEvent(EventCharacterDetailEvent::Reward);
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::SetSkip() {
  this->SeManager()->StopSe(SE::MUSICAL_RESULT_GAUGE_UP);
  m_expDisplay.Skip();
}

// ---- Giving

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::OpenSendConfirm() {
  // The dialog shows the amount read here, while OnDecide reads the control again; the two agree
  // only as long as the amount stays untouched behind the open dialog.
  const int amount = m_sendAmount->SendCount();
  if (amount <= 0 || m_isSending) return;
  PlaySe(SE::COM_OK);
  m_sendConfirmDialog->GetObject()->SetActive(true);
  m_sendConfirmDialog->Setup(amount, *m_eventCharacterListDTO, *m_record,
                             Bind(this, &EventCharacterDetailPageBase::OnDecide), Bind(this, [this] {
                               m_sendConfirmDialog->GetObject()->SetActive(false);
                               // A gift that the server refused leaves the dialog open; cancelling it gives the page
                               // back.
                               if (m_isAnswered) return;
                               m_isSending = false;
                               UpdateGiveButton(m_sendAmount->SendCount(), m_sendAmount->MaxSendCount());
                               OnSendCancelled();
                             }));
  m_sendConfirmDialog->Open();
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::OnDecide() {
  if (m_isSending) return;
  // Goes up before the request, so a second tap ends at the test above. It comes down in
  // CountUpGift, or in the dialog's cancel callback after a refused gift.
  m_isSending = true;
  SetActiveGiveButton(false);
  OnSending();
  this->StartTask(GivePoints(m_eventCharacterListDTO->CharacterMasterCode(), m_sendAmount->SendCount(), m_usablePoint));
}

// The parameters are values because the coroutine reads them after its caller has returned. The
// loading view is held until the coroutine ends, which covers the gift, the user update and the
// detail refresh.
template <class PageBase>
Task EventCharacterDetailPageBase<PageBase>::GivePoints(std::string characterMasterCode, int amount, int before) {
  const LoadingViewHold loading = this->HoldLoadingView();
  const auto result = co_await this->template GetProxy<EventProxy>().RequestUsePoint(
      m_record->EventMasterData()->Code(), characterMasterCode, amount);
  if (!result) co_return;
  // The levels reached pay their rewards at once, and the answer does not hold what the player now has: the player's
  // figures are fetched again, for the header and every screen that reads them.
  const int previousRank = m_eventCharacterListDTO->Rank();
  if (!m_ranks.RankRewards(characterMasterCode, previousRank, (*result)->EventCharacterListDTO()->Rank()).empty()) {
    if (!co_await this->template GetProxy<UserProxy>().RequsetUpdateUser()) co_return;
  }
  if (m_refreshDetail) co_await m_refreshDetail();
  // Puts back the points held at the decide, whatever the refresh has done to them:
  // OnUsePointResult takes m_usablePoint as the balance before the gift.
  m_usablePoint = before;
  OnUsePointResult(*result);
}

template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::OnUsePointResult(const Shared<EventUsePointDTO>& result) {
  // The old record and balance are set aside before they are replaced below, since the sequence
  // counts from the old state to the new.
  const Shared<EventCharacterListDTO> before = m_eventCharacterListDTO;
  const int before0 = m_usablePoint;
  const int after = result->UsablePoint();
  m_eventCharacterListDTO = TakeGiven(*result, before);
  m_usablePoint = after;
  m_record->SetUsablePoint(after);
  // Must be set before Close: the dialog's callback then only hides the dialog and leaves
  // m_isSending on for the sequence.
  m_isAnswered = true;
  m_sendConfirmDialog->Close();
  this->StartTask(GivingSequence(m_eventCharacterListDTO, before, before0, after));
}

template <class PageBase>
Task EventCharacterDetailPageBase<PageBase>::CountUpGift(Shared<EventCharacterListDTO> now,
                                                         Shared<EventCharacterListDTO> before, int before0, int after) {
  this->Header()->OnTouchOff();
  co_await Seconds{GIVING_PAUSE};
  const int cap = before->RankCap();
  // The amount given is the difference of the balances: from 120 to 90 points, 30 are counted. The
  // cap stays that of the old record throughout the count.
  co_await m_expDisplay.CountUp(
      *this, m_ranks, before, before0, before0 - after, DurationTime,
      Bind(this, &EventCharacterDetailPageBase::UpdateUserInfo),
      Bind(this, [this, cap](int rank, bool isRisen) { ShowCountedLevel(rank, cap, isRisen); }));

  if (now->Rank() != before->Rank())
    m_expDisplay.UpdateRewardIcon(this->IconBuilder(), m_ranks, now->Rank(), now->RankCap(),
                                  now->CharacterMasterCode());
  // The displays are set from the new record, so they end on its figures however the count went.
  UpdateCharacterInfo(now);
  UpdateUserInfo(after);
  UpdateUsable();
  m_sendAmount->SetMaxSendCount(GetMaxSendNumber(*now));
  m_sendAmount->Reset();
  m_isSending = false;
  m_isAnswered = false;
  // UpdateUsable may have turned the button on for the points left; with the amount back at
  // nothing it has to be off until the player sets a new one.
  SetActiveGiveButton(false);
}

// Either the dialog takes the callback or, when OpenOver returns false, it is called here at once.
// CountUpGift turned the header's touches off, so a sequence built on it has to get here or turn
// them on itself.
template <class PageBase>
void EventCharacterDetailPageBase<PageBase>::OpenRewardDialogThenTouch(const EventCharacterListDTO& now,
                                                                       int previousRank) {
  const auto touchable = Bind(this, [this] { this->Header()->OnTouchOn(); });
  if (!m_levelupRewardDialog->OpenOver(m_ranks.RankRewards(now.CharacterMasterCode(), previousRank, now.Rank()),
                                       this->IconBuilder(), now, *m_record, touchable))
    touchable();
}

// Without an object it ends at once instead of waiting, so a sequence that awaits it loses no
// time.
template <class PageBase>
Task EventCharacterDetailPageBase<PageBase>::ShowFor(Ref<GameObject> object, float seconds) {
  if (!object) co_return;
  object->SetActive(true);
  co_await Seconds{seconds};
  object->SetActive(false);
}

// The method bodies are in this .cpp, so other sources can link only against the page bases
// instantiated here. A further base needs its own line here, with the extern counterpart in the
// header.
template class EventCharacterDetailPageBase<UIBasePage>;
template class EventCharacterDetailPageBase<ChibiCharaPageBase>;

}  // namespace tunora
