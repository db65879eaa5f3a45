/*
 * Checks the running state of a play: score, combo, tension, skills and the tap log from which it
 * can be rebuilt. Most tests make a play from the fixture's rules, feed it grades through Judge
 * and compare the totals. Skill effects depend on order: timetables are planned first, then a slot
 * is updated at a time inside a planned run, and then notes are judged. Judging takes
 * milliseconds, while the skill calls take seconds.
 */
#include "rhythm/state/musical_game_data.h"

#include <gmock/gmock.h>

#include "engine/core/workers.h"
#include "records/skill/skill_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "server/vo/base_master_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/skill_master_vo.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using enum MusicalEvaluation;
using enum SkillEffectTypes;
using testing::ElementsAre;

struct Effect {
  SkillEffectTypes type;
  int permyriad = 0;
  int value = 0;
};

class StoredCodes : public IMasterWriter {
 public:
  // Filled in the order of the writes. Wait for the workers to be idle before reading it, as a
  // write may still be under way.
  std::vector<std::string> codes;

 private:
  bool WriteRecord(const KeptValue&, const MasterKind&, const Shared<BaseMasterDTO>& record, const BaseMasterVO&,
                   std::shared_ptr<const BaseMasterVO>, Action<>) override {
    codes.push_back(record->Code());
    return true;
  }
};

/// A note of this play is worth 504 before its combo bonus.
class PlayState : public EngineTest {
 protected:
  // This body runs before the members are destroyed, so no pending write can reach m_stored after
  // it is gone.
  ~PlayState() override { Workers::WaitUntilIdle(); }

  /// It fires at every chance: after each `wait` seconds, for four.
  Shared<SkillMasterDTO> Skill(Effect effect, int wait = 5, int level = 1) {
    // The counter gives each skill its own code, so that the lookup below finds the row just added
    // and not an earlier one.
    const std::string code = "skill_" + std::to_string(m_skillCount++);
    m_masters.Add(SkillMasterVO{.code = code,
                                .level = level,
                                .trigger_time = wait,
                                .trigger_rate = 10000,
                                .target_time = 4,
                                .effect_type = static_cast<int>(effect.type),
                                .effect_rate = effect.permyriad,
                                .effect_value = effect.value});
    return m_masters.FindMaster<SkillMasterDTO>(code);
  }

  /// A play in which these skills are running and `combo` notes have been hit.
  MusicalGameData Play(const std::vector<Effect>& effects = {}, int combo = 0) {
    PlayRules rules = m_rules;
    // Slot 0 is left free because the special skill runs there.
    for (size_t i = 0; i < effects.size(); ++i) rules.skills[i + 1] = Skill(effects[i]);
    MusicalGameData play(rules, nullptr);
    play.CreateSkillTimetables(60, FirstNoteAt(1));
    // With the first note at 1 second and equal waits of 5, the first run is planned for 1 - 5 + 5
    // = 1 second, so this update falls exactly on its start.
    for (int slot = 0; slot < ActiveSkills::SLOT_COUNT; ++slot) play.Skills().UpdateActiveSkill(slot, 0, 1);
    // A single log row sets the tension and the combo directly, which spares judging up to 499
    // notes to reach a case's starting point.
    play.Resume({{.eval = 1, .tension = 100, .combo = combo}}, nullptr);
    return play;
  }

  // The first track is empty, so the planner has to find the first note in a later one.
  static std::vector<MidiTrack> FirstNoteAt(float seconds) { return {{}, {{MidiData{.Time = seconds}}}}; }
  static void Judge(MusicalGameData& play, MusicalEvaluation grade, int64_t time = 1000, bool isSpecial = false) {
    play.UpdateWithEvaluation(time, grade, 1, 0, isSpecial);
  }

