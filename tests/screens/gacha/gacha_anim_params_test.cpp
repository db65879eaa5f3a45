/*
 * Follows a gacha result from drawn cards to the parameters that steer its animation: the cursor
 * over the cards, the highest rarity for the toss and the colour of each ball. The fixture
 * registers a master for each card and wraps the server record in a DTO before building
 * GachaAnimParams. The cursor tests then move through that list and check CanLoopIndex and IsEnd
 * together, since the end flag has to follow each move.
 */
#include <gmock/gmock.h>

#include "records/gacha/gacha_result_dto.h"
#include "screens/gacha/gacha_anim_params.h"
#include "screens/gacha/gacha_ball_animation.h"
#include "server/vo/card_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using Rarity = CardMasterDTO::RarityEnum;
using Color = GachaTennisBall::BALL_COLOR;

// One drawn card in short form. Rarity runs from 1 for N over R and SR to 4 for SSR, and a pattern
// of 0 means no reversal.
struct Drawn {
  int rarity;
  bool isNew = false;
  int pattern = 0;
};

class GachaAnimParamsTest : public testing::Test {
 protected:
  GachaAnimParams Params(const std::vector<Drawn>& cards) {
    std::vector<Shared<GachaResultCardDTO>> drawn;
    for (const Drawn& card : cards) {
      // The serial gives each card a code of its own, so two cards of equal rarity never share a
      // master, even when one test calls Params more than once.
      const std::string code = "card_" + std::to_string(m_serial++);
      m_masters.Add(CardMasterVO{.code = code, .file_name = "sc" + code, .rarity = card.rarity});
      drawn.push_back(MakeShared<GachaResultCardDTO>(
          MakeShared<GachaResultCardVO>(
              GachaResultCardVO{.card_master_code = code, .is_new = card.isNew ? 1 : 0, .gacha_pattern = card.pattern}),
          nullptr, m_masters));
    }
    return GachaAnimParams(drawn);
  }

  FakeMasters m_masters;
  int m_serial = 0;
};

TEST_F(GachaAnimParamsTest, ASingleCardStartsAtItsEndAndMovesNoFurther) {
  GachaAnimParams params = Params({{3, true}});
  EXPECT_EQ(params.AnimType, 1);
  EXPECT_TRUE(params.IsEnd);
  // Index 0 is already the last card, so the step must leave the cursor there instead of running
  // past a list of one.
  params.OnNext();
  EXPECT_EQ(params.CanLoopIndex, 0);
  ASSERT_NE(params.GetCurrentCardParam(), nullptr);
  EXPECT_TRUE(params.IsCurrentNewSRorSSR());
}

TEST_F(GachaAnimParamsTest, TheCursorStopsOnTheLastCardAndNothingLiesPastIt) {
  GachaAnimParams params = Params({{1}, {2}, {1}});
  EXPECT_FALSE(params.IsEnd);
  params.OnNext();
  EXPECT_EQ(params.CanLoopIndex, 1);
  EXPECT_FALSE(params.IsEnd);
  params.OnNext();
  EXPECT_EQ(params.CanLoopIndex, 2);
  EXPECT_TRUE(params.IsEnd);
  params.OnNext();
  EXPECT_EQ(params.CanLoopIndex, 2);
  // OnNext can't get beyond index 2 here, so the cursor is set by hand to the first place after
  // three cards; the lookup has to answer null there.
  params.CanLoopIndex = 3;
  EXPECT_EQ(params.GetCurrentCardParam(), nullptr);
}

TEST_F(GachaAnimParamsTest, OnlyReversingSsrCardsLeaveTheTossBelowGold) {
  // The reversing SSR is left out of the maximum, which leaves N and R and so gives R. The next
  // line adds an ordinary SSR, and that one counts.
  EXPECT_EQ(Params({{1}, {4, false, GachaAnimParam::REVERSAL_PATTERN}, {2}}).HighestRarity, Rarity::R);
  EXPECT_EQ(Params({{1}, {4, false, GachaAnimParam::REVERSAL_PATTERN}, {4}}).HighestRarity, Rarity::SSR);
  // The pattern reverses only an SSR card.
  EXPECT_EQ(Params({{3, false, GachaAnimParam::REVERSAL_PATTERN}}).HighestRarity, Rarity::SR);
}

TEST_F(GachaAnimParamsTest, BallColoursFollowRarityAndAReversalStaysPlain) {
  // N and R share the plain colour. The last card is an SSR like the fourth, but its reversal
  // pattern keeps the ball plain so that the colour doesn't give it away.
  const GachaAnimParams params = Params({{1}, {2}, {3}, {4}, {4, false, GachaAnimParam::REVERSAL_PATTERN}});
  std::vector<Color> colours;
  for (const GachaAnimParam& card : params.AnimationParamList) colours.push_back(GachaBallAnimation::ColorOf(card));
  EXPECT_THAT(colours, testing::ElementsAre(Color::NORMAL, Color::NORMAL, Color::SILVER, Color::GOLD, Color::NORMAL));
}

TEST_F(GachaAnimParamsTest, SkippingFindsTheNewRareCardsFromTheCurrentOneOrAfterIt) {
  // Only indexes 0 and 3 are both new and at least SR. Index 1 is new but N, and index 4 is SR but
  // already owned.
  GachaAnimParams params = Params({{3, true}, {1, true}, {2}, {4, true}, {3}, {1}});
  // Before the first can, the current card counts.
  EXPECT_TRUE(params.FindNextNewSRorSSR(true));
  params.OnNextNewSRorSSR(true);
  EXPECT_EQ(params.CanLoopIndex, 0);
  EXPECT_FALSE(params.IsEnd);
  // From a can on, only the cards after it; an old SR and a new N do not count.
  params.OnNextNewSRorSSR(false);
  EXPECT_EQ(params.CanLoopIndex, 3);
  EXPECT_FALSE(params.IsEnd);
  EXPECT_FALSE(params.FindNextNewSRorSSR(false));
  // Nothing new and rare follows index 3, so the skip runs to the last card, index 5, and ends
  // there instead of staying put.
  params.OnNextNewSRorSSR(false);
  EXPECT_EQ(params.CanLoopIndex, 5);
  EXPECT_TRUE(params.IsEnd);

  // A new rare card in the last place ends the cursor there.
  GachaAnimParams last = Params({{1}, {1}, {4, true}});
  last.OnNextNewSRorSSR(true);
  EXPECT_EQ(last.CanLoopIndex, 2);
  EXPECT_TRUE(last.IsEnd);
}

}  // namespace
}  // namespace tunora
