/*
 * Draws cards, reads rates and sorts the gacha list, partly against the server's own rules and
 * partly against answers written out in the test. The helpers fetch the list afresh for each draw,
 * so a course's remaining count and permission are those after the previous draw. What must
 * outlive the client is looked at again after quitting and logging in.
 */
#include <gmock/gmock.h>

#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/gacha/gacha_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/gacha/gacha_card_details_dto.h"
#include "records/gacha/gacha_result_dto.h"
#include "records/item/item_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/item_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using Rarity = CardMasterDTO::RarityEnum;
using Button = GachaCourseDTO::ButtonPrefabTypes;

class GachaTest : public ProxyTest {
 protected:
  Shared<GachasDTO> List() {
    return *Await(
        Proxy<GachaProxy>().RequestGachas(MakeShared<ItemsDTO>(std::vector<Shared<ItemVO>>{}, Finder()), false));
  }

  // Draws from the first gacha in the list, with the course given by its index. In these tests 1
  // is the ten-card course and 2 the one with a daily limit.
  Answer<Shared<GachaResultDTO>> Draw(int course) {
    return Proxy<GachaProxy>().RequestDrawGacha(*List()->Gachas()[0]->courses()[course], "PULSE_GEM", Login(), false);
  }

  Shared<GachaCardDetailsDTO> Rates(const Shared<GachaDTO>& gacha) {
    return *Await(Proxy<GachaProxy>().RequestGachaCardDetail(gacha));
  }
};

TEST_F(GachaTest, TenCardsArePaidForKeepTheGuaranteeAndStayOwned) {
  // Enough for one draw of ten and no more: 2600 - 2500 leaves 100, so the second draw is refused.
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().freeGems = 2600; });
  const auto result = Await(Draw(1))->result();
  ASSERT_EQ(result->cards().size(), 10);
  // The guarantee is seen on the last card, which must be SR or better whatever the other nine
  // are.
  EXPECT_GE(result->cards().back()->Rarity(), Rarity::SR);
  EXPECT_EQ(result->resources()->free_pulse_gem, 100);
  for (const auto& card : result->CollectAddedCardDTOs(*Login())) EXPECT_TRUE(card);

  (void)Draw(1);
  EXPECT_THAT(AwaitFailure().message, testing::HasSubstr("Not enough"));
  QuitClient();
  LogIn();
  // The new login rebuilds the player's cards from the server, so finding the drawn ids there
  // shows that they were stored and not just added to the old client's record.
  for (const auto& card : result->cards()) EXPECT_TRUE(Login()->GetCard(card->AddCardVO()->id));
}

TEST_F(GachaTest, TheCardsThatADeveloperAsksForAreDrawnFirst) {
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().freeGems = 2500; });
  const std::vector<std::string> codes{"card_4101", "card_1203"};
  EXPECT_TRUE(Await(Proxy<GachaProxy>().RequestDebugGachaCards(List()->Gachas()[0]->AsOwner().gachaCode, codes)));
  const auto cards = Await(Draw(1))->result()->cards();
  ASSERT_EQ(cards.size(), 10);
  EXPECT_EQ(cards[0]->AddCardVO()->card_master_code, codes[0]);
  EXPECT_EQ(cards[1]->AddCardVO()->card_master_code, codes[1]);
}

TEST_F(GachaTest, APlayersServerRefusesTheDevelopersCardsAsUnknownAndDrawsAsUsual) {
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().freeGems = 2500; });
  // The switch is turned off before the request, so the debug call meets a server that does not
  // know it, while the list and draw calls work as before.
  Server().SetCondition(&local::Conditions::isDeveloperServer, false);
  const std::vector<std::string> codes{"card_4101", "card_1203"};
  const auto added = Proxy<GachaProxy>().RequestDebugGachaCards(List()->Gachas()[0]->AsOwner().gachaCode, codes);
  const Failure refusal = AwaitFailure();
  EXPECT_EQ(refusal.code, 404);
  EXPECT_EQ(refusal.message, "The server does not know this request.");
  EXPECT_FALSE(Await(added));
  const auto cards = Await(Draw(1))->result()->cards();
  ASSERT_EQ(cards.size(), 10);
  // One of the two cards may turn up by chance, so the test objects to nothing less than both of
  // them in the places asked for.
  EXPECT_FALSE(cards[0]->AddCardVO()->card_master_code == codes[0] &&
               cards[1]->AddCardVO()->card_master_code == codes[1]);
}