  PlayRules m_rules{.difficulty = MusicDifficulties::Expert,
                    .difficultyLevel = 15,
                    .maxCombo = 500,
                    .totalOrderValue = 30000,
                    .totalTension = 120};
  FakeMasters m_masters;
  StoredCodes m_stored;
  int m_skillCount = 0;
};

TEST_F(PlayState, TurnsAGradeIntoScoreComboAndTension) {
  // A hit scores 504 x grade rate x (1 + combo / 500), rounded at the end, using the combo after
  // the hit. GREAT at combo 1 is 504 x 0.5 x 1.002 = 252.5, so 253. Score bonuses do not add up:
  // of 20%, 30% and 10%, the 30% alone applies, and 604.8 x 1.3 gives 786. ComboBonus1 raises the
  // combo part instead: 504 x (1 + 0.5 x 1.5) = 882.
  const struct {
    std::vector<Effect> effects;
    int comboBefore;
    MusicalEvaluation grade;
    int score, combo, tension;
  } cases[] = {
      {{}, 0, SSS, 505, 1, 100},
      {{}, 0, GREAT, 253, 1, 100},
      {{}, 0, NICE, 152, 1, 100},
      {{}, 99, BAD, 50, 0, 70},
      {{}, 99, MISS, 0, 0, 50},
      {{}, 99, None, 0, 99, 100},
      {{}, 249, SSS, 756, 250, 105},
      {{}, 499, SSS, 1008, 500, 105},
      {{{ScoreBonusSSS, 2000}}, 99, SSS, 726, 100, 105},
      {{{ScoreBonusSSS, 2000}}, 99, GREAT, 302, 100, 105},
      {{{ScoreBonusSSSandGREAT, 2000}}, 99, GREAT, 363, 100, 105},
      {{{ScoreBonusAll, 2000}, {ScoreBonusSSS, 3000}, {ScoreBonusSSS, 1000}}, 99, SSS, 786, 100, 105},
      {{{ComboBonus1, 5000}}, 249, SSS, 882, 250, 105},
      {{{ComboSupportBAD}}, 100, BAD, 60, 100, 75},
      {{{ComboSupportBAD}}, 100, MISS, 0, 0, 50},
      {{{ComboSupportBADandMISS}}, 7, MISS, 0, 7, 50},
      {{{TensionDownCut, 3000}}, 0, MISS, 0, 0, 65},
      {{{TensionDownCut, 2500}}, 0, BAD, 50, 0, 78},
      {{{TensionUpSSS, 0, 3}}, 9, SSS, 514, 10, 108},
      {{{TensionUpSSS, 0, 30}}, 0, SSS, 505, 1, 120},
  };
  // Tension starts at 100; BAD costs 30 and MISS 50, and landing on a combo of 10, 100, 250 or 500
  // gives 5. A BAD that keeps a combo of 100 therefore ends at 100 - 30 + 5 = 75. A cut of 25%
  // turns 30 into 22.5, which leaves 77.5, rounded to 78. Gains stop at the total of 120.
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    MusicalGameData play = Play(row.effects, row.comboBefore);
    Judge(play, row.grade);
    EXPECT_THAT((std::array{play.Score(), play.GetCombo(), play.Tension()}),
                ElementsAre(row.score, row.combo, row.tension));
  }
}

TEST_F(PlayState, RaisesGradesWhileASkillRuns) {
  // A row with SSS as its worst raised grade expects no change at all, because that track lies
  // outside the skill's reach.
  const struct {
    SkillEffectTypes effect;
    int track;
    MusicalEvaluation worstRaised;
  } cases[] = {{TimingSupportGREAT, 0, GREAT},
               {TimingSupportGREATandGOOD, 0, NICE},
               {TimingSupportGREATandGOODandBAD, 0, BAD},
               {SSSSupportAll, 2, MISS},
               {SSSSupportSide, 3, MISS},
               {SSSSupportSide, 1, SSS},
               {SSSSupportCenter, 2, MISS},
               {SSSSupportCenter, 0, SSS}};
  for (const auto& [effect, track, worstRaised] : cases) {
    const MusicalGameData play = Play({{effect}});
    EXPECT_EQ(play.ChangeEvaluation(None, track), None);
    for (const MusicalEvaluation grade : {GREAT, NICE, BAD, MISS}) {
      // The comparison relies on the enum running from best to worst, so that a lower value is a
      // better grade.
      EXPECT_EQ(play.ChangeEvaluation(grade, track), grade <= worstRaised ? SSS : grade) << static_cast<int>(effect);
    }
  }
}

