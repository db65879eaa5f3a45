/*
 * Drives card growth, training boards, filters and sorting through the client proxies against the
 * test server. Requests are awaited before their effects are read from the login data, the
 * returned board or the server's own state. Restart comes in where a result must be shown to be
 * stored and not just held in memory. The starting cards have ids 1 to 5, and the first card that
 * a test grants gets id 6.
 */
#include "proxies/card/card_proxy.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/card/skill_proxy.h"
#include "proxies/card/training_proxy.h"
#include "proxies/tutorial/tutorial_proxy.h"
#include "records/card/card_level_up_dto.h"
#include "records/card/card_nodes_dto.h"
#include "records/character/character_dto.h"
#include "records/deck/deck_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/item_vo.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

using testing::ElementsAreArray;
using Sort = CardDTO::Sort;
using Order = SortParamDTO::ESortOrder;
using Ids = std::vector<int64_t>;

Ids IdsOf(const CardProxy::Cards& cards) {
  Ids ids;
  for (const auto& card : cards) ids.push_back(card->ID());
  return ids;
}

class CardProxyTest : public CardsTest {
 protected:
  // Also checks that the reply's card is the one in the login data, so a card fetched before the
  // request shows the new level afterwards.
  void LevelUp(int64_t cardId, int points) {
    const auto done = Proxy<CardProxy>().RequestCardLevelUp(cardId, points, Login());
    EXPECT_EQ(Await(done)->Card(), Login()->GetCard(cardId));
  }

  // Creates the map for the card before asking which of its nodes are released. The returned board
  // follows later Train calls, so it need not be opened again after each one.
  Shared<CardNodesDTO> OpenBoard(int64_t cardId) {
    Proxy<TrainingProxy>().CreateTrainingMap(Login()->GetCard(cardId));
    return *Await(Proxy<TrainingProxy>().RequestReleasedCardNord(cardId));
  }

  // Returns the answer without awaiting it, so that a caller can expect either success or a
  // refusal through AwaitFailure.
  Answer<> Train(int64_t cardId, int node, bool withGems = false) {
    return Proxy<TrainingProxy>().RequestReleaseCardNord(cardId, node, withGems, Login());
  }
};

TEST_F(CardProxyTest, LevelAndSkillRiseInPlaceAndLast) {
  const auto card = Login()->GetCard(1);
  // Keeps the state before the growth. The card itself changes in place to level 3, while
  // PreviousCard must go on reading level 1.
  Proxy<CardProxy>().CreatePreviousCard(card, Login());
  LevelUp(1, 100);
  EXPECT_EQ(card->Level(), 3);
  EXPECT_EQ(card->Exp(), 40);
  EXPECT_EQ(card->ParameterA(), 1211);
  EXPECT_EQ(card->ParameterB(), card->CardMaster()->GetParameterB(3));
  EXPECT_EQ(Proxy<CardProxy>().PreviousCard()->Level(), 1);

  const auto skill = Proxy<SkillProxy>().RequestSkillLevelUp(1, 100, Login());
  EXPECT_TRUE(Await(skill)->Success());
  // Asks for more than the cap of 20 levels can take. What is not used stays with the player: 5000
  // - 100 - 3800 leaves 1100 points.
  LevelUp(1, 4500);

  Restart();
  EXPECT_EQ(Login()->GetCard(1)->LevelText(), "20/20");
  EXPECT_EQ(Login()->GetCard(1)->SkillLevel(), 2);
  EXPECT_EQ(Login()->User()->CardGrowthPoint(), 5000 - 100 - 3800) << "points beyond the cap are kept";
}

TEST_F(CardProxyTest, TrainingFollowsTheBoardAndLasts) {
  const auto card = Login()->GetCard(1);
  const auto board = OpenBoard(1);
  // Node 6 is refused while nothing is released. Once node 2 is open it is accepted, there paid
  // for with gems.
  const auto refused = Train(1, 6);
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("before it"));

  ASSERT_TRUE(Await(Train(1, 2)));
  ASSERT_TRUE(Await(Train(1, 6, true)));
  EXPECT_TRUE(board->IsReleased(6));
  EXPECT_EQ(card->ParameterB(), 1350);
  EXPECT_EQ(card->Character()->RankCap(), 25);
  EXPECT_EQ(Login()->User()->PulseGemNum(), 2980);

  Restart();
  EXPECT_TRUE(OpenBoard(1)->IsReleased(2));
  // Releases are kept per card: the same node number on card 2's board is still closed.
  EXPECT_FALSE(OpenBoard(2)->IsReleased(2));
  EXPECT_EQ(Login()->GetCard(1)->Rate(), 28);
}