TEST_F(GachaTest, TheDailyDrawComesBackNextDayAndTheRatesAddUp) {
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().paidGems = 60; });
  EXPECT_EQ(List()->Gachas()[0]->courses()[0]->RemainCount(), -1) << "a course without a limit has no count to show";
  EXPECT_EQ(List()->Gachas()[0]->courses()[2]->RemainCount(), 1);
  Await(Draw(2));
  // The single draw of the day is used up, so the count goes from 1 to 0 and the permission with
  // it. A full day later both are judged anew after a login.
  EXPECT_FALSE(List()->Gachas()[0]->courses()[2]->IsDrawPermission());
  EXPECT_EQ(List()->Gachas()[0]->courses()[2]->RemainCount(), 0);
  Server().AdvanceTime(24 * 60 * 60);
  QuitClient();
  LogIn();
  EXPECT_TRUE(List()->Gachas()[0]->courses()[2]->IsDrawPermission());

  const auto rates = Rates(List()->Gachas()[0])->Detail();
  EXPECT_EQ(rates[0]->TotalRate(), "3.000%");
  // In the forced rates the R cards drop to zero and SR takes up the rest: 3 + 97 + 0 = 100.
  EXPECT_EQ(rates[1]->TotalRateForce(), "97.000%");
  EXPECT_EQ(rates[2]->TotalRateForce(), "0.000%");
  EXPECT_EQ(rates[1]->GetNotPickupCountInRarity(), 3);
  EXPECT_EQ(rates[2]->GetNotPickupCountInRarity(), 0) << "R cards are never split";
}

TEST_F(GachaTest, TheListIsSortedAndEachKindSendsWhatItNeeds) {
  Server().Serve("/api/gachas", R"({"gachas": [
    {"gacha": {"code": "GACHA_35", "pick_up_type": 3}, "targeting": {"targeting_group_code": "spring",
      "targeting_gacha_cards_info": [{"character_master_code": "chara_0101", "card_master_codes": ["card_2101", "card_4101", "x"]}]}},
    {"gacha": {"code": "GACHA_120", "pick_up_type": 2}, "term_pick_up": {"code": "week_1", "term_pick_up_gacha_cards_info": [
      {"card_master_code": "card_4101", "view_index": 7}, {"card_master_code": "card_4201", "view_index": 2, "is_view_pickup": true},
      {"card_master_code": "card_4202", "view_index": 1}]},
     "course": [{"button_type": 2, "use_item_master_code2": "GOLD"}, {"draw_limit_type": 1, "use_item_master_code2": "GOLD"},
                {"draw_limit_type": 1, "use_item_master_code2": "UNKNOWN"}]}]})");
  Server().Serve("/api/gachas/detail", R"({"pick_up_card_master_codes": ["card_4101", "card_4201", "card_4201"]})");
  GachaProxy& proxy = Proxy<GachaProxy>();
  // Set before the list is requested, because the start index is worked out for this code.
  // GACHA_35 is served first but sorted second, hence index 1.
  proxy.SetBannerGachaCode("GACHA_35");
  const auto list = List();
  EXPECT_EQ(list->startIndex, 1);

  const auto term = list->Gachas()[0];
  // The served term names no layout, and that reads as INVALID instead of as one of the real
  // patterns.
  EXPECT_EQ(term->TermPickUp()->TargetLayoutPattern(), GachaTermPickUpDTO::LayoutPattern::INVALID);
  // The lowest view_index goes first: 1 comes before 2 and 7, though its card is served last and
  // another one is flagged for the pick-up view.
  EXPECT_EQ(term->TermPickUp()->GetGachaTopPagePlacingCards().front()->CardMasterCode(), "card_4202");
  // A button_type of 2 wins over the second item. Without it, a limited course whose second item
  // is known gets the secondary button, and one whose item is UNKNOWN falls back to the daily
  // button.
  EXPECT_EQ(term->courses()[0]->ButtonPrefabType(), Button::CUSTOM);
  EXPECT_EQ(term->courses()[1]->ButtonPrefabType(), Button::SECONDARY_ITEM);
  EXPECT_EQ(term->courses()[2]->ButtonPrefabType(), Button::DAILY);
  EXPECT_EQ(Rates(term)->PickupCardMasters().size(), 1);
  EXPECT_EQ(Server().LastCall("/api/gachas/detail").payload.at("term_pick_up_gacha_master_code"), "week_1");

  const auto targeting = list->Gachas()[1];
  // Of the three codes served for this character, card_4101 alone counts as SSR. The other two,
  // one of them no card code at all, show up under neither rarity.
  EXPECT_EQ(targeting->Targeting()->TargetSSRCardInfo().at("chara_0101").size(), 1);
  EXPECT_TRUE(targeting->Targeting()->TargetSRCardInfo().empty());
  // Picks are kept by group. This one belongs to "winter", so the request for the "spring" gacha
  // must leave it out.
  proxy.SaveSelectedCard(Rarity::SR, "winter", "card_3102");
  proxy.SaveSelectedCard(Rarity::SSR, "spring", "card_4101");
  Rates(targeting);
  EXPECT_EQ(Server().LastCall("/api/gachas/detail").payload.at("targeting_card_master_codes"),
            ParseJson(R"(["card_4101"])"));
}

}  // namespace
}  // namespace tunora
