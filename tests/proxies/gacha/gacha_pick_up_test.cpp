/*
 * Draws from gachas whose featured cards are picked by the player or set by a term, and compares
 * the gems left before and after refusals. A gacha is fetched by its code, then handed to the draw
 * or to the rate request, so it carries the term or targeting data it was fetched with. The
 * player's picks are saved in the proxy beforehand and go out with the draw.
 */
#include <gmock/gmock.h>

#include "local_server/rules/user.h"
#include "proxies/gacha/gacha_proxy.h"
#include "records/gacha/gacha_card_details_dto.h"
#include "records/gacha/gacha_result_dto.h"
#include "records/item/item_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/item_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using Rarity = CardMasterDTO::RarityEnum;

class GachaPickUpTest : public ProxyTest {
 protected:
  void SetUp() override {
    ProxyTest::SetUp();
    // The balance is set on the server's player, so the totals below follow from it: 10000 - 2500
    // = 7500 for the course at index 1, and 10000 - 250 = 9750 for a single draw.
    Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().freeGems = 10000; });
  }

  // Null when no gacha in the list has the code, which is why the tests assert the result before
  // they read its targeting or term.
  Shared<GachaDTO> Gacha(const std::string& code) {
    const auto list =
        Proxy<GachaProxy>().RequestGachas(MakeShared<ItemsDTO>(std::vector<Shared<ItemVO>>{}, Finder()), false);
    for (const auto& gacha : Await(list)->Gachas()) {
      if (gacha->Code() == code) return gacha;
    }
    return nullptr;
  }

  // Hands back the pending answer, so a test can await the result or leave it and ask for the
  // failure. The course is an index into the gacha's own list, not a code.
  Answer<Shared<GachaResultDTO>> Draw(const Shared<GachaDTO>& gacha, int course = 0) {
    return Proxy<GachaProxy>().RequestDrawGacha(*gacha->courses()[course], "PULSE_GEM", Login(), false);
  }

  Shared<GachaCardDetailsDTO> Rates(const Shared<GachaDTO>& gacha) {
    return *Await(Proxy<GachaProxy>().RequestGachaCardDetail(gacha));
  }

  int Gems() {
    int gems = 0;
    Server().WithPlayer([&](local::Player& player) { gems = player.State<local::UserState>().freeGems; });
    return gems;
  }
};

TEST_F(GachaPickUpTest, EachCardLineCarriesABareRateAndTheGroupKeepsItsSign) {
  const auto details = Rates(Gacha("GACHA_1"));
  const auto& ssr = details->Detail().front();
  ASSERT_EQ(ssr->Rarity(), static_cast<int>(Rarity::SSR));
  const auto& group = ssr->infoDTO().front();
  EXPECT_FLOAT_EQ(group->Rate(), 3);
  ASSERT_EQ(group->CardsCount(), 3);
  // The group's 3 percent is shared by three cards, so each line reads 1.000, without a percent
  // sign.
  for (const auto& card : group->Cards()) EXPECT_EQ(card->rate, "1.000");
}

TEST_F(GachaPickUpTest, ATargetingDrawNeedsAnOfferedSsrAndSrPickAndPaysNothingOtherwise) {
  GachaProxy& proxy = Proxy<GachaProxy>();
  const auto gacha = Gacha("GACHA_6");
  ASSERT_TRUE(gacha && gacha->Targeting());
  const std::string group = gacha->Targeting()->TargetingGroupCode();
  EXPECT_EQ(gacha->Targeting()->TargetSSRCardInfo().size(), 3);
  EXPECT_EQ(gacha->Targeting()->TargetSRCardInfo().size(), 3);

  (void)Draw(gacha);
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("Pick one SSR card and one SR card"));
  // With just the SSR card saved, the draw still gets the same refusal, since it takes a pick of
  // both rarities.
  proxy.SaveSelectedCard(Rarity::SSR, group, "card_4201");
  (void)Draw(gacha);
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("Pick one SSR card and one SR card"));
  // An SR card that the gacha does not offer is refused, whatever the client lets through.
  proxy.SaveSelectedCard(Rarity::SR, group, "card_2101");
  (void)Draw(gacha);
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("not on offer"));
  EXPECT_EQ(Gems(), 10000);

  // Replaces the SR pick saved above: the payload below holds this card and not the refused one.
  proxy.SaveSelectedCard(Rarity::SR, group, "card_3203");
  ASSERT_TRUE(Await(Draw(gacha, 1)));
  EXPECT_EQ(Gems(), 7500);
  EXPECT_EQ(Server().LastCall("/api/gachas/draw").payload.at("targeting_card_master_codes"),
            ParseJson(R"(["card_4201", "card_3203"])"));

  const auto details = Rates(gacha);
  EXPECT_THAT(details->PickupCardCodes(), testing::ElementsAre("card_4201", "card_3203"));
  const auto& ssr = details->Detail().front()->infoDTO();
  ASSERT_EQ(ssr.size(), 2);
  EXPECT_EQ(ssr[0]->PickType(), 1);
  // The picked card forms the first group with its own rate, and the two SSR cards that were not
  // picked share the second.
  EXPECT_FLOAT_EQ(ssr[0]->Rate(), 1.5);
  EXPECT_EQ(ssr[0]->Cards().front()->card_master_code, "card_4201");
  EXPECT_EQ(ssr[1]->CardsCount(), 2);
}

TEST_F(GachaPickUpTest, ATermPickUpOffersItsCurrentTermAndRefusesAnother) {
  const auto gacha = Gacha("GACHA_7");
  ASSERT_TRUE(gacha && gacha->TermPickUp());
  EXPECT_EQ(gacha->TermPickUp()->TermPickUpGachaMasterCode(), "TERM_2");
  EXPECT_EQ(gacha->TermPickUp()->TargetLayoutPattern(), GachaTermPickUpDTO::LayoutPattern::THREE_CARDS);
  EXPECT_THAT(Rates(gacha)->PickupCardCodes(), testing::ElementsAre("card_4101", "card_3102", "card_3103"));

  // Gives the client a list with an outdated term while the server's rules stay at TERM_2. The
  // gacha fetched earlier still carries TERM_2, so the same request succeeds with it at the end.
  Server().Serve("/api/gachas", R"({"gachas": [{"gacha": {"code": "GACHA_7", "pick_up_type": 2},
    "term_pick_up": {"code": "TERM_1"}, "course": [{"course_index": 1, "chain_count": 1,
    "use_item_master_code1": "PULSE_GEM", "price1": 250}]}]})");
  (void)Draw(Gacha("GACHA_7"));
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("That pick-up has ended"));
  EXPECT_EQ(Gems(), 10000);
  ASSERT_TRUE(Await(Draw(gacha)));
  EXPECT_EQ(Gems(), 9750);
}

}  // namespace
}  // namespace tunora