TEST_F(PlayState, ScoresAutoPlayAndSeriesByTheirOwnRates) {
  m_rules.isAutoPlay = true;
  MusicalGameData automatic(m_rules, nullptr);
  Judge(automatic, SSS);
  // Auto play earns 70%: 504 x 0.7 x 1.002 = 353.5, rounded to 354.
  EXPECT_EQ(automatic.Score(), 354);

  m_rules.isAutoPlay = false;
  // A full combo is judged by this song alone, so one hit completes it although the series already
  // carries a combo of 99.
  m_rules.maxCombo = 1;
  m_rules.series = {.totalNotes = 1000, .diffAverage = 10, .nowScore = 7000, .nowCombo = 99};
  MusicalGameData series(m_rules, nullptr);
  EXPECT_FALSE(series.IsFullCombo());
  Judge(series, SSS);
  // The 1.1 is the series' own combo bonus: the combo becomes 100 of 1000 notes.
  EXPECT_EQ(series.Score(), 7000 + 825);  // 1.1 x 5 x 5 x 30000 / 1000
  EXPECT_EQ(series.GetSeriesResult().now_combo, 100);
  EXPECT_TRUE(series.IsFullCombo());
}

TEST_F(PlayState, GivesEncounterPointsWhateverTheGrades) {
  // (500 + 250.5) x 10 x 30000 / 500 / 100, and a fifth on top.
  EXPECT_EQ(Play().CreateEncounterScore(20, 10, 100), 5404);
}

TEST_F(PlayState, IsLostOnceAndSafeForThreeSecondsAfterAContinue) {
  MusicalGameData play = Play();
  int losses = 0;
  play.SubscribeToLose([&] { ++losses; });
  // The second miss already brings 100 down to 0. The third must not report the loss again.
  for (int i = 0; i < 3; ++i) Judge(play, MISS);
  EXPECT_EQ(play.Tension(), 0);
  EXPECT_EQ(losses, 1);

  play.Continue(2000, {});
  // Protection from 2000 includes 5000 itself and ends at 5001, where a miss costs its 50 again.
  Judge(play, MISS, 5000);
  EXPECT_EQ(play.Tension(), 120);
  Judge(play, MISS, 5001);
  EXPECT_EQ(play.Tension(), 70);
}

TEST_F(PlayState, IsRebuiltFromItsTapLog) {
  MusicalGameData first(m_rules, &m_stored);
  for (const MusicalEvaluation grade : {SSS, GREAT, None, NICE, MISS}) Judge(first, grade);
  first.Continue(2000, {});
  Workers::WaitUntilIdle();

  MusicalGameData second(m_rules, &m_stored);
  second.Resume(first.TapLogs(), nullptr);
  EXPECT_EQ(ToJson(second.GetSeriesResult()), ToJson(first.GetSeriesResult()));
  EXPECT_EQ(second.MaxCombo(), 3);
  // The log restores the protection given by the continue as well, so this miss costs nothing.
  Judge(second, MISS, 5000);
  EXPECT_EQ(second.Tension(), 120);
  Workers::WaitUntilIdle();
  // The resumed play numbers its new row after those it read and does not store the old ones a
  // second time.
  EXPECT_THAT(m_stored.codes, ElementsAre("1", "2", "3", "4", "5", "6"));
}

