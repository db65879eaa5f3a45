#include "screens/events/valentine/event_valentine_character_detail_page.h"

#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/header/header_manager.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/input/common_keyboard.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_character_detail_requests.h"
#include "screens/events/common/event_send_amount.h"
#include "screens/events/special/event_special_character_detail_page.h"
#include "screens/events/special/event_special_detail_dialogs.h"
#include "screens/events/special/event_special_header.h"
#include "screens/events/valentine/chocolate_making.h"
#include "screens/events/valentine/valentine_calender.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

/// In seconds.
constexpr float GIVING_PAUSE = 0.5f;
constexpr float MAKING_EFFECT_SECONDS = 2;
constexpr float LEVELUP_EFFECT_SECONDS = 3;
constexpr float PRESENT_BUTTON_DELAY = 1;
constexpr float GRADE_PICTURE_DELAY = 1;
/// In seconds.
constexpr float AFTER_GRADEUP = 1;

std::string Colored(const std::string& text, const std::string& color) {
  return color.empty() ? text : "<color=#" + color + ">" + text + "</color>";
}

}  // namespace

DESCRIBE(EventValentineCharacterDetailPage) {
  REQUIRED_FIELDS(m_nextRewardWord, m_expRerainWord, m_howManyWord, m_limitWord, m_sendTotalTitleWord);
  REQUIRED_FIELDS(m_sendTotalUnitFontSize, m_storyButtonWord, m_rewardButtonWord, m_changeNumberColor);
  REQUIRED_FIELDS(m_nameHonorific, m_LockPresentDayWord, m_LockPresentLvWord, m_ConfirmPresentWord, m_MaxLevelWord);
  FIELDS(m_ChocolateGradesForRank);
  REQUIRED_FIELDS(m_bg, m_slide, m_ChocolateMakingLayerSlide, m_ChocolateMakingOverLayerSlide, m_characterNameText);
  REQUIRED_FIELDS(m_nextRewardIconBase, m_nextRewardBalloonImage, m_nextRewardBalloonText, m_nextRewardBalloon);
  REQUIRED_FIELDS(m_levelText, m_MaxLevelText, m_expText, m_expBar, m_remainExpText, m_howManyText);
  REQUIRED_FIELDS(m_sendAmount, m_sendTotalTitleText, m_sendTotalText, m_makeButton, m_presentButton);
  REQUIRED_FIELDS(m_storyButtonText, m_storyNew, m_rewardButtonText, m_LockPresentText, m_makeButtonDisableMask);
  REQUIRED_FIELDS(m_presentButtonDisableMask, m_totalPossessionBase);
  REQUIRED_FIELDS(m_totalPossessionPrefab, m_eventValentineSendConfirmDialog, m_eventValentineLevelupRewardDialog);
  REQUIRED_FIELDS(m_ValentineCalenderPrefab, m_ChocolateGradeupPrefab, m_ChocolateMaking, m_LevelupEffectParent);
  FIELDS(m_LevelupEffectPrefab);
  ACTIONS(OnStory, OnReward, OnUsePoint, OnPresent, SetSkip);
}

// ---- Set-up

