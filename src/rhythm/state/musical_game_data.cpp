/*
 * Turns judged notes into combo, score and tension, and logs each outcome. UpdateWithEvaluation
 * takes a grade as given, so ChangeEvaluation has to raise it beforehand. The combo is updated
 * first, because score and tension are reckoned from the new one. Each log row holds the state
 * after its event, so Resume can take the totals from the last row and recount the grades from all
 * of them.
 */
#include "rhythm/state/musical_game_data.h"

#include "engine/core/math.h"
#include "engine/core/workers.h"
#include "foundation/utils/orvex_utils.h"
#include "records/play/music_resume_master_dto.h"
#include "records/skill/skill_effect.h"
#include "server/vo/play_vo.h"

// The server may work a score out again, so every sum here is in floats, and its order of operations matters.

namespace tunora {
namespace {

using enum MusicalEvaluation;
using Effect = SkillEffectTypes;

/// Factors of a note's score, without a unit.
namespace RhythmScoreParam {
constexpr float AUTOSCORE_RATE = 0.7f;
constexpr float BASE_SCORE = 1.2f;
constexpr float SERIES_BASE_SCORE = 5;
constexpr float SERIES_SP_BASE_SCORE = 2;
constexpr std::array<float, EVALUATION_COUNT> EVALUATION_RATE{1, 0.5f, 0.3f, 0.1f, 0};
constexpr float LOWEST_DIFF_RATE = 4;
constexpr float DIFF_RATE_PER_LEVEL = 0.2f;
constexpr float SERIES_DIFF_RATE_PER_LEVEL = 0.1f;
}  // namespace RhythmScoreParam

namespace RhythmIconTension {
constexpr int ADD_COMBO = 10;
constexpr float ADD_TENSION = 5;  // in points of the tension gauge
// From Easy to Expert, and then in the tutorial.
constexpr std::array<float, 5> BAD{10, 15, 20, 30, 3};
constexpr std::array<float, 5> MISS{15, 25, 35, 50, 5};
constexpr int TUTORIAL = 4;
}  // namespace RhythmIconTension

/// The lane and the id in the row of a continue.
constexpr int NO_NOTE = -1;

}  // namespace

void MusicalGameData::Observable::Set(int value) {
  m_value = value;
  if (m_observer) m_observer->OnValueChanged(value);
}

void MusicalGameData::Observable::Subscribe(Ref<IChangeValue> observer) {
  m_observer = std::move(observer);
  Set(m_value);
}

// A series song uses the series' note count and average level, except the special match, which
// keeps its own. Level 20 gives a rate of 20 * 0.2 + 4 = 8 alone, and 20 * 0.1 + 4 = 6 in a
// series. m_skills is built from m_rules, which must therefore stay declared before it.
MusicalGameData::MusicalGameData(PlayRules rules, IMasterWriter* writer)
    : m_rules(std::move(rules)), m_writer(writer), m_skills(m_rules.specialSkill, m_rules.skills) {
  using namespace RhythmScoreParam;
  const std::optional<SeriesRules>& series = m_rules.series;
  const bool sharesFigures = series && !series->isSPMusic;
  // At least 1, since the score is divided by it.
  m_totalNotes = std::max(sharesFigures ? series->totalNotes : m_rules.maxCombo, 1);
  m_difficultyLevel = sharesFigures ? series->diffAverage : m_rules.difficultyLevel;
  const float perLevel = series ? SERIES_DIFF_RATE_PER_LEVEL : DIFF_RATE_PER_LEVEL;
  m_diffRate = static_cast<float>(m_difficultyLevel) * perLevel + LOWEST_DIFF_RATE;
  m_scoreBase = BASE_SCORE;
  m_tension.Set(m_rules.totalTension);
  if (!series) return;
  m_scoreBase = series->isSPMusic ? SERIES_SP_BASE_SCORE : SERIES_BASE_SCORE;
  m_score.Set(series->nowScore);
  m_combo.Set(series->nowCombo);
}

// Relies on better grades having lower values: TimingSupportGREATandGOOD lifts GREAT and NICE but
// not BAD, while the SSSSupport effects lift even a MISS.
MusicalEvaluation MusicalGameData::ChangeEvaluation(MusicalEvaluation evaluation, int track) const {
  if (evaluation == None) return None;
  const auto lane = static_cast<MusicalNoteTrack>(track);
  const bool isSide = lane == MusicalNoteTrack::Left || lane == MusicalNoteTrack::Right;
  const bool isRaised = m_skills.HasSkillEffect(Effect::SSSSupportAll) ||
                        m_skills.HasSkillEffect(isSide ? Effect::SSSSupportSide : Effect::SSSSupportCenter) ||
                        (evaluation <= GREAT && m_skills.HasSkillEffect(Effect::TimingSupportGREAT)) ||
                        (evaluation <= NICE && m_skills.HasSkillEffect(Effect::TimingSupportGREATandGOOD)) ||
                        (evaluation <= BAD && m_skills.HasSkillEffect(Effect::TimingSupportGREATandGOODandBAD));
  return isRaised ? SSS : evaluation;
}

void MusicalGameData::UpdateWithEvaluation(int64_t timeMs, MusicalEvaluation evaluation, int track, int id,
                                           bool isSpecial) {
  if (evaluation == None) return;
  const int combo = CalculateCombo(GetCombo(), evaluation);
  if (combo != GetCombo()) {
    m_combo.Set(combo);
    m_maxCombo = std::max(m_maxCombo, combo);
  }
  if (const int gain = CalculateDeltaScore(combo, evaluation); gain > 0) SetScore(Score() + gain);
  if (!m_rules.isInvincible && m_tensionInvincibleTime < timeMs)
    UpdateTension(CalculateDeltaTension(combo, evaluation));
  ++m_tapCounts.at(IndexOf(evaluation));
  // The start is tried last, as it changes state and must not happen for a note that is no hit.
  // The score is already reckoned by now, so the skill first counts for the next note.
  const bool startsSpecial = isSpecial && IsHit(evaluation) && m_skills.StartSpecialSkill(timeMs);
  AddTapLog(evaluation, timeMs, track, id, startsSpecial, {});
}

int MusicalGameData::CalculateCombo(int combo, MusicalEvaluation evaluation) const {
  if (IsHit(evaluation)) return combo + 1;
  const bool isKept = m_skills.HasSkillEffect(Effect::ComboSupportBADandMISS) ||
                      (evaluation == BAD && m_skills.HasSkillEffect(Effect::ComboSupportBAD));
  return isKept ? combo : 0;
}

// With 100 notes, a combo of 50 and no skill, the bonus is 1.5. A difficulty rate of 8, a base of
// 1.2 and an order value of 1000 give a deck score of 9600, so an SSS earns 1.5 * 9600 / 100 = 144
// and a GREAT 72.
float MusicalGameData::CalculateBaseScore(int combo, MusicalEvaluation evaluation) const {
  const auto notes = static_cast<float>(m_totalNotes);
  // A combo carried in from earlier songs can exceed the notes, so progress stops at 1.
  const float progress = Clamp01(static_cast<float>(combo) / notes);
  const float comboBonus = progress * m_skills.FindSkillEffectRate(Effect::ComboBonus1) + (1 + progress);
  const float autoRate = m_rules.isAutoPlay ? RhythmScoreParam::AUTOSCORE_RATE : 1;
  const float deckScore = m_diffRate * (autoRate * m_scoreBase * static_cast<float>(m_rules.totalOrderValue));
  return RhythmScoreParam::EVALUATION_RATE.at(IndexOf(evaluation)) * (comboBonus * deckScore) / notes;
}

// The bonuses compete instead of adding up: a base of 144, with 0.1 for all grades and 0.25 for
// SSS, gives an SSS 144 + 36 = 180.
int MusicalGameData::CalculateDeltaScore(int combo, MusicalEvaluation evaluation) const {
  float rate = m_skills.FindSkillEffectRate(Effect::ScoreBonusAll);
  if (evaluation <= GREAT) rate = std::max(rate, m_skills.FindSkillEffectRate(Effect::ScoreBonusSSSandGREAT));
  if (evaluation == SSS) rate = std::max(rate, m_skills.FindSkillEffectRate(Effect::ScoreBonusSSS));
  const float base = CalculateBaseScore(combo, evaluation);
  return RoundToInt(base + base * rate);
}

// Takes the combo as it is after the note. A MISS on Expert costs 50, or 25 with a cut of 0.5. The
// cast drops the fraction, so a loss of 7.5 becomes 7.
int MusicalGameData::CalculateDeltaTension(int combo, MusicalEvaluation evaluation) const {
  float delta = combo > 0 && combo % RhythmIconTension::ADD_COMBO == 0 ? RhythmIconTension::ADD_TENSION : 0;
  if (evaluation == SSS) delta += static_cast<float>(m_skills.FindSkillEffectValue(Effect::TensionUpSSS));
  if (!IsHit(evaluation)) {
    // The difficulties count from 1 and the tables from 0.
    const int index = m_isDuringTutorial ? RhythmIconTension::TUTORIAL : static_cast<int>(m_rules.difficulty) - 1;
    const float loss = (evaluation == BAD ? RhythmIconTension::BAD : RhythmIconTension::MISS).at(index);
    delta -= loss * (1 - m_skills.FindSkillEffectRate(Effect::TensionDownCut));
  }
  return static_cast<int>(delta);
}

// The loss is announced only on the step down to 0, so further misses there stay quiet. A refill
// by Continue lets it be announced again.
void MusicalGameData::UpdateTension(int delta) {
  if (delta == 0) return;
  const bool wasLost = IsLost();
  m_tension.Set(std::clamp(Tension() + delta, 0, m_rules.totalTension));
  if (IsLost() && !wasLost) m_onLose.Emit();
}

void MusicalGameData::SetScore(int score) {
  m_score.Set(score);
  if (m_scoreBar) m_scoreBar->OnValueChanged(0);
}

// The refill comes before the log, so that the row holds the full tension and a Resume from it
// starts full.
void MusicalGameData::Continue(int64_t timeMs, Action<> onFinish) {
  m_tension.Set(m_rules.totalTension);
  // Continuing at 60000 protects up to 63000, and a MISS at 63001 costs tension again.
  m_tensionInvincibleTime = timeMs + InvincibleTimeAfterContinue;
  AddTapLog(None, timeMs, NO_NOTE, NO_NOTE, false, std::move(onFinish));
}

void MusicalGameData::AddTapLog(MusicalEvaluation evaluation, int64_t timeMs, int track, int id, bool isSpecial,
                                Action<> onFinish) {
  if (!m_writer) {
    if (onFinish) onFinish();
    return;
  }
  const TapLogVO row{.time = timeMs,
                     .eval = static_cast<int>(evaluation),
                     .id = id,
                     .track = track,
                     .score = Score(),
                     .tension = Tension(),
                     .combo = GetCombo(),
                     .special = isSpecial ? 1 : 0};
  // The size after this push is the row's code: the first row gets 1, and after resuming with 40
  // rows the next gets 41.
  m_tapLogList.push_back(row);
  // In order, so that what is stored when the application dies has no gaps.
  const auto save = [row, code = std::to_string(m_tapLogList.size()), writer = m_writer, isKept = m_areTapRowsKept] {
    // Works on copies and the shared flag, so it does not touch this object from the worker. The
    // writer is a bare pointer and must outlive the queued work.
    if (!*isKept) return;
    // The taps after one that was not kept would leave a gap: none is kept after it.
    static constexpr KeptValue TAP_ROW{"A tap's resume row", WhenNotKept::Forgotten};
    *isKept = MakeShared<MusicResumeMasterDTO>()->UpdateVO(TAP_ROW, code, row, *writer);
  };
  // Queued even when rows are no longer kept, since onFinish travels with the work.
  Workers::RunInOrder(save, std::move(onFinish));
}

// The rows' own writes run in order.
Answer<> MusicalGameData::RequestTapLogWritten() const { return OrvexUtils::RequestRunInOrderDone(); }

void MusicalGameData::CreateSkillTimetables(float maxTime, const std::vector<MidiTrack>& tracks) {
  SetTotalTime(maxTime);
  m_skills.CreateSkillTimetables(maxTime, tracks);
}

// A special skill that was running is not brought back: the jump to the time of the last row would end it anyway.
void MusicalGameData::Resume(std::vector<TapLogVO> rows, const Shared<SkillTimetablesVO>& timetables) {
  // Comes before the check for rows, as a play can have its plan and no tap yet.
  if (timetables) m_skills.SetSkillTimetables(*timetables);
  if (rows.empty()) return;
  m_tapLogList = std::move(rows);
  m_tension.Set(m_tapLogList.back().tension);
  SetScore(m_tapLogList.back().score);
  m_combo.Set(m_tapLogList.back().combo);
  for (const TapLogVO& row : m_tapLogList) {
    const auto evaluation = static_cast<MusicalEvaluation>(row.eval);
    if (evaluation >= SSS && evaluation <= MISS) ++m_tapCounts[IndexOf(evaluation)];
    // A None without a lane marks a continue, and the last one in the log decides the protected
    // time.
    if (evaluation == None && row.track < 0) m_tensionInvincibleTime = row.time + InvincibleTimeAfterContinue;
    m_maxCombo = std::max(m_maxCombo, row.combo);
  }
}

void MusicalGameData::SubscribeToScore(Ref<IChangeValue> observer) {
  m_score.Subscribe(std::move(observer));
  if (m_scoreBar) m_scoreBar->OnValueChanged(0);
}

void MusicalGameData::SubscribeToScoreBar(Ref<IChangeValue> observer) {
  m_scoreBar = std::move(observer);
  m_scoreBar->OnValueChanged(0);
}

bool MusicalGameData::IsFullCombo() const {
  // In a series the combo comes in from earlier songs: with 300 carried in and 120 notes here, it
  // must stand at 420 at the end.
  return (m_rules.series ? GetCombo() - m_rules.series->nowCombo : m_maxCombo) == m_rules.maxCombo;
}

bool MusicalGameData::IsNotPlayGame() const {
  return std::ranges::all_of(m_tapCounts, [](int count) { return count == 0; });
}

float MusicalGameData::TensionRate() const {
  return static_cast<float>(Tension()) / static_cast<float>(std::max(m_rules.totalTension, 1));
}

float MusicalGameData::ScoreRate() const {
  // The comparison also keeps a rank score of 0 from being divided by.
  return Score() >= ClearScoreRankS() ? 1 : static_cast<float>(Score()) / static_cast<float>(ClearScoreRankS());
}

// The ranks follow one another from C, so A reads entry 2, and a rank outside the table throws.
int MusicalGameData::ClearScoreRank(MusicRanks rank) const {
  const RankScores& scores = m_rules.series ? m_rules.series->rankScores : m_rules.rankScores;
  return scores.at(static_cast<int>(rank) - static_cast<int>(MusicRanks::C));
}

// Adds up a full combo note by note. With 2 notes, 10 action points, an order value of 100 and a
// divisor of 1, the notes give 750 and 1000, and a bonus of 20 percent turns 1750 into 2100. A
// closed formula could round differently.
int MusicalGameData::CreateEncounterScore(float bonusPer, int actionPoint, int dividePoint) {
  const auto notes = static_cast<float>(m_totalNotes);
  const auto power = static_cast<float>(int64_t{actionPoint} * m_rules.totalOrderValue);
  float sum = 0;
  for (int i = 1; i <= m_totalNotes; ++i) {
    sum += (static_cast<float>(i) / notes + 1) * power / notes / static_cast<float>(std::max(dividePoint, 1));
  }
  m_encounterScore = RoundToInt(sum + bonusPer / 100 * sum);
  return m_encounterScore;
}

MusicalResultVO MusicalGameData::GetResult() const {
  return {.total_score = Score(), .max_combo = m_maxCombo, .tension = Tension()};
}

MusicalSeriesResultVO MusicalGameData::GetSeriesResult() const {
  return {GetResult(), GetCombo(), std::vector(m_tapCounts.begin(), m_tapCounts.end())};
}

MusicalEncounterResultVO MusicalGameData::GetEncounterResult() const {
  return {GetResult(), m_encounterScore, m_assumedEncounterScore};
}

MusicalDetailVO MusicalGameData::GetDetail() const {
  return {.total_value = m_rules.totalOrderValue,
          .total_time = m_totalTime,
          .total_notes = m_totalNotes,
          .total_tension = m_rules.totalTension,
          .difficulty_level = m_difficultyLevel};
}

// The ticket matters only when isAutoPlay is set. A cleared play is never reported as lost, even
// with the tension at 0.
ResultDTO::GameData MusicalGameData::CreateResultGameData(bool isClear, bool isAutoPlay, bool useAutoTicket) const {
  using enum ResultDTO::GameData::AutoPlayMode;
  const auto payment = useAutoTicket ? AUTO_TICKET : DAILY_AUTO_PLAY;
  return {.Score = Score(),
          .Combo = m_maxCombo,
          .ComboList = {m_tapCounts.begin(), m_tapCounts.end()},
          .IsClear = isClear,
          .IsFullCombo = IsFullCombo(),
          .AutoPlay = isAutoPlay ? payment : NO_USE,
          .IsLost = !isClear && IsLost()};
}

}  // namespace tunora
