/*
 * Shows what a play earned for the user: experience, gold, dropped items and the points of a
 * character-rank event. Fill sets every number to its value before the play and creates the reward
 * icons hidden; MainSequence then rolls or reveals them one after another. The Show methods draw
 * the state for a given amount added, so the same code serves the start and each frame of a roll.
 * ShowExp also moves m_CurrentRankData up as ranks are passed, and the rank-up dialog at the end
 * depends on that.
 */
#include "screens/result/rewards/result2_page.h"

#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/play/bonus_reward_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "scenes/icons/reward_marks.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/result/rewards/character_rank_event.h"
#include "screens/result/rewards/result_rank_up_dialog.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr float EXP_DURATION = 2;          // seconds
constexpr float MONEY_DURATION = 2;        // seconds
constexpr float EVENTREWARD_DURATION = 1;  // seconds
constexpr float EVENTTOTAL_DURATION = 1;   // seconds
/// In seconds.
constexpr float STEP_PAUSE = 0.3f;
constexpr float REWARD_INTERVAL = 0.2f;
/// In pixels.
constexpr float BAR_WIDTH = 270;
constexpr int64_t GOLD_MAX = 99'999'999;

// Caps only what is shown, at 99,999,999; the amount itself is not changed.
std::string GetGoldText(int64_t gold) { return GroupedNumber(std::min(gold, GOLD_MAX)); }

// Rounds down for positive amounts: half of 7 gives 3, and a fraction of 1 gives the whole amount.
int PartOf(int whole, double fraction) { return static_cast<int>(whole * fraction); }

}  // namespace

DESCRIBE(Result2Page) {
  REQUIRED_FIELDS(m_GetExp, m_Rank, m_NextRank, m_Gold, m_TotalGold, m_ExpRate, m_GoldRate, m_ItemRate, m_RewardRate);
  REQUIRED_FIELDS(m_RankBar, m_rewardContent, m_rewardScrollRect, m_noDrops, m_RewardItemIconSpPrefab,
                  m_RewardItemIconSpSpecialEventPrefab, m_spSprites);
  REQUIRED_FIELDS(m_resultEventRewardInfo, m_ResultRankUpDialog, m_characterRankEventRewardDialog);
}

void Result2Page::Fill() {
  EventProxy& events = GetProxy<EventProxy>();
  m_SpecialEventMaster = EventProxy::GetSpecialEventMaster(events.CurrentEventMasters());
  // ShowExp climbs from this rank, so it must be set before the first call below.
  m_CurrentRankData = m_ResultData->NowRank();
  for (const auto& reward : m_ResultData->ResultRewards()) CreateRewardIcon(reward);
  // Goes by the icons and not the rewards, since a reward that is neither item nor card gets no
  // icon.
  m_noDrops->SetActive(m_rewardIcons.empty());
  ShowExp(0);
  ShowGold(0);

  const RhythmEndDTO& end = *m_ResultData->RhythmEnd();
  m_ExpRate->SetText(GetText("result2_page/rate", end.UserRankLuckUpRate()));
  m_GoldRate->SetText(GetText("result2_page/rate", end.GoldLuckUpRate()));
  m_ItemRate->SetText(GetText("result2_page/rate", end.RoomUpRate()));
  m_RewardRate->SetText(GetText("result2_page/rate", end.DropLuckUpRate()));

  const auto& rankEvent = end.CharacterRankEvent();
  // The panel needs the play's points and the event's pictures. CoEventRewardAdd checks whether it
  // was activated here, so the test is not repeated there.
  if (!m_SpecialEventMaster || !rankEvent) return;
  m_resultEventRewardInfo->SetActive(true);
  m_resultEventRewardInfo->Setup(0, rankEvent->BonusValue(), 0, rankEvent->BeforeEventPoint(),
                                 events.GetEventDetailMaster(m_SpecialEventMaster->Code()), *m_SpecialEventMaster);
}

void Result2Page::CreateRewardIcon(const Shared<BonusRewardDTO>& reward) {
  Ref<GameObject> icon;
  if (const auto item = reward->Reward().As<ItemMasterDTO>()) {
    icon = IconBuilder()->CreateItem(m_rewardContent, item, reward->IconGainQuantity(), SizeType::SIZE_L)->GetObject();
    AddBadge(icon, reward);
  } else if (const auto card = reward->Reward().As<CardMasterDTO>()) {
    icon = IconBuilder()->CreateCardM(m_rewardContent, false, card, 0)->GetObject();
  } else {
    return;
  }
  // Stays hidden until CoItemAdd reveals it; the list keeps the order in which that happens.
  icon->SetActive(false);
  m_rewardIcons.push_back({reward, icon});
}