TEST_F(CardProxyTest, AwakeningRaisesTheCapAndOffersTheSecondPicture) {
  Give(
      {{"CardMaster", "card_3102", 1}, {"ItemMaster", "GROWTH_POINT", 20000}, {"ItemMaster", "PROFESSIONAL_POINT", 4}});
  const auto card = Login()->GetCard(6);
  // Four badges bring the new card to 80 professional points.
  const auto badges =
      Proxy<CardProxy>().RequestCardProfesslonalLevelUp({6, {MakeShared<UseItemVO>("PROFESSIONAL_POINT", 4)}}, Login());
  EXPECT_EQ(Await(badges)->Card()->ProfessionalPoint(), 80);
  // Levelling comes before training, so level 40 is reached under the earlier cap; the nodes then
  // raise the cap alone, and the card reads 40/50.
  LevelUp(6, 20000);
  OpenBoard(6);
  for (const int node : {2, 6, 8, 12}) ASSERT_TRUE(Await(Train(6, node, true))) << node;
  EXPECT_EQ(card->LevelText(), "40/50");
  EXPECT_TRUE(card->IsAwakeIllust());

  // Awakening has already switched to the second picture without a request; this one switches back
  // to the first.
  const auto changed = Proxy<CardProxy>().RequestChangeAwakeIllust(6, false, Login());
  Await(changed);
  EXPECT_FALSE(card->IsAwakeIllust());
}

TEST_F(CardProxyTest, APosterIsReceivedOnceForTheCardAndOnceForEachLimitBreak) {
  constexpr int POSTER = 15;
  Give({{"CardMaster", "card_3102", 1}, {"ItemMaster", "PROFESSIONAL_POINT", 6}});
  const auto badges =
      Proxy<CardProxy>().RequestCardProfesslonalLevelUp({6, {MakeShared<UseItemVO>("PROFESSIONAL_POINT", 6)}}, Login());
  Await(badges);
  OpenBoard(6);
  for (const int node : {3, 5, 9, 10, POSTER}) ASSERT_TRUE(Await(Train(6, node, true))) << node;
  // The same request has three outcomes below: refused right after the node's release, which
  // already gave the card's own poster, accepted after a limit break, and refused again.
  const auto receiveAgain = [&] { return Proxy<TrainingProxy>().RequestReceiveAadditional(6, POSTER, true, Login()); };
  const auto refused = receiveAgain();
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("nothing more"));

  Give({{"CardMaster", "card_3102", 1}});  // the second copy breaks its limit
  // Give logs in again, so the board is opened anew. Its count then reaches 2, one poster for the
  // card and one for the limit break.
  const auto board = OpenBoard(6);
  ASSERT_TRUE(Await(receiveAgain()));
  EXPECT_EQ(board->GetCardNodeRewardCount("board_3102_15"), 2);
  const auto refusedAgain = receiveAgain();
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("nothing more"));
}

TEST_F(CardProxyTest, TheTutorialsTrainingOpensTheLeadersFirstNodeOnceAndForFree) {
  // Written straight into the server's state, so that no earlier tutorial step has to be played.
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().tutorialStatus = 50; });
  const auto leader = Login()->Decks().front()->LeaderCard();
  const int spirit = leader->ParameterA();
  // Compared at the end with the server's free and paid gems added together, so a charge to either
  // kind would show.
  const int gems = Login()->User()->PulseGemNum();
  const auto step = [&] { return *Await(Proxy<TutorialProxy>().UpdateTraining(Login()->User())); };
  EXPECT_EQ(step()->card->parameter_a, spirit + 50);
  EXPECT_EQ(step()->card->parameter_a, spirit + 50) << "a second report gives nothing again";
  EXPECT_TRUE(OpenBoard(leader->ID())->IsReleased(1));
  Server().WithPlayer([&](local::Player& player) {
    EXPECT_EQ(local::ItemCount(player, "NODE_BLUE"), 20);
    EXPECT_EQ(local::PulseGems(player).free_pulse_gem + local::PulseGems(player).paid_pulse_gem, gems);
  });
}

