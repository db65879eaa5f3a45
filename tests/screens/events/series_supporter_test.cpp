/*
 * Checks how a player's cards are dealt out to the four series decks, and how boosts and ranks are
 * written. Dealing goes round by round in the order of the feel types passed in. At its turn a
 * type takes the best card of its own ranking that no deck has yet, so the order of types decides
 * who gets the better cards and who goes short. The expected picks are worked out again with
 * CardProxy's ranking instead of being fixed as ids.
 */
#include "proxies/card/card_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/user/login_dto.h"
#include "screens/events/series/select_supporter/effect_values_header.h"
#include "screens/events/series/select_supporter/supporter_recommend.h"
#include "screens/events/series/series_top.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

using enum ERecommendedFeelType;
using Ids = std::vector<int64_t>;

Ids IdsOf(const std::vector<Shared<CardDTO>>& cards) {
  Ids ids;
  for (const auto& card : cards) ids.push_back(card->ID());
  return ids;
}

class SeriesDealTest : public CardsTest {};

TEST_F(SeriesDealTest, EachFeelTypeTakesTheBestCardLeftInItsOwnRankingInTurn) {
  Give({{"CardMaster", "card_4101", 1}, {"CardMaster", "card_2102", 1}});  // cards 6 (blue) and 7 (red)
  const auto cards = Login()->Cards();
  ASSERT_EQ(cards.size(), 7u);
  // The order of this list is the order of the turns, and the deals come back in that same order.
  const auto deals = DealSeriesDecks(cards, {Red, All, Blue, Green});

  ASSERT_EQ(deals.size(), 4u);
  EXPECT_EQ(deals[0].feelType, Red);
  EXPECT_EQ(deals[3].feelType, Green);
  // Round one gives four leaders, round two a card to the first three in the order only.
  std::vector<size_t> sizes;
  Ids dealt;
  for (const auto& deal : deals) {
    sizes.push_back(deal.picks.size());
    for (const auto& id : IdsOf(deal.picks)) dealt.push_back(id);
  }
  // Seven cards for four types: four go in round one and three in round two, which leaves Green,
  // the last, with one.
  EXPECT_EQ(sizes, (std::vector<size_t>{2, 2, 2, 1}));
  std::ranges::sort(dealt);
  EXPECT_EQ(dealt, (Ids{1, 2, 3, 4, 5, 6, 7})) << "every card once";

  // The first pick of a type is the top of its ranking, where its own cards count 1.3 times.
  const auto redRanking = CardProxy::GetRecommendCards(cards, Red, CardProxy::EStatus::TOTAL, 1.3f);
  EXPECT_EQ(deals[0].picks.front()->ID(), redRanking.front()->ID());
  const auto allRanking = CardProxy::GetRecommendCards(cards, All, CardProxy::EStatus::TOTAL, 1.3f);
  // When All picks for the second time, five cards are gone: the four leaders and Red's second
  // pick. Blue's second pick comes later, so it is not excluded here. Two of the seven cards
  // remain, so the search finds one.
  const auto secondOfAll = std::ranges::find_if(allRanking, [&](const auto& card) {
    return card->ID() != deals[0].picks[0]->ID() && card->ID() != deals[0].picks[1]->ID() &&
           card->ID() != deals[1].picks[0]->ID() && card->ID() != deals[2].picks[0]->ID() &&
           card->ID() != deals[3].picks[0]->ID();
  });
  EXPECT_EQ(deals[1].picks[1]->ID(), (*secondOfAll)->ID()) << "All's second pick is its best card left";
}

TEST_F(SeriesDealTest, FewCardsLeaveTheLastTypesWithoutALeaderAndNoneLeaveEveryDeckEmpty) {
  const auto cards = Login()->Cards();
  // Three cards serve only the first three types. All is last in this order, so its deal is there
  // but has no picks.
  const std::vector<Shared<CardDTO>> three(cards.begin(), cards.begin() + 3);
  const auto deals = DealSeriesDecks(three, {Green, Blue, Red, All});
  EXPECT_EQ(deals[0].picks.size(), 1u);
  EXPECT_EQ(deals[2].picks.size(), 1u);
  EXPECT_TRUE(deals[3].picks.empty());
  for (const auto& deal : DealSeriesDecks({}, {All, Red, Blue, Green})) EXPECT_TRUE(deal.picks.empty());
}

TEST(SeriesFormatsTest, BoostsAndRanksReadAsThePlayerExpects) {
  // Rates are hundredths of a percent: 1234 / 100 gives 12.34%. Decimals that are zero are
  // dropped, so 1500 reads 15%.
  const std::pair<float, const char*> boosts[] = {
      {1500, "15%"}, {2000, "20%"}, {0, "0%"}, {1234, "12.34%"}, {333, "3.33%"}};
  for (const auto& [rate, text] : boosts) EXPECT_EQ(EffectValuesHeader::BoostPercentage(rate), text) << rate;
  // Rank 0 stands for having no rank and is shown as dashes.
  EXPECT_EQ(EventBasePageManager::RankDisp(0), "---");
  EXPECT_EQ(EventBasePageManager::RankDisp(12345), "12,345");
}

}  // namespace
}  // namespace tunora
