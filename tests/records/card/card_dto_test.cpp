/*
 * Checks the arithmetic and the choices of the card and deck records against masters held in
 * memory. Single cards cover growth by level, the awakened look and event bonuses; decks cover the
 * sums of cards, leader skill, room rates and music type. The fixture's Deck fills the masters
 * first, then three cards, and last the deck, which finds its cards by id through m_cards. Rates
 * are in hundredths of a percent, so 1000 stands for 10%.
 */
#include <gmock/gmock.h>

#include "records/card/card_dto.h"
#include "records/deck/deck_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/skill_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Index = DeckDTO::CardIndex;

class CardRecordTest : public testing::Test {
 protected:
  Shared<CardDTO> Card(const CardVO& vo) {
    auto card = MakeShared<CardDTO>();
    card->SetVO(MakeShared<CardVO>(vo), m_masters);
    return card;
  }

  /// A red, a blue and a green card. The red one leads with +10% and +5 on A and tension of red cards, and the green
  /// one with +20% on B for a deck of all three.
  Shared<DeckDTO> Deck(const DeckVO& vo, Parameters roomRates = {}) {
    m_masters.Add(LeaderSkillMasterVO{.code = "reds",
                                      .target_card_type = 1,
                                      .target_parameter_type1 = 1,
                                      .target_parameter_type2 = 4,
                                      .effect_type = 2,
                                      .effect_rate = 1000,
                                      .effect_value = 5});
    m_masters.Add(
        LeaderSkillMasterVO{.code = "variety", .target_parameter_type1 = 2, .effect_type = 3, .effect_rate = 2000});
    m_masters.Add(CardMasterVO{.code = "red", .leader_skill_master_code = "reds", .feel_type = 1});
    m_masters.Add(CardMasterVO{.code = "blue", .feel_type = 2});
    m_masters.Add(CardMasterVO{.code = "green", .leader_skill_master_code = "variety", .feel_type = 3});
    m_cards[1] = Card({.id = 1,
                       .card_master_code = "red",
                       .parameter_a = 3333,
                       .parameter_b = 1000,
                       .parameter_c = 1,
                       .tension = 55});
    m_cards[2] = Card({.id = 2,
                       .card_master_code = "blue",
                       .parameter_a = 100,
                       .parameter_b = 201,
                       .parameter_c = 300,
                       .tension = 60});
    m_cards[3] = Card(
        {.id = 3, .card_master_code = "green", .parameter_a = 10, .parameter_b = 20, .parameter_c = 30, .tension = 70});
    auto deck = MakeShared<DeckDTO>();
    deck->SetVO(
        MakeShared<DeckVO>(vo), m_masters, [this](int64_t id) { return m_cards[id]; },
        MakeShared<Parameters>(roomRates));
    return deck;
  }

  FakeMasters m_masters;
  // Filled by Deck, so a test can pass one of these cards to SetCard only after that call.
  std::map<int64_t, Shared<CardDTO>> m_cards;
};

TEST_F(CardRecordTest, ParametersGrowEvenlyAndEndExactlyAtTheirMaximum) {
  struct Case {
    int max, cap, level, expected;
  };
  // Growth runs from level 1 to the awakened cap, not to level_cap. With 5000 and 80, level 2 is
  // 1000 + 4000 / 79 = 1050.63, given as 1051, and level 40 is 1000 + 4000 * 39 / 79 = 2974.68,
  // given as 2975. The last level must hit the maximum itself, with no point gained or lost in
  // rounding.
  for (const Case& c : {Case{2000, 60, 60, 2000},
                        {5000, 80, 1, 1000},
                        {5000, 80, 2, 1051},
                        {5000, 80, 40, 2975},
                        {5000, 80, 80, 5000}}) {
    FakeMasters masters;
    masters.Add(CardMasterVO{
        .code = "card", .parameter_a_min = 1000, .parameter_a_max = c.max, .level_cap = 20, .awake_level_cap = c.cap});
    EXPECT_EQ(masters.FindMaster<CardMasterDTO>("card")->GetParameterA(c.level), c.expected) << "level " << c.level;
  }
}

TEST_F(CardRecordTest, AwakenedPictureNeedsBothTheAwakeningAndTheChoice) {
  m_masters.Add(CardMasterVO{
      .code = "card", .file_name = "ab1", .awake_file_name = "ab2", .level_cap = 40, .awake_level_cap = 50});
  // Has the awakened picture chosen but is not awakened, so it keeps the first file and the cap of
  // 40.
  const auto plain = Card({.card_master_code = "card", .level = 7, .is_awake_illust = 1});
  const auto awakened = Card({.card_master_code = "card", .level = 7, .is_awake = 1, .is_awake_illust = 1});
  EXPECT_EQ(plain->SmallTextureName(), "contents/card/scene_card/ab1/scene_card_s_ab1.png");
  EXPECT_EQ(plain->LevelText(), "7/40");
  EXPECT_EQ(awakened->AssetBundleName(), "contents/card/scene_card/ab2.orvex3d");
  EXPECT_EQ(awakened->LevelText(), "7/50");
  // Taking the choice back is enough to return to the normal pack, although the card stays
  // awakened.
  awakened->SetIsAwakeIllust(false);
  EXPECT_EQ(awakened->AssetBundleName(), plain->AssetBundleName());
}