void EventValentineCharacterDetailPage::Setup(const Shared<EventValentineDTO>& record,
                                              const Shared<EventCharacterListDTO>& character) {
  m_eventValentineDTO = record;
  m_eventCharacterListDTO = character;
  m_ranks.CreateEventCharacterRankMasters(GetProxy<MasterProxy>(), record->EventMasterData()->Code(), *character);
  const Shared<EventDetailMasterDTO>& detail = record->EventDetailMaster();
  m_unitWord = detail ? detail->ItemUnitName() : "";
  m_expDisplay.Setup({m_expText, m_expBar, m_remainExpText, m_sendTotalText, m_nextRewardIconBase, m_nextRewardBalloon},
                     {m_expRerainWord, m_unitWord, m_sendTotalUnitFontSize, m_changeNumberColor});

  // Off to the right, until the scene slides it in.
  m_slide->onRightOut();
  m_ChocolateMakingLayerSlide->onRightOut();
  m_ChocolateMakingOverLayerSlide->onRightOut();

  m_usablePoint = record->UsablePoint();
  m_sendAmount->Setup({
      .keyboard = GetObject()->GetComponentInChildren<CommonKeyboard>(),
      .pointsLimit = [self = Ref<Self>(this)] { return self ? self->UsablePointTotal() : 0; },
      .preview = Bind(this, &Self::PreviewAmount),
      .changed = Bind(this, &Self::UpdateMakeButton),
  });

  m_totalPossession =
      Clone(m_totalPossessionPrefab, m_totalPossessionBase)->GetComponent<EventValentineTotalPossession>();
  m_totalPossession->GetObject()->SetActive(true);
  m_totalPossession->Setup(m_unitWord);

  const std::string itemName = detail ? detail->EventItemName() : "";
  m_nextRewardBalloonText->SetText(GetText(m_nextRewardWord));
  m_howManyText->SetText(GetText(m_howManyWord, itemName));
  m_sendTotalTitleText->SetText(GetText(m_sendTotalTitleWord));
  m_storyButtonText->SetText(GetText(m_storyButtonWord));
  m_rewardButtonText->SetText(GetText(m_rewardButtonWord));
  m_MaxLevelText->SetText(GetText(m_MaxLevelWord));
  const Shared<CharacterMasterDTO>& master = character->CharacterMaster();
  m_characterNameText->SetText((master ? master->Name() : "") + GetText(m_nameHonorific));
  m_levelText->SetText("---");
  m_expText->SetText("---/---");
  m_expBar->SetFillAmount(0);
  m_remainExpText->SetText(GetText(m_expRerainWord) + "---" + m_unitWord);

  UpdateCharacterInfo(character);
  UpdateChocolateGrade(character->Rank());
  m_expDisplay.UpdateRewardIcon(IconBuilder(), m_ranks, character->Rank(), character->RankCap(),
                                character->CharacterMasterCode());
  UpdateUserInfo(m_usablePoint);
  UpdateUsable();

  m_sendAmount->SetMaxSendCount(GetMaxSendNumber(*character));
  m_sendAmount->UpdateSlider(m_sendAmount->SendCount());
  UpdateMakeButton(m_sendAmount->SendCount(), m_sendAmount->MaxSendCount());

  const int remainDays = GetProxy<EventValentineProxy>().SpanOfDays();
  if (master) m_ChocolateMaking->Setup(remainDays, m_ChocolateGrade, *master, *record->EventMasterData());
  UpdatePresentButton(remainDays, character->Rank());
}

Task EventValentineCharacterDetailPage::SetupSync(Shared<EventMasterDTO> eventMaster,
                                                  Shared<EventDetailMasterDTO> eventDetailMaster) {
  const auto prefab = co_await AssetAnswer<Prefab>(*this, EventValentineHeader::AssetPath);
  if (!prefab || !*prefab) co_return;
  m_header = Instantiate<EventValentineHeader>(*prefab, m_slide->GetObject());
  co_await m_header->Init(m_eventValentineDTO->EventStatus(), m_eventValentineDTO->Medal(),
                          m_eventValentineDTO->Point(), m_eventValentineDTO->Rank(), eventMaster->HeaderTextureName());

  const auto bg = co_await AssetAnswer<Texture>(
      *this, eventDetailMaster ? eventDetailMaster->OtherTextureName() : eventMaster->OtherTextureName());
  if (bg && *bg) {
    m_bg->SetTexture(*bg);
    m_bg->SetEnabled(true);
  }
  if (m_totalPossession) {
    const auto icon = co_await AssetAnswer<Texture>(*this, eventMaster->IconGiftTextureName());
    if (icon && *icon) m_totalPossession->SetupIcon(*icon);
  }
  if (m_LevelupEffectPrefab) {
    m_LevelupEffect = Clone(m_LevelupEffectPrefab, m_LevelupEffectParent);
    m_LevelupEffect->SetActive(false);
  }
}

void EventValentineCharacterDetailPage::UpdateEventValentine(const Shared<EventValentineDTO>& record) {
  m_eventValentineDTO = record;
  if (!m_header) return;
  m_header->UpdateTotalPoint(record->Point());
  m_header->UpdateRank(record->Rank());
}

void EventValentineCharacterDetailPage::UpdateUserInfo(int usablePoint) { m_totalPossession->UpdateTotal(usablePoint); }

void EventValentineCharacterDetailPage::CheckNewMark(bool isNew) { m_storyNew->SetActive(isNew); }

void EventValentineCharacterDetailPage::SlideIn(Action<> callback) {
  m_slide->onRightIn(std::move(callback));
  m_ChocolateMakingLayerSlide->onRightIn();
  m_ChocolateMakingOverLayerSlide->onRightIn();
}

void EventValentineCharacterDetailPage::SlideOut(Action<> callback) {
  m_slide->onRightOut(std::move(callback));
  m_ChocolateMakingLayerSlide->onRightOut();
  m_ChocolateMakingOverLayerSlide->onRightOut();
}

