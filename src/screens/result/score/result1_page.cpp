/*
 * Runs the first result page from its opening to its close. Fill puts everything in place with the
 * counters at 0 and the animators halted, and MainSequence then lets the opening run, which raises
 * the handlers that start the counts, the rank effects and the voice. AnimationSkip ends that
 * phase whether or not the player clicked, and its flag keeps late handlers from starting new
 * counts. Event points follow if the play has an event reward, and the page reports itself
 * finished once it has closed.
 */
#include "screens/result/score/result1_page.h"

#include "engine/core/time.h"
#include "engine/graphics/texture.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/series/series_result_dto.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/indicators/stars.h"
#include "scenes/widgets/voice_subtitle_panel.h"
#include "screens/events/common/event_point_reward_dialog.h"
#include "screens/result/common/rank_effect.h"
#include "screens/result/score/event_panels.h"

namespace tunora {
namespace {

using Rank = ResultDTO::Rank;

constexpr char OPEN_STATE[] = "result_page1_open";
constexpr char EVENT_TOTAL_STATE[] = "result_page1_event_total";
/// In seconds.
constexpr float STEP_DELAY = 0.2f;
constexpr float EVENT_COUNT_SECONDS = 2;
constexpr int STAR_GAP = -6;

std::string VoiceCueOf(const CharacterMasterDTO& character, Rank rank) {
  switch (rank) {
    case Rank::RankS: return character.GetResultRankSVoiceCue();
    case Rank::RankA: return character.GetResultRankAVoiceCue();
    case Rank::RankB: return character.GetResultRankBVoiceCue();
    // Every rank without a case of its own shares the cue of RankC.
    default: return character.GetResultRankCVoiceCue();
  }
}

}  // namespace

DESCRIBE(ResultCharacterGroup) {}

void ResultCharacterGroup::PlayClose() {
  // SetOpeningSpeed drives this same animator and can halt it, so the speed is set here and not
  // assumed.
  GetAnimator()->SetSpeed(1);
  GetAnimator()->Play("result_page1_character_close");
}

DESCRIBE(Result1Page) {
  REQUIRED_FIELDS(m_SongInfo, m_NormalGroup, m_SeriesSongInfoPrefab, m_Jacket, m_character, m_singerTypeIcon,
                  m_difficultyIcon, m_SongName, m_SongLevelNum, m_Stars);
  REQUIRED_FIELDS(m_Score, m_HighScore, m_Combo, m_ComboList, m_NewRecord, m_ComboNewRecord, m_comboGroup);
  REQUIRED_FIELDS(m_RankSprite, m_ScoreRank, m_ComboRank, m_scoreRankEffect, m_comboRankEffect, m_rankEffectPrefab);
  REQUIRED_FIELDS(m_resultEventPoint, m_resultCharacterGroup, m_eventPointRewardDialog, m_SubTitlePanel);
  REQUIRED_FIELDS(m_Heading, m_ScoreNote, m_ComboNote);
  ACTIONS(OnScoreAnimationStart, OnComboAnimationStart, OnScoreRankSE, OnComboRankSE, OnSlideInSE);
}

void Result1Page::Fill() {
  m_countUpSE = Owner().AddComponent<CountUpSE>();
  m_countUpSE->SetRootView(this);
  const auto& eventReward = m_ResultData->RhythmEnd()->EventReward();
  // Looked up before the event panel is set up, which takes it, and kept for the reward dialog
  // later. Without an event reward it stays none.
  if (eventReward) m_eventDetail = GetProxy<EventProxy>().GetEventDetailMaster(eventReward->EventMaster()->Code());
  m_resultEventPoint->Setup(*m_ResultData, m_countUpSE, m_eventDetail);
  m_resultEventPoint->SetActive(static_cast<bool>(eventReward));

  ShowSong();
  ShowRank(*m_ScoreRank, m_ResultData->ScoreRank());
  ShowRank(*m_ComboRank, m_ResultData->ComboRank());
  m_NewRecord->SetActive(m_ResultData->IsNewRecordScore());
  m_ComboNewRecord->SetActive(m_ResultData->IsNewRecordCombo());
  ShowWhatCounts();
  for (const auto& number : {m_Score, m_HighScore, m_Combo}) number->Setup(0, CountNumber::FormatType::Comma);
  for (const auto& number : m_ComboList) number->Setup(0, CountNumber::FormatType::Comma);
  m_character->SetTexture(AssetsBinder()->LoadAsset<Texture>(Leader().Card()->MiddleTextureName()));
  // Holds the page and the leader's picture still until MainSequence starts them, so the opening
  // can't raise its handlers early.
  SetOpeningSpeed(0);
}

void Result1Page::ShowSong() {
  // A series has several songs, so its row of jackets replaces the single-song group, and the
  // return keeps the code below to results with one song.
  if (const auto series = m_ResultData.As<SeriesResultDTO>()) {
    m_NormalGroup->SetActive(false);
    Clone(m_SeriesSongInfoPrefab, m_SongInfo)->GetComponent<SeriesSongInfo>()->Setup(*series);
    return;
  }
  const auto profile = m_ResultData->MusicProfileMaster();
  const auto music = m_ResultData->MusicMaster();
  m_Jacket->SetTexture(AssetsBinder()->LoadAsset<Texture>(profile->SmallJacketTextureName()));
  m_singerTypeIcon->SetToImage(profile->SingerType());
  m_SongName->SetText(profile->Title());
  m_difficultyIcon->SetToImage(music->Difficulty());
  m_SongLevelNum->SetText(std::to_string(music->DifficultyLevel()));
  m_Stars->SetGap(STAR_GAP);
  m_Stars->SetValue(music->DifficultyLevel());
}

void Result1Page::ShowRank(Image& image, Rank rank) const {
  // Index 0 means that no rank is shown, and a play that was not cleared is forced to it. Other
  // ranks index m_RankSprite directly, so the list needs a sprite for each rank value; at() throws
  // on a missing one.
  const int index = m_ResultData->IsClear() ? static_cast<int>(rank) : 0;
  image.SetSprite(m_RankSprite.at(index));
  image.SetActive(index != 0);
}

// A play that is not cleared, and an auto play, count for less than the page shows: it says so.
void Result1Page::ShowWhatCounts() {
  using AutoPlayMode = ResultDTO::GameData::AutoPlayMode;
  // A cleared play keeps the heading it was laid out with.
  const bool isClear = m_ResultData->IsClear();
  if (!isClear)
    m_Heading->SetText(LocalizationManager::GetText(m_ResultData->IsLost() ? "result/lost" : "result/given_up"));
  // In the place of the rank, which such a play does not show.
  m_ScoreNote->SetActive(!isClear);
  // Only for a cleared auto play. An uncleared one has the note beside the score, so the two notes
  // never show together.
  m_ComboNote->SetActive(isClear && m_ResultData->AutoPlay() != AutoPlayMode::NO_USE);
}

void Result1Page::SetOpeningSpeed(float speed) {
  PageAnimator()->SetSpeed(speed);
  m_resultCharacterGroup->GetAnimator()->SetSpeed(speed);
}

Task Result1Page::MainSequence() {
  co_await Seconds{STEP_DELAY};
  SetOpeningSpeed(1);
  // Goes on at a click or when the opening has played through, whichever is first. AnimationSkip
  // follows in both cases, so the numbers are final from here on.
  co_await WaitClick([this] { return HasPlayed(OPEN_STATE); });
  AnimationSkip();
  if (m_ResultData->RhythmEnd()->EventReward()) {
    co_await PromptForMore();
    co_await EventPointSequence();
    m_comboGroup->SetActive(false);
  }
  co_await Prompt();

  // The voice task polls once a second and may still be waiting after quick clicks. Left running,
  // it could speak and bring the subtitle panel back during the close.
  m_voiceCoroutine.Stop();
  m_resultCharacterGroup->PlayClose();
  m_SubTitlePanel->SetActive(false);
  co_await Closing("result_page1_close");
  DispatchViewEvent(ResultEvent::FinishedPage1);
}

void Result1Page::OnScoreAnimationStart() {
  // Started before the check on purpose of order: a skipped opening still gets its voice, but no
  // new counts.
  m_voiceCoroutine = StartTask(PlayResultVoice());
  if (m_isAnimationSkiped) return;
  SetRankEffect(m_scoreRankEffect, m_ResultData->ScoreRank());
  m_countUpSE->Roll(m_Score, m_ResultData->Score());
  m_countUpSE->Roll(m_HighScore, m_ResultData->HighScore());
}

void Result1Page::OnComboAnimationStart() {
  if (m_isAnimationSkiped) return;
  SetRankEffect(m_comboRankEffect, m_ResultData->ComboRank());
  m_countUpSE->Roll(m_Combo, m_ResultData->MaxCombo());
  m_comboListCo = StartTask(CountGrades());
}

int Result1Page::GradeCount(size_t grade) const {
  const std::vector<int>& counts = m_ResultData->ComboList();
  // A row beyond the end of the list shows 0: with five rows and three counts, the last two are 0.
  return grade < counts.size() ? counts[grade] : 0;
}

Task Result1Page::CountGrades() {
  for (size_t grade = 0; grade < m_ComboList.size(); ++grade) {
    // The wait comes first, so the top grade starts one interval after the combo.
    co_await Seconds{CountUpSE::INTERVAL};
    m_countUpSE->Roll(m_ComboList[grade], GradeCount(grade));
  }
}

void Result1Page::SetRankEffect(const Ref<GameObject>& parent, Rank rank) {
  // The same plays that show no rank get no effect.
  if (!m_ResultData->IsClear() || rank == Rank::RankZ) return;
  Clone(m_rankEffectPrefab, parent)->GetComponent<RankEffect>()->Setup(rank);
}

void Result1Page::PlayRankSe(Rank rank) {
  // Relies on the enum rising towards RankS: RankC and anything below it stay silent.
  if (m_isAnimationSkiped || rank <= Rank::RankC) return;
  PlaySe(rank == Rank::RankS ? SE::MUSICAL_RESULT_RANK_S : SE::MUSICAL_RESULT_RANK_ABC);
}

void Result1Page::AnimationSkip() {
  // Set before the animator is sped up, because the rest of the opening may still raise its
  // handlers and they must not start new rolls.
  m_isAnimationSkiped = true;
  // Stopped before the counter is cleared, so that it can't roll another grade over the final
  // values set below.
  m_comboListCo.Stop();
  m_countUpSE->ClearCountUpSE();
  PageAnimator()->SetSpeed(SKIP_SPEED);
  m_Score->CountUp(m_ResultData->Score(), 0);
  m_HighScore->CountUp(m_ResultData->HighScore(), 0);
  m_Combo->CountUp(m_ResultData->MaxCombo(), 0);
  for (size_t grade = 0; grade < m_ComboList.size(); ++grade) m_ComboList[grade]->CountUp(GradeCount(grade), 0);
  m_scoreRankEffect->SetActive(false);
  m_comboRankEffect->SetActive(false);
}

// Waits for the flag that AnimationSkip sets, looking once a second, so the voice comes up to
// about a second after the opening has ended.
Task Result1Page::PlayResultVoice() {
  while (!m_isAnimationSkiped) co_await Seconds{1};
  const auto character = Leader().Character()->CharacterMaster();
  // An uncleared play gets the cue of RankC whatever its score rank is.
  const std::string cue = VoiceCueOf(*character, m_ResultData->IsClear() ? m_ResultData->ScoreRank() : Rank::RankC);
  // Without a cue there is no subtitle either.
  if (cue.empty()) co_return;
  PlayVoice(character->VoiceCode(), cue);
  m_SubTitlePanel->SetActive(true);
  m_SubTitlePanel->SetData("", character->GetVoiceCueWords(cue));
}

Task Result1Page::EventPointSequence() {
  co_await Seconds{STEP_DELAY};
  PlayState(EVENT_TOTAL_STATE);
  // Gives the animator a frame to enter the state before HasPlayed asks about it.
  co_await NextFrame{};
  co_await WaitClick([this] { return HasPlayed(EVENT_TOTAL_STATE); });
  // A click during the animation drops the counting altogether. Otherwise the count runs until the
  // next click or the time limit.
  if (m_isClick) {
    PageAnimator()->SetSpeed(SKIP_SPEED);
  } else {
    m_resultEventPoint->StartCountup();
    // The end is fixed once, when the lambda is made: a start at 10 seconds ends at 12, however
    // often it is asked.
    co_await WaitClick([end = Time::Game() + EVENT_COUNT_SECONDS] { return Time::Game() >= end; });
  }
  // Both branches meet here, so the totals and rates are final even if the count was cut short or
  // never began.
  m_resultEventPoint->Skip();

  const auto reward = m_ResultData->RhythmEnd()->EventReward();
  // The dialog opens if there is a reward of either kind.
  if (reward->EventPointRewardMasters().empty() && reward->RepeatRewards().empty()) co_return;
  co_await PromptForMore();
  m_eventPointRewardDialog->SetActive(true);
  m_eventPointRewardDialog->Setup(std::vector{reward}, IconBuilder(), m_eventDetail);
  co_await RunDialog(m_eventPointRewardDialog);
}

}  // namespace tunora