// An icon gets at most one badge. The event badge comes first and needs an SP reward and an event
// bonus above zero; the other needs an ABC reward with a bonus quantity of at least 1.
void Result2Page::AddBadge(const Ref<GameObject>& icon, const Shared<BonusRewardDTO>& reward) {
  const auto& rankEvent = m_ResultData->RhythmEnd()->CharacterRankEvent();
  if (rankEvent && rankEvent->BonusValue() > 0 && reward->IsSpKindSP()) {
    const auto badge = CopyObject(m_RewardItemIconSpSpecialEventPrefab, icon);
    if (!m_SpecialEventMaster) return;
    badge->GetComponent<RewardItemIconSpSpetialEvent>()->Setup(
        AssetsBinder()->LoadAsset<Sprite>(m_SpecialEventMaster->ResultEventIconTextureName()));
  } else if (reward->BonusQuantity() >= 1 && reward->IsSpKindABC()) {
    CopyObject(m_RewardItemIconSpPrefab, icon)->GetComponent<RewardItemIconSp>()->Setup(m_spSprites, reward);
  }
}

// Null means that the table has no such rank, which ShowExp takes as the top having been reached.
Shared<UserRankMasterDTO> Result2Page::GetUserRankMaster(int rank) const {
  for (const auto& master : m_ResultData->UserRankMasters()) {
    if (master->Rank() == rank) return master;
  }
  return nullptr;
}

// Works with experience counted from the very start: the start of the rank before the play, the
// progress in it, and the amount added. Say ranks 5, 6 and 7 start at 1000, 1300 and 1700, and the
// user has 250 in rank 5. Adding 100 makes 1350: rank 6, 50 into a span of 400, 350 to go, and a
// bar of 270 * 50 / 400 = 33.75 pixels.
void Result2Page::ShowExp(double added) {
  const double total = m_ResultData->NowRank()->TotalExp() + m_ResultData->NowExp() + added;
  auto next = GetUserRankMaster(m_CurrentRankData->Rank() + 1);
  // A loop, because one gain can pass several ranks. Reaching a threshold exactly counts as
  // passing it. The rank only moves up, so calls must come with growing amounts.
  while (next && next->TotalExp() <= total) {
    m_CurrentRankData = next;
    next = GetUserRankMaster(next->Rank() + 1);
  }
  // A span of 0 marks the top rank, where the text is blank, the bar is empty and the division
  // below is skipped.
  const int span = next ? next->TotalExp() - m_CurrentRankData->TotalExp() : 0;
  const double inRank = total - m_CurrentRankData->TotalExp();
  m_GetExp->SetText(GroupedNumber(std::llround(added)));
  m_Rank->SetText(std::to_string(m_CurrentRankData->Rank()));
  m_NextRank->SetText(span == 0 ? "" : GetText("result2_page/next_rank", static_cast<int>(span - inRank)));
  SetBarWidth(*m_RankBar, span == 0 ? 0 : BAR_WIDTH * static_cast<float>(inRank / span));
}

void Result2Page::ShowGold(int added) {
  m_Gold->SetText(GetGoldText(added));
  // Widened before adding, so the sum cannot overflow an int before GetGoldText caps it.
  m_TotalGold->SetText(GetGoldText(int64_t{m_ResultData->NowGold()} + added));
}

Task Result2Page::MainSequence() {
  AcceptTaps();
  co_await WaitOpening("result_page2_open");
  co_await CoExpBar();
  co_await CoGoldAdd();
  co_await CoItemAdd();
  if (m_ResultData->RhythmEnd()->CharacterRankEvent()) {
    co_await CoEventRewardAdd();
    co_await CoCharacterRankEventReward();
  }
  // Compares the rank that ShowExp has climbed to with the one before the play, so this must come
  // after CoExpBar.
  if (m_CurrentRankData->Rank() > m_ResultData->NowRank()->Rank()) OpenRankup();
  co_await Prompt();
  co_await Closing("result_page2_close");
  DispatchViewEvent(ResultEvent::FinishedPage2);
}

// Without a gain the display from Fill is already right, and neither sound nor roll starts.
Task Result2Page::CoExpBar() {
  const int gain = m_ResultData->GainExp();
  if (gain <= 0) co_return;
  SeManager()->PlaySeCount(SE::MUSICAL_RESULT_GAUGE_UP);
  co_await TimeCount(EXP_DURATION, [this, gain](double done) { ShowExp(gain * done); });
  SeManager()->StopSeCount(SE::MUSICAL_RESULT_GAUGE_UP);
}