TEST_F(PlayState, StartsTheSpecialSkillOnAHitWhileItIsNotRunning) {
  m_masters.Add(SpecialSkillMasterVO{.code = "special", .target_time = 5, .effect_type = 1, .effect_rate = 10000});
  m_rules.specialSkill = m_masters.FindMaster<SpecialSkillMasterDTO>("special");
  MusicalGameData play(m_rules, &m_stored);
  // A BAD does not count as a hit, so the request is ignored and the skill stays available for the
  // next note.
  Judge(play, BAD, 1000, true);
  Judge(play, NICE, 2000, true);
  Judge(play, SSS, 3000, true);
  std::vector<int> starts;
  for (const TapLogVO& row : play.TapLogs()) starts.push_back(row.special);
  EXPECT_THAT(starts, ElementsAre(0, 1, 0));
  // The starting note gets no bonus itself. The next one is doubled: 504 x 1.004 x 2 = 1012.
  EXPECT_EQ(play.Score(), 50 + 152 + 1012);
  // Started at 2 seconds for 5, the skill has run out just after 7.
  play.Skills().UpdateActiveSkill(0, 0, 7.01f);
  EXPECT_FALSE(play.Skills().HasActiveSkill(0));
}

TEST_F(PlayState, PlansSkillsFromTheFirstNoteAndTheShortestWait) {
  // The last has no level, so it never runs, but its wait is the shortest.
  ActiveSkills skills(nullptr, {Skill({ScoreBonusAll}, 20), Skill({ScoreBonusAll}, 6), nullptr, Skill({}, 3, 0)});
  skills.CreateSkillTimetables(25, FirstNoteAt(2));
  // A first run starts at the first note minus the shortest wait plus the skill's own: 2 - 3 + 20
  // = 19 and 2 - 3 + 6 = 5. The next follows after the 4 second run and another wait, at 5 + 4 + 6
  // = 15. One at 25 would not start before the song ends.
  EXPECT_EQ(ToJsonText(skills.GetSkillTimetables()),
            R"({"tts":[{"tt":[{"t":19000}]},{"tt":[{"t":5000},{"t":15000}]},{"tt":[]},{"tt":[]},{"tt":[]}]})");
  EXPECT_EQ(ToJsonText(skills.CreateSkillEvents()),
            R"([{"skill_master_code":"skill_0","count":1},{"skill_master_code":"skill_1","count":2}])");

  const auto runsAt = [&](int index, float time) {
    skills.UpdateActiveSkill(1, index, time);
    return skills.HasActiveSkill(1);
  };
  EXPECT_FALSE(runsAt(0, 4.99f));
  // The end stays at 5 + 4 = 9 seconds, however late the start is noticed. Index 1 is not due
  // until 15, so the update at 9 still sees the first run.
  EXPECT_TRUE(runsAt(0, 8)) << "noticed late";
  EXPECT_TRUE(runsAt(1, 9));
  EXPECT_FALSE(runsAt(1, 9.01f)) << "it ends as planned";
  EXPECT_EQ(skills.GetSkillIndex(1, 8.5f), 0);
  // The index moves on once a planned run's end is reached, and after the last run it equals the
  // number of runs.
  EXPECT_EQ(skills.GetSkillIndex(1, 9), 1);
  EXPECT_EQ(skills.GetSkillIndex(1, 24), 2);
}

TEST_F(PlayState, RunsASkillThatIsPlannedForTheVeryStart) {
  ActiveSkills skills(nullptr, {nullptr, Skill({ScoreBonusAll})});
  // The plan gives 0 - 5 + 5 = 0, so zero has to count as a real start time and not as a missing
  // one.
  skills.CreateSkillTimetables(5, FirstNoteAt(0));
  skills.UpdateActiveSkill(1, 0, 0);
  EXPECT_TRUE(skills.HasActiveSkill(1));
  EXPECT_EQ(skills.GetSkillTimetables().tts[1]->tt.at(0)->t, 0);
}

}  // namespace
}  // namespace tunora
