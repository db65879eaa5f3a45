/*
 * Drives the valentine character's detail page: it fills the displays, plays the days-left
 * calendar, limits the points that can be given and runs the sequence after a gift. The flow of a
 * gift starts with TakeGiven, which puts the new record in EventValentineProxy, and goes on in
 * GivingSequence, which counts up, plays effects and ends by giving touch back. m_ChocolateGrade
 * holds the grade last worked out from the rank, and comparing it before and after a gift decides
 * whether the grade-up is played.
 */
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
constexpr float MAKING_EFFECT_SECONDS = 2;
// In seconds; GivingSequence does not wait for it, so the effect can still be showing when the
// next steps begin.
constexpr float LEVELUP_EFFECT_SECONDS = 3;
/// In seconds.
constexpr float PRESENT_BUTTON_DELAY = 1;
// In seconds from the start of the grade-up animation until the page's own chocolate picture is
// changed.
constexpr float GRADE_PICTURE_DELAY = 1;
/// In seconds.
constexpr float AFTER_GRADEUP = 1;

// The colour comes without its hash sign, which is added here. An empty colour returns the plain
// text, which ShowLevel uses for a level that is not changing.
std::string Colored(const std::string& text, const std::string& color) {
  return color.empty() ? text : "<color=#" + color + ">" + text + "</color>";
}

}  // namespace

DESCRIBE(EventValentineCharacterDetailPage) {
  DescribeShared(type);
  REQUIRED_FIELDS(m_nameHonorific, m_LockPresentDayWord, m_LockPresentLvWord, m_ConfirmPresentWord, m_MaxLevelWord);
  FIELDS(m_ChocolateGradesForRank);
  REQUIRED_FIELDS(m_ChocolateMakingLayerSlide, m_ChocolateMakingOverLayerSlide, m_MaxLevelText);
  // The quoted name is the one the field is described under where it differs from the member's
  // name; renaming the member must leave it alone, or stored data no longer matches.
  REQUIRED_FIELD("m_makeButton", m_giveButton);
  REQUIRED_FIELD("m_makeButtonDisableMask", m_giveButtonDisableMask);
  REQUIRED_FIELDS(m_presentButton, m_LockPresentText, m_presentButtonDisableMask);
  REQUIRED_FIELD("m_eventValentineSendConfirmDialog", m_sendConfirmDialog);
  REQUIRED_FIELD("m_eventValentineLevelupRewardDialog", m_levelupRewardDialog);
  REQUIRED_FIELDS(m_ValentineCalenderPrefab, m_ChocolateGradeupPrefab, m_ChocolateMaking, m_LevelupEffectParent);
  FIELDS(m_LevelupEffectPrefab);
  ACTIONS(OnStory, OnReward, OnUsePoint, OnPresent, SetSkip);
}

// ---- Set-up

void EventValentineCharacterDetailPage::SetupOwn(const EventCharacterListDTO& character) {
  // A character without a master shows just the honorific, and its chocolate is not set up.
  const Shared<CharacterMasterDTO>& master = character.CharacterMaster();
  m_characterNameText->SetText((master ? master->Name() : "") + GetText(m_nameHonorific));
  m_MaxLevelText->SetText(GetText(m_MaxLevelWord));
  // Must come before the chocolate's Setup, which is given the m_ChocolateGrade worked out here.
  UpdateChocolateGrade(character.Rank());
  const int remainDays = GetProxy<EventValentineProxy>().SpanOfDays();
  if (master) m_ChocolateMaking->Setup(remainDays, m_ChocolateGrade, *master, *m_record->EventMasterData());
  UpdatePresentButton(remainDays, character.Rank());
}

Task EventValentineCharacterDetailPage::SetupSync(Shared<EventMasterDTO> eventMaster,
                                                  Shared<EventDetailMasterDTO> eventDetailMaster) {
  co_await LoadHeader(EventValentineHeader::AssetPath, eventMaster);
  // Without a header the rest of the set-up is left out: backdrop, gift icon and level-up effect.
  if (!m_header) co_return;

  // The detail master's texture is preferred; the event master's serves when there is no detail
  // master.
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
    // Made ahead and kept hidden, so that GivingSequence only has to show it. Without the optional
    // prefab, m_LevelupEffect is not set.
    m_LevelupEffect->SetActive(false);
  }
}