Task Result2Page::CoGoldAdd() {
  co_await Seconds{STEP_PAUSE};
  if (const int gain = m_ResultData->GainGold(); gain > 0) {
    SeManager()->PlaySeCount(SE::MUSICAL_GET_MONEY);
    co_await TimeCount(MONEY_DURATION, [this, gain](float done) { ShowGold(PartOf(gain, done)); });
    SeManager()->StopSeCount(SE::MUSICAL_GET_MONEY);
  }
  co_await WaitUnlessTapped(STEP_PAUSE);
}

Task Result2Page::CoItemAdd() {
  for (const auto& [reward, icon] : m_rewardIcons) {
    icon->SetActive(true);
    // Gives the list a frame to take in the new icon before it is scrolled to the end; otherwise
    // the scroll could go by the old width.
    co_await NextFrame{};
    m_rewardScrollRect->SetHorizontalNormalizedPosition(1);
    // After a tap the remaining icons appear one per frame, with no sound and no pause.
    if (m_isClick) continue;
    const auto item = reward->Reward().As<ItemMasterDTO>();
    // A card is not an item, so it takes the ordinary sound.
    const bool isEventItem = item && item->UseType() == ItemMasterDTO::UseTypeKind::EVENT;
    PlaySe(isEventItem ? SE::MUSICAL_GET_ITEM_R : SE::MUSICAL_GET_ITEM_N);
    co_await Seconds{REWARD_INTERVAL};
  }
  co_await WaitUnlessTapped(STEP_PAUSE);
}

// Rolls the dropped gifts first and then both totals together, under one sound. With 300 points
// before and 60 to add, halfway through the second roll shows 30 gained and 330 in total. The
// callbacks borrow event and panel from this coroutine's frame, so both rolls must be awaited
// here.
Task Result2Page::CoEventRewardAdd() {
  const auto event = m_ResultData->RhythmEnd()->CharacterRankEvent();
  const auto panel = m_resultEventRewardInfo;
  if (!panel->IsActiveSelf() || event->AddQuantity() < 1) co_return;
  co_await Seconds{STEP_PAUSE};
  SeManager()->PlaySeCount(SE::MUSICAL_GET_MONEY);
  co_await TimeCount(EVENTREWARD_DURATION,
                     [&](float done) { panel->UpdateRewardNumber(PartOf(event->DropQuantity(), done)); });
  co_await TimeCount(EVENTTOTAL_DURATION, [&](float done) {
    const int added = PartOf(event->AddQuantity(), done);
    panel->UpdateGainTotalNumber(added);
    panel->UpdateTotalNumber(event->BeforeEventPoint() + added);
  });
  SeManager()->StopSeCount(SE::MUSICAL_GET_MONEY);
  co_await WaitUnlessTapped(STEP_PAUSE);
}

// Reads the event without a check; MainSequence calls it only when there is one.
Task Result2Page::CoCharacterRankEventReward() {
  const auto event = m_ResultData->RhythmEnd()->CharacterRankEvent();
  if (event->EventPointRewardMasters().empty() && event->RepeatRewards().empty()) co_return;
  // An empty title makes the dialog hide its picture and move the list up.
  const std::string title = m_SpecialEventMaster ? m_SpecialEventMaster->ResultEventDialogTitleTextureName() : "";
  m_characterRankEventRewardDialog->SetActive(true);
  m_characterRankEventRewardDialog->Setup(event->EventPointRewardMasters(), event->RepeatRewards(), title,
                                          IconBuilder());
  co_await RunDialog(m_characterRankEventRewardDialog);
}

void Result2Page::OpenRankup() {
  MusicalProxy& play = GetProxy<MusicalProxy>();
  auto editions = play.MasterFinder().FindAllMasters<StoryEditionMasterDTO>();
  // Keeps the story editions that are open at server time and require exactly the rank just
  // reached.
  std::erase_if(editions, [&](const auto& edition) {
    return !edition->InPeriod(play.ServerTime()) || edition->RequireUserRank() != m_CurrentRankData->Rank();
  });
  const int actionPoints = GetProxy<UserProxy>().LoginInfo()->User()->CurrentActionPoint();
  m_ResultRankUpDialog->SetActive(true);
  m_ResultRankUpDialog->SetData(*m_ResultData, *m_CurrentRankData, actionPoints, editions);
  PlaySe(SE::MUSICAL_RESULT_USER_RANKUP);
  // Started and not awaited, so MainSequence goes on to its prompt while the dialog runs.
  StartTask(RunDialog(m_ResultRankUpDialog));
}

}  // namespace tunora
