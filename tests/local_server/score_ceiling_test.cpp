#include "foundation/codecs/binary_compressor.h"
#include "local_server/core/refusal.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/songs.h"
#include "server/vo/card_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/system_vo.h"
#include "server/vo/tracking_vo.h"
#include "tests/support/server_test.h"

// What a play's tap log may gain by its grades and by the skills of the deck that played it.
namespace tunora::local {
namespace {

constexpr char SONG[] = "music_30_0101_0001_1";
constexpr int SSS = 1;
constexpr int GREAT = 2;
constexpr int BAD = 4;
constexpr int MISS = 5;
/// Skills that the client's scoring does not read, and the best bonus to the combo's share of the score.
constexpr char TENSION_SKILL[] = "skill_tension_1_1";
constexpr char SCORE_UP_SKILL[] = "skill_score_4_1";
constexpr char BEST_COMBO_SKILL[] = "skill_combo_4_1";

class ScoreCeilingTest : public ServerTest {
 protected:
  ScoreCeilingTest() {
    Server().WithWorld([](World& world) { world.AddPlayer(); });
  }

  /// Of a play of the song by the player's main deck, whose cards have that skill.
  ScoreCeiling CeilingWith(const std::string& skill) {
    ScoreCeiling ceiling;
    Server().WithWorld([&](World& world) {
      Player& player = *world.Players().front();
      for (const auto& card : DeckCards(player, *MainDeck(player))) card->skill_master_code = skill;
      ceiling = CeilingOf(player, {.musicCode = SONG, .deckIndex = MainDeck(player)->deck_index}, false);
    });
    return ceiling;
  }

  /// Whether the server takes a play of one note of that grade, which gains that much.
  static bool IsTaken(const ScoreCeiling& ceiling, int grade, int gain) {
    MusicalLogVO log;
    log.taplog.push_back(MakeShared<TapLogVO>(TapLogVO{.time = 1000, .eval = grade, .score = gain}));
    const MusicalResultVO result{.total_score = gain,
                                 .max_combo = grade <= GREAT ? 1 : 0,
                                 .log = BinaryCompressor::CompressAndEncodeBase64(ToJsonText(log))};
    try {
      RequirePlausible(result, ceiling);
      return true;
    } catch (const Refusal& refusal) {
      EXPECT_STREQ(refusal.what(), "That score cannot be right.");
      return false;
    }
  }
};

TEST_F(ScoreCeilingTest, ANoteGainsNoMoreThanItsGradeCan) {
  const ScoreCeiling ceiling = CeilingWith(TENSION_SKILL);
  const int best = static_cast<int>(ceiling.perGrade.at(SSS));
  ASSERT_GT(best, 100);
  const struct {
    int grade;
    int gain;
    bool isTaken;
  } notes[] = {
      {SSS, best, true},      {GREAT, best, false},   {GREAT, best / 2, true}, {BAD, best, false},
      {BAD, best / 10, true}, {BAD, best / 5, false}, {MISS, 1, false},        {MISS, 0, true},
  };
  for (const auto& [grade, gain, isTaken] : notes) {
    EXPECT_EQ(IsTaken(ceiling, grade, gain), isTaken) << "grade " << grade << " gaining " << gain;
  }
}

TEST_F(ScoreCeilingTest, OnlyTheSkillsOfTheDeckThatPlayedRaiseWhatANoteCanGain) {
  const ScoreCeiling plain = CeilingWith(TENSION_SKILL);
  // A skill that raises nothing that the client's scoring reads.
  EXPECT_EQ(CeilingWith(SCORE_UP_SKILL).perGrade, plain.perGrade);
  const ScoreCeiling combo = CeilingWith(BEST_COMBO_SKILL);
  const int between = static_cast<int>((plain.perGrade.at(SSS) + combo.perGrade.at(SSS)) / 2);
  ASSERT_GT(between, static_cast<int>(plain.perGrade.at(SSS)) + 1);
  EXPECT_FALSE(IsTaken(plain, SSS, between)) << "gained by a skill that the deck does not have";
  EXPECT_TRUE(IsTaken(combo, SSS, between));
}

}  // namespace
}  // namespace tunora::local
