/*
 * Plays the growth of the deck and interrupts it for rank-up dialogs. MainSequence fills the list,
 * runs the first deck's cards through CoCard, then prompts and closes. Rank-ups that the cards
 * raise meanwhile are queued in m_stackList, which UpdateStackDialog works off one dialog at a
 * time. While that queue holds an entry, CoCard's clock stands still.
 */
#include "screens/result/cards/result3_page.h"

#include "engine/core/time.h"
#include "presentation/audio/se_manager.h"
#include "records/card/card_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "screens/result/cards/character_rank_dialogs.h"

namespace tunora {
namespace {

// In seconds, and equal to the cards' own DURATION: a shorter wait would let SetSkip cut the bars
// off.
constexpr float CARD_SECONDS = 2;

}  // namespace

DESCRIBE(Result3Page) {
  REQUIRED_FIELDS(m_OrderList, m_TapLayer, m_rankupRewardDialog, m_situationCardDialog);
  ACTIONS(OnMoveRightOrder, OnMoveLeftOrder);
}

Task Result3Page::MainSequence() {
  // Comes before SetUp, which jumps the later decks to their end state and can already raise
  // rank-ups.
  AddViewEventHandler(ResultCardEvent::EVENT_CHARACTER_RANKUP, &Result3Page::OnCharacterRankup);
  m_OrderList->SetUp(IconBuilder(), m_ResultData->ResultDeck());
  m_OrderList->SetCallback(Bind(this, [this] { OnClick(); }), Bind(this, [this] { m_enableClick = false; }),
                           Bind(this, [this] { m_enableClick = true; }));
  co_await WaitOpening("result_page3_open");
  co_await CoCard();
  if (m_OrderList->IsExistsMultiOrder()) {
    // The drag layout takes over from the tap layer. A short touch on it reaches OnClick through
    // the tap callback above, so the prompt can still be answered.
    m_TapLayer->SetActive(false);
    m_OrderList->EnableDrag();
  }
  co_await Prompt();
  co_await Closing("result_page3_close");
  DispatchViewEvent(ResultEvent::FinishedPage3);
}

Task Result3Page::CoCard() {
  if (!m_stackList.empty()) ResultCardPause(true);
  for (const auto& card : m_OrderList->ResultCards()) card->SetStart();
  AcceptTaps();
  for (float elapsed = 0; !m_isClick && elapsed < CARD_SECONDS;) {
    co_await NextFrame{};
    if (m_stackList.empty()) elapsed += Time::Delta();
  }
  // Also without a tap: a rank that is reached in the bars' last frame must not come after the prompt.
  for (const auto& card : m_OrderList->ResultCards()) card->SetSkip();
  // A card acts on the skip when its count next resumes, so an empty queue proves nothing before
  // that.
  co_await NextFrame{};
  while (!m_stackList.empty()) co_await NextFrame{};
}

void Result3Page::MoveOrder(ResultOrderList::Direction direction) {
  // The flag doubles as a lock against a second slide; the end-slide callback opens it again.
  if (std::exchange(m_enableClick, false)) StartTask(m_OrderList->MoveOrderList(direction));
}

void Result3Page::OnCharacterRankup(Shared<ResultCardEvent::CharacterRankupParam> param) {
  const std::string character = param->cardDTO->Character()->CharacterMaster()->Code();
  if (!m_displayedRankups.emplace(character, param->rank).second) return;
  // Read before the pushes: an open dialog keeps its entry queued, so a second UpdateStackDialog
  // is not started beside the first.
  const bool wasIdle = m_stackList.empty();
  const RankupParam entries[] = {{param, m_ResultData->GetCharactersRankupRewards(param->rank, character), false},
                                 {param, m_ResultData->GetSituationRewards(param->rank, character), true}};
  for (const RankupParam& entry : entries) {
    if (!entry.rewards.empty()) m_stackList.push_back(entry);
  }
  if (wasIdle) StartTask(UpdateStackDialog());
}

Task Result3Page::UpdateStackDialog() {
  // The entry is popped after its dialog has closed. Nothing suspends between the release and the
  // next pause, so the cards don't move between two queued dialogs.
  for (; !m_stackList.empty(); m_stackList.pop_front()) {
    ResultCardPause(true);
    co_await RunDialog(SetupDialog(m_stackList.front()));
    ResultCardPause(false);
  }
}

Ref<BaseDialog> Result3Page::SetupDialog(const RankupParam& entry) {
  if (entry.isSituationCard) {
    PlaySe(SE::MUSICAL_GET_ITEM_SR);
    m_situationCardDialog->SetActive(true);
    m_situationCardDialog->Setup(entry.rewards, IconBuilder());
    return m_situationCardDialog;
  }
  PlaySe(SE::MUSICAL_RESULT_CARD_LEVELUP);
  m_rankupRewardDialog->SetActive(true);
  m_rankupRewardDialog->Setup(entry.param->rank, *entry.param->cardDTO, entry.rewards, IconBuilder());
  return m_rankupRewardDialog;
}

void Result3Page::ResultCardPause(bool pause) {
  for (const auto& card : m_OrderList->ResultCards()) card->SetPause(pause);
  if (pause) {
    SeManager()->PauseSe(SE::MUSICAL_RESULT_GAUGE_UP);
  } else {
    SeManager()->ResumeSe(SE::MUSICAL_RESULT_GAUGE_UP);
  }
}

}  // namespace tunora