void EventValentineCharacterDetailPage::Calender(Action<> callback) {
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  const int days = valentine.SpanOfDays();
  const auto& saved = valentine.EventValentineUserData();
  const int shown = saved ? saved->remain_days : std::numeric_limits<int>::max();
  if (days < 1 || shown < 0 || days >= shown) {
    if (callback) callback();
    return;
  }
  m_calenderHold = OrvexUtils::HoldInputOff();
  // The page slides in once the calendar has gone: until then it waits out of sight, where a slide out leaves it.
  for (const Ref<Slide>& slide : {m_slide, m_ChocolateMakingLayerSlide, m_ChocolateMakingOverLayerSlide})
    slide->GetComponent<Animator>()->PlayFrom("RightOut", 1);
  const Ref<GameObject> sheet = Clone(m_ValentineCalenderPrefab, GetObject());
  sheet->SetActive(true);
  sheet->GetComponent<ValentineCalender>()->Setup(days, Bind(this, [this, days, sheet, callback = std::move(callback)] {
                                                    // A calendar serves one showing; the next visit makes its own.
                                                    sheet->Destroy();
                                                    GetProxy<EventValentineProxy>().UpdateValentineRemainDays(days);
                                                    m_calenderHold.Release();
                                                    if (callback) callback();
                                                  }));
}

// ---- The amount's limits

int EventValentineCharacterDetailPage::CurrentLimit(const EventCharacterListDTO& character) const {
  return character.Rank() < character.RankCap() ? USE_POINT_LIMIT : USE_POINT_LIMIT_OVER_CAP;
}

int EventValentineCharacterDetailPage::GetMaxSendNumber(const EventCharacterListDTO& character) {
  if (CurrentLimit(character) < 1) return m_usablePoint;
  return std::min(m_usablePoint, m_ranks.MissingToCap(character));
}

// ---- Displays

void EventValentineCharacterDetailPage::UpdateLevelText(int rank, int cap, const std::string& color) {
  const bool isCap = rank >= cap;
  m_levelText->SetText(Colored(std::to_string(rank), color));
  m_levelText->GetObject()->SetActive(!isCap);
  m_MaxLevelText->GetObject()->SetActive(isCap);
  if (isCap) m_MaxLevelText->SetText(Colored(GetText(m_MaxLevelWord), color));
}

void EventValentineCharacterDetailPage::UpdateCharacterInfo(const Shared<EventCharacterListDTO>& character) {
  if (!character) return;
  UpdateLevelText(character->Rank(), character->RankCap());
  m_expDisplay.ShowCharacter(m_ranks, *character);
}

void EventValentineCharacterDetailPage::UpdateChocolateGrade(int rank) {
  m_ChocolateGrade = 0;
  for (int i = 0; i < std::ssize(m_ChocolateGradesForRank); ++i) {
    if (m_ChocolateGradesForRank[i] <= rank) m_ChocolateGrade = i;
  }
}

void EventValentineCharacterDetailPage::UpdatePresentButton(int remainDays, int rank) {
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  const int actionRank = valentine.GetActionPossibleRankForEventCharacterGradeMaster();
  bool isLocked = true;
  if (remainDays >= 1) {
    m_LockPresentText->SetText(GetText(m_LockPresentDayWord));
  } else if (rank < actionRank) {
    m_LockPresentText->SetText(GetText(m_LockPresentLvWord, actionRank));
  } else if (actionRank < 0) {
    // No grade may be handed over: the lock keeps whatever it said.
  } else {
    isLocked = false;
  }
  m_LockPresentText->GetObject()->SetActive(isLocked);
  const auto grade = valentine.GetEventCharacterGradeMaster(rank);
  SetActivePresentButton(!isLocked && !m_isSending && grade && grade->IsAction());
}

void EventValentineCharacterDetailPage::UpdateUsable() {
  const EventCharacterListDTO& character = *m_eventCharacterListDTO;
  const int limit = CurrentLimit(character);
  const bool isPossible =
      limit < 1 || (m_ranks.TotalExpOf(character) < limit && character.Rank() < character.RankCap());
  const bool isOn = isPossible && m_usablePoint >= 1;
  if (!isPossible) {
    const auto& detail = m_eventValentineDTO->EventDetailMaster();
    m_howManyText->SetText(GetText(m_limitWord, detail ? detail->EventItemName() : ""));
  }
  m_sendAmount->SetActiveControls(isOn);
  SetActiveMakeButton(isOn);
}