TEST_F(CardRecordTest, EventBonusFollowsThePeriodAndTheLimitBreak) {
  m_masters.Add(CardMasterVO{.code = "card"});
  const auto addRow = [&](int value, int64_t start, int64_t end) {
    EventBonusCardMasterVO row;
    row.card_master_code = "card";
    row.bonus_type = 1;
    row.bonus_value = value;
    row.period_start_at = start;
    row.period_end_at = end;
    m_masters.Add(row);
  };
  // Two rows share each period, and with one limit break the second counts alone: 2000 gives 20,
  // not the 30 of both together. Both ends of a period belong to it, so 200 still has the bonus
  // and 201 has none. An end of 0 leaves the period open.
  addRow(1000, 100, 200);
  addRow(2000, 100, 200);
  addRow(3000, 300, 0);
  addRow(4000, 300, 0);
  const auto card = Card({.card_master_code = "card", .limit_break = 1});
  for (const auto& [time, expected] : {std::pair{99, 0.f}, {100, 20.f}, {200, 20.f}, {201, 0.f}, {9999, 40.f}})
    EXPECT_EQ(card->EventBonusValue(time), expected) << time;
}

TEST_F(CardRecordTest, DeckAddsUpCardsAndBonusesRoundedUpForEachCard) {
  using enum DeckDTO::TotalParamsTypes;
  // No card has id 99, so the fourth place adds nothing. A room rate of 100 on B is 1%.
  const auto deck = Deck({.card_id1 = 1, .card_id2 = 2, .card_id4 = 99}, {.B = 100});
  EXPECT_EQ(deck->GetTotalParams(Card), (Parameters{3433, 1201, 301, 115, 0}));
  // Only the red card gains: 10% of 3333 is 333.3, rounded up to 334, and 10% of 55 is 5.5,
  // rounded up to 6. The flat 5 is then added to each.
  EXPECT_EQ(deck->GetTotalParams(PlayerSkill), (Parameters{334 + 5, 0, 0, 6 + 5, 0}));
  // Rounded for each card: 1% of 1000 is 10 and 1% of 201 is 2.01, which becomes 3. Rounding the
  // sum of 1201 once would give 13 as well.
  EXPECT_EQ(deck->GetTotalParams(Camp), (Parameters{0, 10 + 3, 0, 0, 0}));
  // A, B and C of all three parts: 4935 from the cards, 339 from the leader and 13 from the room.
  // Tension is left out and has its own total, 115 + 11 = 126.
  EXPECT_EQ(deck->TotalOrderValue(), 5287);
  EXPECT_EQ(deck->TotalTension(), 126);

  // A matching music type adds 30% of the card's own values, rounded up: red turns 3333, 1000 and
  // 1 into 1000, 300 and 1. No green card is in the deck, so green adds nothing, while All takes
  // both cards.
  const std::pair<MusicFeelTypes, Parameters> typeBonuses[] = {{MusicFeelTypes::Red, {1000, 300, 1}},
                                                               {MusicFeelTypes::Blue, {30, 61, 90}},
                                                               {MusicFeelTypes::Green, {}},
                                                               {MusicFeelTypes::All, {1030, 361, 91}},
                                                               {MusicFeelTypes::Invalid, {}}};
  for (const auto& [feelType, bonus] : typeBonuses) {
    deck->SetFeelType(feelType);
    EXPECT_EQ(deck->GetTotalParams(TypeBonus), bonus);
    EXPECT_EQ(deck->TotalOrderValue(), 5287 + bonus.A + bonus.B + bonus.C);
  }
}

TEST_F(CardRecordTest, VarietyLeaderNeedsAllThreeFeelTypes) {
  // The green card leads, but with blue alone beside it the deck has two types, so its skill gives
  // nothing.
  const auto deck = Deck({.card_id1 = 3, .card_id2 = 2});
  EXPECT_EQ(deck->TotalSkillB(), 0);
  deck->SetCard(Index::Support4, m_cards[1]);
  // With red added the skill applies: 20% of 20, 201 and 1000 on B gives 4, 40.2 rounded up to 41,
  // and 200.
  EXPECT_EQ(deck->TotalSkillB(), 4 + 41 + 200);
  EXPECT_EQ(deck->GetPlayerSkillBonusB(Index::Support1), 41);
}

TEST_F(CardRecordTest, CardMovedWithinADeckSwapsOrLeavesAGap) {
  const auto deck = Deck({.card_id1 = 1, .card_id2 = 2});
  // Card 1 already leads, so the two cards trade places instead of card 1 appearing twice.
  deck->SetCard(Index::Support1, m_cards[1]);
  EXPECT_THAT(deck->CardIds(), testing::ElementsAre(2, 1, 0, 0, 0));
  // The target place is empty, so nothing comes back in exchange and the leader's place is left at
  // 0.
  deck->SetCard(Index::Support3, m_cards[2]);
  EXPECT_THAT(deck->CardIds(), testing::ElementsAre(0, 1, 0, 2, 0));
  EXPECT_EQ(deck->CloneVO()->card_id1, 0);
  // The red card is still in the deck, but its leader skill counts only from the first place.
  EXPECT_EQ(deck->TotalSkillA(), 0);
}

}  // namespace

}  // namespace tunora
