/*
 * Fills the player's present box on the local server, opens presents through PresentBoxProxy and
 * checks what reaches the login record, what the box remembers and what a failed request leaves
 * behind. Fill sets the waiting presents, Page fetches a list of them, and Open takes one from
 * that list by its type and id. A list is a picture of the moment it was fetched, so tests fetch
 * again to see what is left.
 */
#include "proxies/present/present_box_proxy.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "records/card/card_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/reward_vo.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

class PresentBoxTest : public CardsTest {
 protected:
  PresentBoxProxy& Box() { return Proxy<PresentBoxProxy>(); }

  // Clears the box first, so that counts and positions in a test depend on its own presents alone.
  // They are sent in the order given, which the sort types then follow or reverse.
  void Fill(const std::vector<RewardVO>& rewards) {
    Server().WithPlayer([&](local::Player& player) {
      local::WaitingPresents(player).clear();
      for (const RewardVO& reward : rewards) local::SendPresent(player, reward, "For you");
    });
  }

  Shared<PresentBoxesDTO> Page(int page = 1, int sortType = 1) {
    return *Await(Box().RequestPresentBoxes(page, sortType));
  }

  // Hands back the unfinished answer, for tests that make the request fail; Open awaits it and
  // needs it to succeed.
  Answer<Shared<PresentBoxOpenDTO>> RequestOpen(const Shared<PresentBoxDTO>& present) {
    return Box().RequestOpen(Login(), present->PresentType(), present->PresentId());
  }
  Shared<PresentBoxOpenDTO> Open(const Shared<PresentBoxDTO>& present) { return *Await(RequestOpen(present)); }
};

TEST_F(PresentBoxTest, ReceivedPresentsReachTheHeldRecordsAndLastOverALogin) {
  Fill({{"ItemMaster", "GOLD", 700}, {"CardMaster", "card_1203", 1}, {"ItemMaster", "PULSE_GEM", 30}});
  const auto user = Login()->User();
  const int gold = user->Gold();
  const int gems = user->PulseGemNum();
  const int cards = Login()->CardsCount();

  const auto presents = Page()->Presents();
  // The list runs from the newest, so the first entry is the gems, sent last.
  EXPECT_FALSE(Open(presents.at(0))->HasErrorMessage());
  EXPECT_EQ(user->PulseGemNum(), gems + 30);

  // Passes the old list, in which the gems still stand. Two of the three can be received, and the
  // third brings an error message without holding the others back.
  const auto all = Await(Box().RequestOpenAll(presents, Login()));
  EXPECT_EQ(all->ReceiveCount(), 2);
  EXPECT_TRUE(all->HasErrorMessage()) << "the first was received already";
  EXPECT_EQ(user->Gold(), gold + 700);
  EXPECT_TRUE(Login()->Cards().back()->Character()) << "the card brings its character";

  Restart();
  // Asked for again through Login(), as user was taken before the restart.
  EXPECT_EQ(Login()->User()->Gold(), gold + 700);
  EXPECT_EQ(Login()->User()->PulseGemNum(), gems + 30);
  EXPECT_EQ(Login()->CardsCount(), cards + 1);
  EXPECT_TRUE(Page()->Presents().empty());
  const auto history = Await(Box().RequestReceivedPresentBoxes());
  ASSERT_EQ(history->size(), 3u);
  EXPECT_EQ(history->front()->Reward()->GainMasterCode(), "GOLD");
}

TEST_F(PresentBoxTest, ADummyPresentIsCountedAndListed) {
  Fill({});
  EXPECT_EQ((*Await(Box().RequestPresentBoxCount()))->count, 0);
  EXPECT_TRUE(Await(Box().RequestDummyPresentBox()));
  EXPECT_TRUE(Await(Box().RequestDummyPresentBox()));
  EXPECT_EQ((*Await(Box().RequestPresentBoxCount()))->count, 2);
  EXPECT_EQ(Page()->Presents().size(), 2u);
}