void EventValentineCharacterDetailPage::SetActiveMakeButton(bool isOn) {
  m_makeButtonDisableMask->SetActive(!isOn);
  m_makeButton->SetInteractable(isOn);
}

void EventValentineCharacterDetailPage::SetActivePresentButton(bool isOn) {
  m_presentButtonDisableMask->SetActive(!isOn);
  m_presentButton->SetInteractable(isOn);
}

void EventValentineCharacterDetailPage::UpdateMakeButton(int amount, int max) {
  SetActiveMakeButton(!m_isSending && max > 0 && amount > 0);
}

// ---- The amount

void EventValentineCharacterDetailPage::PreviewAmount(int amount) {
  const EventCharacterListDTO& character = *m_eventCharacterListDTO;
  if (const auto predicted = m_expDisplay.PreviewAmount(m_ranks, character, amount))
    UpdateLevelText(predicted->Rank(), character.RankCap(),
                    predicted->Rank() > character.Rank() ? m_changeNumberColor : "");
}

// ---- Buttons

void EventValentineCharacterDetailPage::OnStory() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EventValentineCharacterDetailEvent::EVENT_EVENTVALENTINECHARACTERDETAIL_STORY);
}

void EventValentineCharacterDetailPage::OnReward() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EventValentineCharacterDetailEvent::EVENT_EVENTVALENTINECHARACTERDETAIL_REWARD);
}

void EventValentineCharacterDetailPage::SetSkip() {
  SeManager()->StopSe(SE::MUSICAL_RESULT_GAUGE_UP);
  m_expDisplay.Skip();
}

void EventValentineCharacterDetailPage::OnPresent() {
  if (m_isSending) return;
  PlaySe(SE::COM_OK);
  DialogBuilder::OpenNoTitleYesNoDialog(
      GetText(m_ConfirmPresentWord), Bind(this, [this] {
        DispatchViewEvent(EventValentineCharacterDetailEvent::EVENT_EVENTVALENTINECHARACTERDETAIL_PRESENT);
      }));
}

// ---- Making chocolate

void EventValentineCharacterDetailPage::OnUsePoint() {
  const int amount = m_sendAmount->SendCount();
  if (amount <= 0 || m_isSending) return;
  PlaySe(SE::COM_OK);
  const auto& dialog = m_eventValentineSendConfirmDialog;
  dialog->GetObject()->SetActive(true);
  dialog->Setup(amount, *m_eventCharacterListDTO, *m_eventValentineDTO, Bind(this, &Self::OnDecide), Bind(this, [this] {
                  m_eventValentineSendConfirmDialog->GetObject()->SetActive(false);
                  // A gift that the server refused leaves the dialog open; cancelling it gives the page back.
                  if (m_isAnswered) return;
                  m_isSending = false;
                  UpdateMakeButton(m_sendAmount->SendCount(), m_sendAmount->MaxSendCount());
                  UpdatePresentButton(GetProxy<EventValentineProxy>().SpanOfDays(), m_eventCharacterListDTO->Rank());
                }));
  dialog->Open();
}

void EventValentineCharacterDetailPage::OnDecide() {
  if (m_isSending) return;
  m_isSending = true;
  SetActiveMakeButton(false);
  SetActivePresentButton(false);
  const int before = m_usablePoint;
  auto param = MakeShared<EventValentineCharacterDetailEvent::UsePointParam>();
  param->eventCode = m_eventValentineDTO->EventMasterData()->Code();
  param->characterMasterCode = m_eventCharacterListDTO->CharacterMasterCode();
  param->usePoint = m_sendAmount->SendCount();
  param->callback = Bind(this, [this, before](const Shared<EventUsePointDTO>& result) {
    m_usablePoint = before;
    OnUsePointResult(result);
  });
  DispatchViewEvent(EventValentineCharacterDetailEvent::EVENT_EVENTVALENTINECHARACTERDETAIL_USE_POINT, param);
}

void EventValentineCharacterDetailPage::OnUsePointResult(const Shared<EventUsePointDTO>& result) {
  const Shared<EventCharacterListDTO> before = m_eventCharacterListDTO;
  const int before0 = m_usablePoint;
  const int after = result->UsablePoint();
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  // The room needs the character's exchange code, which the answer does not carry.
  const auto withReward = before.As<EventCharacterListWithExchangeRewardDTO>();
  m_eventCharacterListDTO = valentine.CreateEventCharacterListWithExchangeRewardDTO(
      *result->EventCharacterListDTO(), withReward ? withReward->ExchangeRewardMasterCode() : "");
  m_usablePoint = after;
  m_eventValentineDTO->SetUsablePoint(after);
  valentine.SelectCharacter = m_eventCharacterListDTO;
  m_isAnswered = true;
  m_eventValentineSendConfirmDialog->Close();
  StartTask(UsePointActionCO(m_eventCharacterListDTO, before, before0, after, before0 - after));
}