TEST_F(CardProxyTest, FiltersAreAlternativesWithinAGroupAndBothGroupsMustHold) {
  Proxy<CardProxy>().CreateFilterCards(Login()->Cards());
  // With the starting cards, 1 and 2 together pick the red cards 2 and 4 and the blue cards 1 and
  // 5. Adding 4 to 1 narrows the red ones to card 2, and 3 with 5 leaves nothing, as the green
  // card 3 is not among 5's cards 4 and 5. The unknown 9 is ignored beside 5 but finds nothing
  // alone. Six entries return all five cards, even though each entry is 1.
  const std::pair<std::vector<int>, Ids> cases[] = {
      {{1, 4}, {2}},    {{1, 2}, {1, 2, 4, 5}},
      {{5}, {4, 5}},    {{3, 5}, {}},
      {{}, {}},         {{9}, {}},
      {{5, 9}, {4, 5}}, {{1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}},
  };
  for (const auto& [filters, ids] : cases)
    EXPECT_EQ(IdsOf(Proxy<CardProxy>().GetFilteredCard(filters)), ids) << testing::PrintToString(filters);
}

TEST_F(CardProxyTest, SortsBreakTiesByFeelThenCharacterThenRarity) {
  Give({{"CardMaster", "card_4101", 1}});  // Blue, with A 2200 and B 2500.
  // The levels are all equal, so both Level cases show the tie-break alone, which the direction
  // does not turn round: red 2 and 4, then blue 6, 1 and 5, then green 3.
  const std::tuple<Sort, Order, Ids> cases[] = {
      {Sort::Level, Order::Descending, {2, 4, 6, 1, 5, 3}},
      {Sort::Level, Order::Ascending, {2, 4, 6, 1, 5, 3}},
      {Sort::Reality, Order::Descending, {6, 2, 4, 1, 5, 3}},
      {Sort::Spirit, Order::Ascending, {1, 5, 3, 2, 4, 6}},
      {Sort::Obtain, Order::Descending, {6, 5, 4, 3, 2, 1}},
      {Sort::Alphabetical, Order::Ascending, {6, 1, 5, 2, 4, 3}},
  };
  for (const auto& [sort, order, ids] : cases) {
    // SortCardList reorders the list it is given, so each case starts from a fresh copy and not
    // from the previous case's result.
    auto cards = Login()->Cards();
    CardProxy::SortCardList(cards, sort, order);
    EXPECT_EQ(IdsOf(cards), ids) << static_cast<int>(sort);
  }

  using enum CardProxy::ERecommendedFeelType;
  const auto recommend = [&](auto feelType) {
    return IdsOf(CardProxy::GetRecommendCards(Login()->Cards(), feelType, CardProxy::EStatus::TOTAL, 1.3f));
  };
  // Favouring Green lifts card 3 from last to second, but not past card 6, whose A of 2200 and B
  // of 2500 keep it first without the bonus.
  EXPECT_EQ(recommend(Green), (Ids{6, 3, 2, 4, 1, 5}));
  EXPECT_EQ(recommend(All), (Ids{6, 2, 4, 1, 5, 3}));
}

TEST_F(CardProxyTest, SortSettingsSurviveARestart) {
  // With nothing stored yet, the filters come back as 1 to 5.
  EXPECT_THAT(Proxy<CardProxy>().CreateFilterCards({})->Filters(), ElementsAreArray({1, 2, 3, 4, 5}));
  // No direction is passed, yet Alphabetical reads back as Ascending after the restart.
  ASSERT_TRUE(Await(Proxy<CardProxy>().SetSort(Sort::Alphabetical, {2, 4})));
  Restart();
  const auto settings = Proxy<CardProxy>().CreateFilterCards({});
  EXPECT_EQ(settings->Sort(), Sort::Alphabetical);
  EXPECT_EQ(settings->SortOrder(), Order::Ascending);
  EXPECT_THAT(settings->Filters(), ElementsAreArray({2, 4}));
}

}  // namespace

}  // namespace tunora