void EventValentineCharacterDetailPage::Calender(Action<> callback) {
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  const int days = valentine.SpanOfDays();
  const auto& saved = valentine.EventValentineUserData();
  // With nothing saved yet, the largest int stands in, so that any count of 1 or more is due for
  // showing.
  const int shown = saved ? saved->remain_days : std::numeric_limits<int>::max();
  // The calendar plays only when the count has dropped since the saved one: saved 5 and now 3
  // plays it, saved 3 and now 3 does not, and 0 days never does. The callback must still be called
  // here, because the scene shows the page from it.
  if (days < 1 || shown < 0 || days >= shown) {
    if (callback) callback();
    return;
  }
  // Kept in a member, as the hold has to outlast this call until the calendar's callback releases
  // it.
  m_calenderHold = OrvexUtils::HoldInputOff();
  // The page slides in once the calendar has gone: until then it waits out of sight, where a slide out leaves it.
  for (const Ref<Slide>& slide : {m_slide, m_ChocolateMakingLayerSlide, m_ChocolateMakingOverLayerSlide})
    slide->GetComponent<Animator>()->PlayFrom("RightOut", 1);
  const Ref<GameObject> sheet = Clone(m_ValentineCalenderPrefab, GetObject());
  sheet->SetActive(true);
  sheet->GetComponent<ValentineCalender>()->Setup(days, Bind(this, [this, days, sheet, callback = std::move(callback)] {
                                                    // A calendar serves one showing; the next visit makes its own.
                                                    sheet->Destroy();
                                                    // Told to the proxy only once the calendar has
                                                    // finished, so one that was cut short has not yet
                                                    // been counted as shown.
                                                    GetProxy<EventValentineProxy>().UpdateValentineRemainDays(days);
                                                    m_calenderHold.Release();
                                                    if (callback) callback();
                                                  }));
}

// ---- The amount's limits

int EventValentineCharacterDetailPage::CurrentLimit(const EventCharacterListDTO& character) const {
  // The limit depends on whether the rank has reached its cap. Both callers take a result below 1
  // to mean no limit.
  return character.Rank() < character.RankCap() ? USE_POINT_LIMIT : USE_POINT_LIMIT_OVER_CAP;
}

int EventValentineCharacterDetailPage::GetMaxSendNumber(const EventCharacterListDTO& character) {
  if (CurrentLimit(character) < 1) return m_usablePoint;
  // With 500 usable points and 120 missing to the cap, 120 can be sent; with 80 usable points, 80.
  return std::min(m_usablePoint, m_ranks.MissingToCap(character));
}

bool EventValentineCharacterDetailPage::MayBeGiven(const EventCharacterListDTO& character) const {
  const int limit = CurrentLimit(character);
  // Under a limit of 1000, a total of 999 may still grow if the rank is below its cap, while a
  // total of 1000 may not.
  return limit < 1 || (m_ranks.TotalExpOf(character) < limit && character.Rank() < character.RankCap());
}

// ---- Displays

void EventValentineCharacterDetailPage::ShowLevel(int rank, int cap, bool isChange) {
  const std::string color = isChange ? m_changeNumberColor : "";
  // At the cap the words for the highest level replace the number, so just one of the two texts is
  // active.
  const bool isCap = rank >= cap;
  m_levelText->SetText(Colored(std::to_string(rank), color));
  m_levelText->GetObject()->SetActive(!isCap);
  m_MaxLevelText->GetObject()->SetActive(isCap);
  if (isCap) m_MaxLevelText->SetText(Colored(GetText(m_MaxLevelWord), color));
}

void EventValentineCharacterDetailPage::UpdateChocolateGrade(int rank) {
  m_ChocolateGrade = 0;
  // The last entry not above the rank wins, so the list must ascend: with 1, 5, 10 and rank 7, the
  // grade is 1. A rank below the first entry also gives grade 0.
  for (int i = 0; i < std::ssize(m_ChocolateGradesForRank); ++i) {
    if (m_ChocolateGradesForRank[i] <= rank) m_ChocolateGrade = i;
  }
}

void EventValentineCharacterDetailPage::UpdatePresentButton(int remainDays, int rank) {
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  const int actionRank = valentine.GetActionPossibleRankForEventCharacterGradeMaster();
  bool isLocked = true;
  // The order decides which reason is shown: days left come before a rank that is too low. With 0
  // days left and an action rank of 5, rank 3 gets the level text with 5 in it, and rank 5
  // unlocks. A negative action rank falls through to the third branch.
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
  // Being unlocked is not enough: the button also stays off while a gift is being sent, or when
  // the grade for this rank is absent or has no action. The lock text can therefore be hidden
  // while the button is still disabled.
  SetActivePresentButton(!isLocked && !m_isSending && grade && grade->IsAction());
}