Task EventValentineCharacterDetailPage::UsePointActionCO(Shared<EventCharacterListDTO> now,
                                                         Shared<EventCharacterListDTO> before, int before0, int after,
                                                         int consumed) {
  Header()->OnTouchOff();
  co_await Seconds{GIVING_PAUSE};
  co_await ParameterActionCO(before, before0, consumed);

  if (now->Rank() != before->Rank())
    m_expDisplay.UpdateRewardIcon(IconBuilder(), m_ranks, now->Rank(), now->RankCap(), now->CharacterMasterCode());
  const int gradeBefore = m_ChocolateGrade;
  UpdateCharacterInfo(now);
  UpdateChocolateGrade(now->Rank());
  UpdateUserInfo(after);
  UpdateUsable();
  m_sendAmount->SetMaxSendCount(GetMaxSendNumber(*now));
  m_sendAmount->Reset();
  m_isSending = false;
  m_isAnswered = false;
  SetActiveMakeButton(false);
  if (gradeBefore >= 1) StartTask(MakingEffectFor(MAKING_EFFECT_SECONDS));

  const int remainDays = GetProxy<EventValentineProxy>().SpanOfDays();
  if (now->Rank() > before->Rank()) {
    if (m_LevelupEffect) StartTask(ShowFor(m_LevelupEffect, LEVELUP_EFFECT_SECONDS));
    co_await Seconds{PRESENT_BUTTON_DELAY};
    UpdatePresentButton(remainDays, now->Rank());
    if (m_ChocolateGrade > gradeBefore) {
      co_await ChocolateGradeupCO();
      co_await Seconds{AFTER_GRADEUP};
    }
    const auto touchable = Bind(this, [this] { Header()->OnTouchOn(); });
    if (!OpenRewardDialog(*now, before->Rank(), touchable)) touchable();
  } else {
    UpdatePresentButton(remainDays, now->Rank());
    Header()->OnTouchOn();
  }
}

Task EventValentineCharacterDetailPage::ParameterActionCO(Shared<EventCharacterListDTO> before, int before0,
                                                          int consumed) {
  const int cap = before->RankCap();
  co_await m_expDisplay.CountUp(*this, m_ranks, std::move(before), before0, consumed, DurationTime,
                                Bind(this, &Self::UpdateUserInfo),
                                Bind(this, [this, cap](int rank, bool) { UpdateLevelText(rank, cap); }));
}

Task EventValentineCharacterDetailPage::ShowFor(Ref<GameObject> object, float seconds) {
  object->SetActive(true);
  co_await Seconds{seconds};
  object->SetActive(false);
}

Task EventValentineCharacterDetailPage::MakingEffectFor(float seconds) {
  m_ChocolateMaking->PlayMaikingEffect();
  co_await Seconds{seconds};
  m_ChocolateMaking->StopMaikingEffect();
}

Task EventValentineCharacterDetailPage::ChocolateGradeupCO() {
  if (!m_ChocolateGradeup) {
    m_ChocolateGradeup = Clone(m_ChocolateGradeupPrefab, GetObject())->GetComponent<ChocolateGradeup>();
  }
  m_ChocolateGradeup->GetObject()->SetActive(true);
  const auto isFinished = std::make_shared<bool>(false);
  m_ChocolateGradeup->Play(m_ChocolateGrade, Bind(this, [this, isFinished] {
                             m_ChocolateGradeup->GetObject()->SetActive(false);
                             *isFinished = true;
                           }));
  co_await Seconds{GRADE_PICTURE_DELAY};
  m_ChocolateMaking->UpdateChocolateGrade(m_ChocolateGrade, *m_eventValentineDTO->EventMasterData());
  co_await Until{[isFinished] { return *isFinished; }};
}

bool EventValentineCharacterDetailPage::OpenRewardDialog(const EventCharacterListDTO& now, int previousRank,
                                                         Action<> closed) {
  return m_eventValentineLevelupRewardDialog->OpenOver(
      m_ranks.RankRewards(now.CharacterMasterCode(), previousRank, now.Rank()), IconBuilder(), now,
      *m_eventValentineDTO, std::move(closed));
}

}  // namespace tunora
