/*
 * Builds play, encounter, event and series records from JSON answers and a small set of master
 * rows, then checks the goals, rewards and ranks they work out. Data runs from JSON text through
 * Read into a VO, and from there into a DTO that gets m_masters to look up the codes it names. The
 * fixture's constructor adds the rows that the tests share, and a test adds its own rows before it
 * builds the records that refer to them. Many expected numbers rest on the fixture's score ranks
 * of 100 to 400 and its reward points of 900 to 1300.
 */
#include <gtest/gtest.h>

#include "records/encounter/encounter_dto.h"
#include "records/encounter/encounter_result_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/music/music_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/series/series_dto.h"
#include "records/series/series_result_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/mission_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/system_master_vo.h"
#include "server/vo/user_vo.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

// Parses into a fresh shared object, so a test can change the result without touching that of
// another call. Fields left out of the JSON keep the defaults of T.
template <class T>
Shared<T> Read(const std::string& json) {
  return MakeShared<T>(FromJsonText<T>(json));
}

std::vector<int> ReachPoints(const std::vector<Shared<EventPointRewardMasterDTO>>& rewards) {
  std::vector<int> points;
  for (const auto& reward : rewards) points.push_back(reward->ReachPoint());
  return points;
}

// The rows refer to each other by code: the song names its profile, and the point rewards name the
// event. Renaming a code means changing it in every row and JSON text that uses it.
class PlayRecordsTest : public EngineTest {
 protected:
  PlayRecordsTest() {
    m_masters.Add(UserRankMasterVO{.code = "1", .rank = 1});
    m_masters.Add(EventMasterVO{.code = "event", .top_file_name = "ev01", .event_type = 4});
    m_masters.Add(MusicProfileMasterVO{.code = "music_profile_x_y_z", .file_name = "song_0000", .feel_type = 2});
    m_masters.Add(MusicMasterVO{.code = "song",
                                .music_profile_master_code = "music_profile_x_y_z",
                                .difficulty = 3,
                                .required_action_point = 20,
                                .clear_score_rank_c = 100,
                                .clear_score_rank_b = 200,
                                .clear_score_rank_a = 300,
                                .clear_score_rank_s = 400,
                                .combo_rank_b = 350});
    // The gaps let a test tell open from closed bounds: a play that goes from 900 to 1200 has a
    // reward exactly at both ends.
    for (const int points : {900, 1000, 1200, 1300}) {
      m_masters.Add(EventPointRewardMasterVO{
          .code = std::to_string(points), .event_master_code = "event", .reach_point = points});
    }
    // The user is filled after the rank row with code "1" is in place, as its rank is given
    // together with the masters.
    m_user->SetVO(Read<UserVO>(R"({"rank": 1})"), m_masters);
  }

  Shared<MusicMasterDTO> Song() { return m_masters.FindMaster<MusicMasterDTO>("song"); }

  FakeMasters m_masters;
  Shared<UserDTO> m_user = MakeShared<UserDTO>();
};

TEST_F(PlayRecordsTest, MastersDeriveTheirGoalsAndAssetNames) {
  EXPECT_EQ(Song()->ComboRankB(), 350);
  EXPECT_EQ(Song()->ComboRankS(), 800);
  EXPECT_EQ(Song()->ClearCountRankA(), 36);
  EXPECT_EQ(Song()->MusicalBgFile(), "contents/musical/music/music_0001/bm/bm_music_0001_hard_bg.txt");
  // The folder x_y_z is what follows "music_profile_" in the profile's code, and the y in the file
  // name is its middle part.
  EXPECT_EQ(Song()->GetStavioOtherFile("title", "0001"), "contents/musical/stavio/x_y_z/title_29_y_0001.png");
  // The folder is the name without its last part: "sp_0101_ball" lies in sp_0101.
  EXPECT_EQ(MusicMasterDTO::GetAttachFile("sp_0101_ball"), "contents/musical/special/sp_0101/sp_0101_ball.prefab");

  const auto event = m_masters.FindMaster<EventMasterDTO>("event");
  EXPECT_EQ(event->GetChocoGradeTextureName("02"), "contents/event/ev01/special/detail/choco_grade_02_ev01.png");
  EXPECT_EQ(event->TopStageTextureName(2, true), "contents/event/ev01/event_top_ev01_4_result.png");
}

TEST_F(PlayRecordsTest, APlayEarnsTheRewardsAboveItsOldTotalUpToItsNewOne) {
  // The total goes from 900 to 900 + 300 = 1200. The repeat rewards are deliberately sent out of
  // order, with one just a point above the new total.
  const EventRewardDTO reward(Read<EventRewardVO>(R"({"event_master_code": "event", "before_event_point": 900,
      "total_add_point": 300, "repeat_rewards": [{"point": 1201}, {"point": 1200}, {"point": 950}]})"),
                              m_masters);
  // The old total is excluded and the new one included: 900 was reached before, 1000 and 1200 are
  // earned now, and 1300 is still ahead.
  EXPECT_EQ(ReachPoints(reward.EventPointRewardMasters()), (std::vector{1000, 1200}));
  // 1201 lies above the new total and drops out. Of the two that remain, 950 comes first although
  // it was sent last.
  ASSERT_EQ(reward.RepeatRewards().size(), 2);
  EXPECT_EQ(reward.RepeatRewards()[0]->Point(), 950);
  EXPECT_EQ(reward.CandidateRepeatRewards().size(), 1);
}

