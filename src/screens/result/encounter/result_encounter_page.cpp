/*
 * Plays out what one play adds to an encounter character's practice. Fill casts the result, picks
 * the point thresholds and puts the page in its state before the play, with score 0 and the
 * earlier balls lit. MainSequence then rolls the score up, lights the new ball and, if the
 * practice has reached its goal, goes on to the event points and their reward dialog. Current
 * reads the character as the result holds it after the play, Previous as it was before, and most
 * figures here combine one of them with the score of this play.
 */
#include "screens/result/encounter/result_encounter_page.h"

#include "engine/format/format.h"
#include "engine/graphics/texture.h"
#include "presentation/audio/se_manager.h"
#include "records/character/character_master_dto.h"
#include "records/encounter/encounter_dto.h"
#include "records/encounter/encounter_master_dto.h"
#include "records/encounter/encounter_result_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "screens/events/common/event_point_reward_dialog.h"

namespace tunora {
namespace {

constexpr char POINTS_STATE[] = "result_encounter_open2";
constexpr float SCORE_DURATION = 2;  // seconds
/// In seconds, as is the pause between steps.
constexpr float GAUGE_PAUSE = 0.5f;
/// In seconds.
constexpr float STEP_PAUSE = 0.2f;

std::string PercentText(int percent) { return Format("+{0:#0.#}%", percent); }

}  // namespace

DESCRIBE(ResultEncounterPage) {
  REQUIRED_FIELDS(m_ScoreRankBonusStrings, m_ScoreBonusColor, m_ContactLevelBonusLabelWord, m_CharacterImage,
                  m_LevelText, m_NameText, m_ScoreText, m_TotalScoreText);
  FIELDS(m_PracticeScoreMaxFontSize);
  REQUIRED_FIELDS(m_GaugeImage, m_GaugeMask, m_GaugeRank, m_GaugeEffect, m_BallOnImage, m_FeelTypeBonusValue,
                  m_EventMusicBonusValue, m_FeelTypeBonusUpArrow, m_EventMusicBonusUpArrow);
  REQUIRED_FIELDS(m_BonusLines, m_ScoreRankBonusLabelText, m_ScoreRankBonusText, m_SpBonusText,
                  m_SpecialContactBonusText, m_ContactLevelBonusLabelText, m_ContactLevelBonusText);
  REQUIRED_FIELDS(m_GainEventPt, m_EventTotal, m_countUpSE, m_EventPointRewardDialog);
}

const EncounterCharacterDTO& ResultEncounterPage::Current() const {
  return *m_encounter->RhythmEnd()->EntounterResult()->Encounter()->EncounterCharacter();
}

const EncounterCharacterDTO& ResultEncounterPage::Previous() const {
  return *m_encounter->PreviousEncounterDTO()->EncounterCharacter();
}

// Adds the score to the earlier points instead of reading the current character, so it agrees with
// the sum that ShowScore reaches at the end of its roll.
int ResultEncounterPage::PointsAfter() const { return Previous().Point() + m_encounter->EncounterScore(); }

// The practice ends by either of two routes: as many trainings as there are balls, or points at
// the last threshold. Both also need a cleared play and the end flag from the result. MainSequence
// asks twice, before the points part and for the closing animation, so the answer must not change
// between.
bool ResultEncounterPage::IsGoalAchievement() const {
  return m_encounter->RhythmEnd()->EntounterResult()->IsEndPoint() && m_encounter->IsClear() &&
         (Current().TrainingCount() >= std::ssize(m_BallOnImage) || PointsAfter() >= Goal());
}

// The order matters. Current and Previous read m_encounter, so it is set first. Goal is the last
// entry of m_PointRanks, which must be chosen before the gauge marks, the score and the rank bonus
// are worked out. ShowScore prints m_ScoreBonusStr, so ShowScoreBonuses runs before it.
void ResultEncounterPage::Fill() {
  m_encounter = m_ResultData.As<EncounterResultDTO>();
  const EncounterCharacterDTO& character = Current();
  const auto& level = character.EventEncounterLevelMaster();
  const bool isRare = character.Rarity() == EncounterCharacterDTO::EncounterCharacterRarity::RARE;
  m_PointRanks = isRare ? level->SpecialPointRanks() : level->NormalPointRanks();

  const std::string costume = character.CharacterMaster()->CostumeMasterCode();
  m_CharacterImage->SetTexture(
      AssetsBinder()->LoadAsset<Texture>(character.EventEncounterCharacterMaster()->EncountResultTextureName(costume)));
  m_LevelText->SetText(Format("Lv.{0}", character.Level()));
  m_NameText->SetText(character.CharacterMaster()->Name());
  for (int i = 0; i < std::ssize(m_BallOnImage); ++i) {
    // Lights the balls of earlier trainings, 0 to count - 1; the one for this play waits for
    // CoTrainingCount.
    m_BallOnImage[i]->SetActive(i < Previous().TrainingCount());
  }
  UpdateGaugeRank();
  ShowScoreBonuses();
  ShowScore(0);
  ShowPointBonuses();
}

void ResultEncounterPage::ShowScoreBonuses() {
  const auto& rules = Previous().EventEncounterCharacterMaster()->EventEncounterMaster();
  const auto song = m_encounter->MusicProfileMaster();
  // A bonus that does not apply counts as 0, so the sum below needs no cases: a type match of 20
  // with no event song gives (+20%), and with an event song of 30 it gives (+50%).
  const int typeMatch = Previous().BonusType() == song->FeelType() ? rules->TypeMatchBonusPercent() : 0;
  const int eventSong = song->EventMasterCode() == rules->EventMasterCode() ? rules->EventSongBonusPercent() : 0;
  m_ScoreBonusStr = Format("<color=#{0}>(+{1}%)</color>", m_ScoreBonusColor, typeMatch + eventSong);
  ShowPercent(*m_FeelTypeBonusValue, *m_FeelTypeBonusUpArrow, typeMatch);
  ShowPercent(*m_EventMusicBonusValue, *m_EventMusicBonusUpArrow, eventSong);
}

void ResultEncounterPage::ShowPercent(Text& text, GameObject& upArrow, int percent) const {
  const std::string plain = PercentText(percent);
  // Zero keeps the plain colour and hides the arrow, so colour and arrow appear together or not at
  // all.
  text.SetText(percent > 0 ? Format("<color=#{0}>{1}</color>", m_ScoreBonusColor, plain) : plain);
  upArrow.SetActive(percent > 0);
}

void ResultEncounterPage::ShowPointBonuses() {
  const auto& end = *m_encounter->RhythmEnd()->EntounterResult();
  // The number of thresholds reached is the index of the label. With thresholds 100, 200, 300 and
  // 400, 250 points reach two and take string 2, while 50 points take string 0. The count runs
  // from 0 to 4, so the prefab must supply five strings or at() throws.
  const auto rank = std::ranges::count_if(m_PointRanks, [this](int needed) { return PointsAfter() >= needed; });
  m_ScoreRankBonusLabelText->SetText(m_ScoreRankBonusStrings.at(rank));
  m_ScoreRankBonusText->SetText(PercentText(end.PointRankBonusRate()));
  m_SpBonusText->SetText(PercentText(end.CardBonusRate()));
  m_SpecialContactBonusText->SetText(PercentText(end.RarityBonusRate()));
  m_ContactLevelBonusLabelText->SetText(Format(m_ContactLevelBonusLabelWord, Current().Level()));
  // The rate is a percentage on top of the whole: 25 becomes 25 / 100.0 + 1 and shows as ×1.25.
  m_ContactLevelBonusText->SetText(
      Format("×{0:#0.00}", Current().EventEncounterLevelMaster()->FixPointRate() / 100.0 + 1));
  for (const auto& number : {m_GainEventPt, m_EventTotal}) number->Setup(0, CountNumber::FormatType::None);
  for (const auto& line : m_BonusLines) line->SetActive(false);
}

// The last mark stands for the goal and keeps its place from the layout; the others are set at
// their share of its x. If the last is at x 400 and the goal is 1000 points, a threshold of 250
// lands at x 100. Goal must not be 0, and there may be at most five marks, since at() reads a
// threshold for each but the last.
void ResultEncounterPage::UpdateGaugeRank() {
  const Vec2 end = m_GaugeRank.back()->AnchoredPosition();
  for (size_t i = 0; i + 1 < m_GaugeRank.size(); ++i) {
    m_GaugeRank[i]->SetAnchoredPosition(
        {end.x * static_cast<float>(m_PointRanks.at(i)) / static_cast<float>(Goal()), end.y});
  }
}

// The texts use the whole part while the gauge uses the fraction, so the bar moves smoothly
// between whole points. With 300 points before, 150.6 added and a goal of 600, the texts say 150
// and 450 and the bar stands at 0.751. Past the goal the bar stops at full width but the number
// goes on rising.
void ResultEncounterPage::ShowScore(double added) {
  const auto whole = static_cast<int>(added);
  m_ScoreText->SetText(Format("{0}{1}", whole, m_ScoreBonusStr));
  m_TotalScoreText->SetText(
      Format("{0}<size={1}>/{2}</size>", Previous().Point() + whole, m_PracticeScoreMaxFontSize, Goal()));
  const auto rate = static_cast<float>(std::min((Previous().Point() + added) / Goal(), 1.0));
  SetBarWidth(*m_GaugeMask, rate * m_GaugeImage->Size().x);
}

Task ResultEncounterPage::MainSequence() {
  AcceptTaps();
  co_await WaitOpening("result_encounter_open");
  // An uncleared play skips the roll and leaves the score at the 0 that Fill has shown.
  if (m_encounter->IsClear()) co_await CoScore();
  co_await CoTrainingCount();
  if (IsGoalAchievement()) {
    co_await PromptForMore();
    co_await EventPointSequence();
    co_await OfferRewards();
  }
  co_await Prompt();
  // The page is in a different animation state once EventPointSequence has run, so the closing
  // state is chosen by the same test that let it run.
  const std::string closeState = IsGoalAchievement() ? "result_encounter_close2" : "result_encounter_close";
  co_await Closing(closeState);
  DispatchViewEvent(ResultEvent::FinishedPageEncounter);
}

Task ResultEncounterPage::CoScore() {
  AcceptTaps();
  SeManager()->PlaySeCount(SE::MUSICAL_RESULT_GAUGE_UP);
  co_await TimeCount(SCORE_DURATION, [this](double done) { ShowScore(m_encounter->EncounterScore() * done); });
  SeManager()->StopSeCount(SE::MUSICAL_RESULT_GAUGE_UP);
  // True only for the play that crosses the goal. With a goal of 1000, going from 900 to 1050 sets
  // off the effect, and going from 1000 to 1150 does not. The crossing adds a second pause of the
  // same length.
  if (Previous().Point() < Goal() && PointsAfter() >= Goal()) {
    m_GaugeEffect->SetActive(true);
    co_await WaitUnlessTapped(GAUGE_PAUSE);
  }
  co_await WaitUnlessTapped(GAUGE_PAUSE);
}

Task ResultEncounterPage::CoTrainingCount() {
  const int count = Current().TrainingCount();
  // The count starts at 1, so training 3 is ball 2. A count of 0, or one past the last ball, has
  // no ball to light and goes straight to the pause.
  if (count > 0 && count <= std::ssize(m_BallOnImage)) {
    const Ref<Animator> ball = m_BallOnImage[count - 1];
    ball->SetActive(true);
    ball->SetSpeed(m_isClick ? SKIP_SPEED : 1);
    PlaySe(SE::MUSICAL_RESULT_ACHIEVE);
    if (m_isClick) co_return;
  }
  co_await Seconds{STEP_PAUSE};
}

Task ResultEncounterPage::EventPointSequence() {
  AcceptTaps();
  PlayState(POINTS_STATE);
  co_await WaitOpening(POINTS_STATE);
  co_await Seconds{STEP_PAUSE};
  // After a tap the remaining lines still appear, but without their sounds.
  for (const auto& line : m_BonusLines) {
    line->SetActive(true);
    if (!m_isClick) PlaySe(SE::MUSICAL_GET_ITEM_N);
    co_await WaitUnlessTapped(STEP_PAUSE);
  }
  co_await Seconds{CountUpSE::INTERVAL};

  const RhythmEndDTO& end = *m_encounter->RhythmEnd();
  const int gain = end.EntounterResult()->TotalAddPoint();
  // Without an event reward there is no stored total to add to, and the gain alone is shown.
  const int total = gain + (end.EventReward() ? end.EventReward()->EventTotal() : 0);
  if (m_isClick) {
    PlaySe(SE::MUSICAL_GET_ITEM_N);
    m_GainEventPt->CountUp(gain, 0);
    m_EventTotal->CountUp(total, 0);
    co_return;
  }
  // Roll is not awaited, so the total starts rolling one interval after the gain, and nothing here
  // waits for it to end.
  m_countUpSE->Roll(m_GainEventPt, gain);
  co_await Seconds{CountUpSE::INTERVAL};
  m_countUpSE->Roll(m_EventTotal, total);
}

Task ResultEncounterPage::OfferRewards() {
  // There are none without an event reward.
  if (m_encounter->EncounterRewards().empty() && m_encounter->EncounterRepeatRewards().empty()) co_return;
  // Asked for only when there is something to show; otherwise the prompt in MainSequence comes
  // next.
  co_await PromptForMore();
  m_EventPointRewardDialog->SetActive(true);
  m_EventPointRewardDialog->Setup(m_encounter->EncounterRewards(), m_encounter->EncounterRepeatRewards(), IconBuilder(),
                                  *m_encounter->RhythmEnd()->EventReward()->EventMaster(), nullptr);
  co_await RunDialog(m_EventPointRewardDialog);
}

}  // namespace tunora