void EventValentineCharacterDetailPage::SetActivePresentButton(bool isOn) {
  m_presentButtonDisableMask->SetActive(!isOn);
  m_presentButton->SetInteractable(isOn);
}

// ---- Handing over

void EventValentineCharacterDetailPage::OnPresent() {
  if (m_isSending) return;
  PlaySe(SE::COM_OK);
  DialogBuilder::OpenNoTitleYesNoDialog(
      GetText(m_ConfirmPresentWord), Bind(this, [this] {
        // The scene handles this event by passing the selected character to the room and leaving
        // for it.
        DispatchViewEvent(EventValentineCharacterDetailEvent::EVENT_EVENTVALENTINECHARACTERDETAIL_PRESENT);
      }));
}

// ---- Making chocolate

void EventValentineCharacterDetailPage::OnSendCancelled() {
  // Works the button out again from the current record, as no gift has changed it.
  UpdatePresentButton(GetProxy<EventValentineProxy>().SpanOfDays(), m_eventCharacterListDTO->Rank());
}

Shared<EventCharacterListDTO> EventValentineCharacterDetailPage::TakeGiven(
    const EventUsePointDTO& result, const Shared<EventCharacterListDTO>& before) {
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  // The room needs the character's exchange code, which the answer does not carry.
  const auto withReward = before.As<EventCharacterListWithExchangeRewardDTO>();
  // Replacing the proxy's selection is what makes the scene's OnPresent hand the room the record
  // after the gift rather than the one before it.
  valentine.SelectCharacter = valentine.CreateEventCharacterListWithExchangeRewardDTO(
      *result.EventCharacterListDTO(), withReward ? withReward->ExchangeRewardMasterCode() : "");
  return valentine.SelectCharacter;
}

Task EventValentineCharacterDetailPage::GivingSequence(Shared<EventCharacterListDTO> now,
                                                       Shared<EventCharacterListDTO> before, int before0, int after) {
  // Must be read first, because UpdateChocolateGrade overwrites the member below.
  const int gradeBefore = m_ChocolateGrade;
  co_await CountUpGift(now, before, before0, after);
  UpdateChocolateGrade(now->Rank());
  // Started without waiting, so the sparkle runs beside the steps that follow. It is left out when
  // the grade before the gift was 0.
  if (gradeBefore >= 1) StartTask(MakingEffectFor(MAKING_EFFECT_SECONDS));

  const int remainDays = GetProxy<EventValentineProxy>().SpanOfDays();
  // With grade entries 1 and 5, going from rank 4 to 5 raises the grade from 0 to 1: the level-up
  // effect starts, the button is updated after a second, and the grade-up plays before the reward
  // dialog. Going from 5 to 6 leaves the grade alone and skips the grade-up.
  if (now->Rank() > before->Rank()) {
    StartTask(ShowFor(m_LevelupEffect, LEVELUP_EFFECT_SECONDS));
    co_await Seconds{PRESENT_BUTTON_DELAY};
    UpdatePresentButton(remainDays, now->Rank());
    if (m_ChocolateGrade > gradeBefore) {
      co_await ChocolateGradeupCO();
      co_await Seconds{AFTER_GRADEUP};
    }
    // Touch is given back after the dialog here and directly in the other branch; a new path
    // through this method has to do so as well.
    OpenRewardDialogThenTouch(*now, before->Rank());
  } else {
    UpdatePresentButton(remainDays, now->Rank());
    Header()->OnTouchOn();
  }
}

Task EventValentineCharacterDetailPage::MakingEffectFor(float seconds) {
  m_ChocolateMaking->PlayMaikingEffect();
  co_await Seconds{seconds};
  m_ChocolateMaking->StopMaikingEffect();
}

Task EventValentineCharacterDetailPage::ChocolateGradeupCO() {
  // Cloned at the first grade-up and reused afterwards. Play hides the view at its end, hence the
  // activation on each call.
  if (!m_ChocolateGradeup) {
    m_ChocolateGradeup = Clone(m_ChocolateGradeupPrefab, GetObject())->GetComponent<ChocolateGradeup>();
  }
  m_ChocolateGradeup->GetObject()->SetActive(true);
  // Started rather than awaited, so that the page's chocolate can change while the animation still
  // covers it; the handle is awaited at the end, so the caller goes on only when the animation is
  // over.
  const TaskHandle played = StartTask(m_ChocolateGradeup->Play(m_ChocolateGrade));
  co_await Seconds{GRADE_PICTURE_DELAY};
  m_ChocolateMaking->UpdateChocolateGrade(m_ChocolateGrade, *m_record->EventMasterData());
  co_await played;
}

}  // namespace tunora