TEST_F(PresentBoxTest, PagesFollowTheOrderAndAreRemembered) {
  std::vector<RewardVO> rewards;
  // Each quantity tells when its present was sent, from 1 for the oldest to 21 for the newest.
  for (int quantity = 1; quantity <= 21; ++quantity) rewards.push_back({"ItemMaster", "GOLD", quantity});
  Fill(rewards);
  EXPECT_EQ(Page(1, 1)->Presents().front()->Quantity(), 21);
  // Twenty presents fill the first page, so only the oldest is left for the second.
  EXPECT_EQ(Page(2, 1)->Presents().front()->Quantity(), 1);
  // Page 7 does not exist and is answered with the last one, 2. Sort type 2 runs from the oldest,
  // which puts the 21st present there. The remembered state keeps the 7 that was asked for.
  const auto beyond = Page(7, 2);
  EXPECT_EQ(beyond->CurrentPage(), 2);
  EXPECT_EQ(beyond->Presents().front()->Quantity(), 21);
  EXPECT_EQ(Box().GetPresentBoxState().currentPage, 7);
  EXPECT_EQ(Box().GetPresentBoxState().sortType, 2);

  // Text that is no JSON, a negative page and a sort type that is no number all fall back to 1.
  for (const char* stored : {"not json", R"({"current_page":"-3","sort_type":"x"})"}) {
    Box().SetWritableMaster({"The present box's page and order"}, PresentBoxProxy::CurrentPageKey, stored);
    EXPECT_EQ(Box().GetPresentBoxState().currentPage, 1) << stored;
    EXPECT_EQ(Box().GetPresentBoxState().sortType, 1) << stored;
  }
}

TEST_F(PresentBoxTest, AFailedRequestIsAnsweredByItsRetryAndFailsOnlyWhenNoneIsLeft) {
  Fill({{"ItemMaster", "GOLD", 700}, {"ItemMaster", "GOLD", 5}});
  const auto presents = Page()->Presents();
  Server().FailNext("/api/present_boxes/receive");
  const auto retried = RequestOpen(presents.at(0));
  const Failure failure = AwaitFailure();
  // Gives the answer time to end wrongly; it has to wait for as long as the failure's retry is
  // held.
  StepFrames(2);
  EXPECT_FALSE(retried.IsDone()) << "the receive gave up while the player could still retry it";
  failure.retry();
  EXPECT_FALSE(Await(retried)->HasErrorMessage());

  Server().FailNext("/api/present_boxes/receive");
  const auto abandoned = RequestOpen(presents.at(1));
  AwaitFailure();  // and its retry is not taken
  EXPECT_FALSE(Await(abandoned));
  Server().FailNext("/api/present_boxes");
  const auto page = Box().RequestPresentBoxes(1, 1);
  const Failure refused = AwaitFailure();
  EXPECT_FALSE(refused.retry) << "a list is not asked for again";
  EXPECT_FALSE(Await(page));
  // The 5 gold were received by the retry, and the 700 remain because their receive was given up.
  EXPECT_EQ(Page()->Presents().size(), 1u);
}

TEST_F(PresentBoxTest, WhatDoesNotFitStaysUntilItExpires) {
  Fill({{"ItemMaster", "AP_DRINK_S", 1}});
  // With INT_MAX drinks held, one more would pass the largest int, so the present is refused and
  // stays in the box.
  Server().WithPlayer([](local::Player& player) { local::AddItem(player, "AP_DRINK_S", INT_MAX); });
  EXPECT_TRUE(Open(Page()->Presents().at(0))->HasErrorMessage());
  ASSERT_EQ(Page()->Presents().size(), 1u);

  Server().AdvanceTime(31 * TimeSpan::DAY);
  Restart();
  EXPECT_TRUE(Page()->Presents().empty());
}

}  // namespace
}  // namespace tunora