TEST_F(PlayRecordsTest, AnEncounterWhoseRulesHaveNoDivisorPromisesNoPoints) {
  m_masters.Add(CharacterMasterVO{.code = "chara_0101", .file_name = "ch_0101"});
  // The rules leave divide_point unset, so the expected value is 0 for a score of 1000 just as for
  // a score of 0, rather than the result of a division.
  m_masters.Add(EventEncounterMasterVO{.code = "rules", .event_master_code = "event"});
  m_masters.Add(EventEncounterCharacterMasterVO{
      .code = "met", .event_encounter_master_code = "rules", .character_master_code = "chara_0101"});
  const auto encounter = MakeShared<EncounterDTO>(Read<EncounterVO>(R"({"current_event_encount_character": {
      "event_master_code": "event", "event_encounter_master_code": "rules", "character_master_code": "chara_0101"}})"),
                                                  0, m_masters);
  EXPECT_EQ(encounter->GetAssumedPointValue(0, *Song()), 0);
  EXPECT_EQ(encounter->GetAssumedPointValue(1000, *Song()), 0);
}

TEST_F(PlayRecordsTest, AnEncounterAddsItsPointsToThoseOfThePlayIfItHadAny) {
  m_masters.Add(CharacterMasterVO{.code = "chara_0101", .file_name = "ch_0101"});
  // With a divide_point of 100, the score of 1000 that promised nothing under the rules of the
  // test before now promises 450 points.
  m_masters.Add(EventEncounterMasterVO{
      .code = "rules", .event_master_code = "event", .type_match_bonus_rate = 50, .divide_point = 100});
  m_masters.Add(EventEncounterCharacterMasterVO{
      .code = "met", .event_encounter_master_code = "rules", .character_master_code = "chara_0101"});
  const auto encounter = MakeShared<EncounterDTO>(Read<EncounterVO>(R"({"current_event_encount_character": {
      "event_master_code": "event", "event_encounter_master_code": "rules", "character_master_code": "chara_0101",
      "bonus_type": 2}})"),
                                                  0, m_masters);
  EXPECT_EQ(encounter->GetAssumedPointValue(1000, *Song()), 450);

  // With 900 points from the play, the encounter's 300 lift the total from 900 to 1200, which
  // earns 1000 and 1200 but not 900 again. With no points from the play the list is empty.
  for (const int playPoints : {900, 0}) {
    const auto answer =
        Read<RhythmEndVO>(R"({"music_master_code": "song", "point_event": {"event_master_code": "event"},
        "gain_user_point": {}, "score_board": {}, "event_encounter_result": {"encounting_status": 3,
        "encounter_info": {}, "encounter_end_point": {"total_add_point": 300}}})");
    // Set after parsing so that one JSON text serves both cases, and before SetVO, which reads the
    // answer. The answer is parsed anew in each round, so nothing carries over.
    answer->point_event->total_add_point = playPoints;
    const auto end = MakeShared<RhythmEndDTO>();
    end->SetVO(answer, 0, m_masters);
    EncounterResultDTO result;
    result.SetVO(end, m_user, {}, {}, {encounter, 0}, m_masters);
    EXPECT_EQ(ReachPoints(result.EncounterRewards()), (playPoints > 0 ? std::vector{1000, 1200} : std::vector<int>()));
  }
}

TEST_F(PlayRecordsTest, ASeriesIsGradedAgainstAllTheSongsPlayed) {
  // Four songs and four decks: the number of songs raises the score goals below, while the deck
  // indexes let the order of the result decks be checked.
  const auto vo = Read<SeriesVO>(R"({"play_info": {"play_music_details": [{"music_master_code": "song"},
      {"music_master_code": "song"}, {"music_master_code": "song"}, {"music_master_code": "song"}]},
      "decks": [{"deck_index": 1}, {"deck_index": 2}, {"deck_index": 3}, {"deck_index": 4}],
      "special_match_music_info": {"music_profile_master_code": "music_profile_x_y_z"}})");
  const auto series = MakeShared<SeriesDTO>();
  // The card lookup answers null for every id, so no deck gets a card from it.
  series->SetVO(
      vo, [](int64_t) { return Shared<CardDTO>(); }, MakeShared<Parameters>(), m_masters,
      *m_masters.FindMaster<EventMasterDTO>("event"), MusicDifficulties::Hard);
  std::vector<int> order;
  for (const auto& deck : series->GetResultDecks(Song())) order.push_back(deck->DeckIndex());
  // The decks do not keep the order they were sent in: 2 and 4 come before 1 and 3.
  EXPECT_EQ(order, (std::vector{2, 4, 1, 3}));

  const auto end = MakeShared<SeriesRhythmEndDTO>();
  end->SetVO(*Read<SeriesRhythmEndVO>(R"({"music_results": {"music_master_code": "song"},
      "finish_series_results": {"gain_user_point": {}, "score_board": {},
      "tap_result": {"perfect_count": 500, "miss_count": 7}}})"),
             0, m_masters);
  // The goals grow with the play index. At 3, rank S needs 3 * 400 = 1200, which the score meets
  // exactly. At 4 it needs 1600, so the same score falls to rank A, whose goal is 4 * 300 = 1200.
  for (const auto& [playIndex, rank] : {std::pair{3, ResultDTO::Rank::RankS}, {4, ResultDTO::Rank::RankA}}) {
    // The series shares this VO rather than holding a copy, so changing the index here changes the
    // next grade without another SetVO.
    vo->play_info->play_index = playIndex;
    SeriesResultDTO result;
    result.SetVO(end, m_user, {}, {.Score = 1200}, series, "event", m_masters);
    EXPECT_EQ(result.ScoreRank(), rank);
    // Five counts, from perfect to miss; those that the answer leaves out are 0.
    EXPECT_EQ(result.ComboList(), (std::vector{500, 0, 0, 0, 7}));
  }
}

}  // namespace
}  // namespace tunora
