#pragma once

#include "engine/core/signal.h"
#include "foundation/async/answer.h"
#include "proxies/play/musical_game_data_source.h"
#include "records/music/music_types.h"
#include "rhythm/state/active_skills.h"

namespace tunora {

struct MusicalDetailVO;
struct MusicalEncounterResultVO;
struct MusicalResultVO;
struct MusicalSeriesResultVO;
struct MusicalSkillEventVO;
struct SkillTimetablesVO;
struct TapLogVO;
class IMasterWriter;

namespace RhythmComboParam {
inline constexpr int COUNT_EFFECT = 10;
inline constexpr int COLOR_CHANGE = 50;
}  // namespace RhythmComboParam

/// The scores that the ranks C, B, A and S ask for.
using RankScores = std::array<int, 4>;

/// What a series brings to each of its songs.
struct SeriesRules {
  /// The special match is scored on its own; the others share the figures below.
  bool isSPMusic = false;
  int totalNotes = 0;
  int diffAverage = 0;
  RankScores rankScores{};
  int nowScore = 0;
  int nowCombo = 0;
};

/// Everything that the arithmetic of a play depends on.
struct PlayRules {
  MusicDifficulties difficulty = MusicDifficulties::Easy;
  int difficultyLevel = 0;
  int maxCombo = 1;
  RankScores rankScores{};
  int totalOrderValue = 0;
  int totalTension = 1;
  Shared<SpecialSkillMasterDTO> specialSkill;
  ActiveSkills::SkillMasters skills;
  bool isAutoPlay = false;
  /// The tension never changes.
  bool isInvincible = false;
  std::optional<SeriesRules> series;
};

/// The state of a play: it turns judgements into score, combo and tension, logs them, and builds the result.
/// Times are milliseconds of the song.
class MusicalGameData : public IMusicalGameData {
 public:
  static constexpr int64_t InvincibleTimeAfterContinue = 3000;

  /// Without a writer no tap log is kept.
  MusicalGameData(PlayRules rules, IMasterWriter* writer);
  /// Mistakes cost little in the tutorial.
  void SetIsDuringTutorial(bool value) { m_isDuringTutorial = value; }

  /// The grade after the running skills have raised it.
  MusicalEvaluation ChangeEvaluation(MusicalEvaluation evaluation, int track) const;
  /// `id` is the index of the note's event in its lane.
  void UpdateWithEvaluation(int64_t timeMs, MusicalEvaluation evaluation, int track, int id, bool isSpecial);
  /// Refills the tension. The callback, which must be bound, runs once that is on record.
  void Continue(int64_t timeMs, Action<> onFinish);
  /// The answer comes once every row of the tap log kept so far is on record.
  Answer<> RequestTapLogWritten() const;

  /// Both take the song's length in seconds.
  void CreateSkillTimetables(float maxTime, const std::vector<MidiTrack>& tracks);
  void SetTotalTime(float seconds) { m_totalTime = static_cast<int>(seconds); }
  void Resume(std::vector<TapLogVO> rows, const Shared<SkillTimetablesVO>& timetables);

  ActiveSkills& Skills() { return m_skills; }
  const ActiveSkills& Skills() const { return m_skills; }
  bool HasValidSpecialSkill() const { return static_cast<bool>(m_skills.GetSkillEffect(ActiveSkills::SPECIAL_SLOT)); }

  // Each value has one observer, which is told of it at once.
  void SubscribeToScore(Ref<IChangeValue> observer);
  void SubscribeToCombo(Ref<IChangeValue> observer) { m_combo.Subscribe(std::move(observer)); }
  void SubscribeToTension(Ref<IChangeValue> observer) { m_tension.Subscribe(std::move(observer)); }
  /// It is always given 0, and reads ScoreRate.
  void SubscribeToScoreBar(Ref<IChangeValue> observer);
  void SubscribeToLose(Action<> callback) { m_onLose.Add(std::move(callback)); }

  int Score() const { return m_score.Get(); }
  int GetCombo() const { return m_combo.Get(); }
  int MaxCombo() const { return m_maxCombo; }
  int Tension() const { return m_tension.Get(); }
  int GetTotalNotes() const { return m_totalNotes; }
  int Count(MusicalEvaluation evaluation) const { return m_tapCounts.at(IndexOf(evaluation)); }
  int MissCount() const { return Count(MusicalEvaluation::MISS); }
  int BadCount() const { return Count(MusicalEvaluation::BAD); }
  bool IsLost() const { return Tension() < 1; }
  bool IsFullCombo() const;
  /// Nothing has been judged.
  bool IsNotPlayGame() const;
  float TensionRate() const;
  /// Of the score for rank S; at most 1.
  float ScoreRate() const;
  /// For a rank from C to S: that of the series, when there is one, or else of the song.
  int ClearScoreRank(MusicRanks rank) const;
  int ClearScoreRankS() const { return ClearScoreRank(MusicRanks::S); }

  /// The points of a play during an encounter, which do not depend on how well it was played.
  int CreateEncounterScore(float bonusPer, int actionPoint, int dividePoint);
  void SetAssumedEncounterScore(int points) { m_assumedEncounterScore = points; }

  std::vector<TapLogVO> TapLogs() const override { return m_tapLogList; }
  MusicalResultVO GetResult() const override;
  MusicalSeriesResultVO GetSeriesResult() const override;
  MusicalEncounterResultVO GetEncounterResult() const override;
  MusicalDetailVO GetDetail() const override;
  std::vector<MusicalSkillEventVO> CreateSkillEvents() const override { return m_skills.CreateSkillEvents(); }
  ResultDTO::GameData CreateResultGameData(bool isClear, bool isAutoPlay, bool useAutoTicket) const override;

 private:
  class Observable {
   public:
    int Get() const { return m_value; }
    void Set(int value);
    void Subscribe(Ref<IChangeValue> observer);

   private:
    int m_value = 0;
    Ref<IChangeValue> m_observer;
  };

  int CalculateCombo(int combo, MusicalEvaluation evaluation) const;
  float CalculateBaseScore(int combo, MusicalEvaluation evaluation) const;
  int CalculateDeltaScore(int combo, MusicalEvaluation evaluation) const;
  int CalculateDeltaTension(int combo, MusicalEvaluation evaluation) const;
  void UpdateTension(int delta);
  void SetScore(int score);
  void AddTapLog(MusicalEvaluation evaluation, int64_t timeMs, int track, int id, bool isSpecial, Action<> onFinish);

  PlayRules m_rules;
  IMasterWriter* m_writer;
  /// Until a row is not taken by the storage: those after it would leave a gap. Set on a worker.
  std::shared_ptr<std::atomic<bool>> m_areTapRowsKept = std::make_shared<std::atomic<bool>>(true);
  ActiveSkills m_skills;
  int m_totalNotes;
  int m_difficultyLevel;
  float m_scoreBase;
  float m_diffRate;
  int m_totalTime = 0;
  bool m_isDuringTutorial = false;

  Observable m_score;
  Observable m_combo;
  Observable m_tension;
  Ref<IChangeValue> m_scoreBar;
  Signal<> m_onLose;
  int m_maxCombo = 0;
  std::array<int, EVALUATION_COUNT> m_tapCounts{};
  /// The tension does not change up to and including this time.
  int64_t m_tensionInvincibleTime = -1;
  int m_encounterScore = 0;
  int m_assumedEncounterScore = 0;
  std::vector<TapLogVO> m_tapLogList;
};

}  // namespace tunora
