/*
 * Checks the player rules of the local server against small master tables whose numbers are easy
 * to work out by hand. The fixture fills the tables and then adds a player; each test reaches the
 * game state through the world, calls the rules directly and compares what they leave behind.
 * Quantities build on the fixture's rows, so a changed rank, starter gift, item limit or level
 * curve shifts the expected results of several tests. The calendar test stands apart and works on
 * plain times alone.
 */
#include <set>

#include "engine/format/date_time.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/items.h"
#include "local_server/rules/new_player.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/tuning.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "tests/support/server_test.h"

namespace tunora::local {
namespace {

// GoogleTest builds the fixture anew for each test, so gems, items or levels changed by one test
// are not carried over in the fixture's own setup to the next.
class RulesTest : public ServerTest {
 protected:
  RulesTest() {
    SetRows("user_rank_masters", R"([{"code": "1", "exp": 100, "action_point_max": 10},
                                     {"code": "2", "exp": 200, "action_point_max": 12},
                                     {"code": "3", "exp": 300, "action_point_max": 14}])");
    // The category, not the code, decides where an amount is kept: "gem" and "gold" end up in the
    // player's gem and gold balances, while tea is counted as an item and stops at 5.
    SetRows("item_masters", R"([{"code": "gem", "category": "PULSE_GEM"}, {"code": "gold", "category": "GOLD"},
                                {"code": "tea", "name": "Tea", "category": "AP_RECOVER_ITEM", "limit_quantity": 5}])");
    SetRows("item_pack_member_masters", R"([
      {"item_pack_master_code": "box", "gain_category": "ItemMaster", "gain_master_code": "tea", "gain_quantity": 1}])");
    SetRows("starter_masters", R"([{"gain_category": "ItemMaster", "gain_master_code": "tea", "gain_quantity": 2}])");

    std::vector<CharacterMasterVO> characters;
    std::vector<CardMasterVO> cards;
    // The card of "f" is the only one above rarity 1. That keeps it out of a new player's five
    // cards, so the reward test can grant it as a card and a character not yet owned.
    for (const std::string name : {"f", "a", "b", "c", "d", "e"}) {
      characters.push_back({.code = name, .costume_master_code = name + "_uniform"});
      cards.push_back({.code = name + "_card",
                       .character_master_code = name,
                       .rarity = name == "f" ? 4 : 1,
                       .limit_break_max = 1,
                       .parameter_a_min = 1000,
                       .parameter_a_max = 5000,
                       .level_cap = 40,
                       .awake_level_cap = 80});
    }
    // One row for each level up to the awakened cap of 80. At a flat 10 per level, 15 experience
    // is one level with 5 left over.
    std::vector<CardLevelMasterVO> levels;
    for (int level = 1; level <= 80; ++level) levels.push_back({.code = std::to_string(level), .next_exp = 10});
    Server().SetTable(characters);
    Server().SetTable(cards);
    Server().SetTable(levels);
    // Comes after the tables because a new player is made from them: the two starter teas that
    // later tests count on are granted here.
    Server().WithWorld([](World& world) { world.AddPlayer(); });
  }

  void SetRows(const std::string& table, std::string_view json) { Server().SetTable(table, ParseJson(json)); }

  // Needs at least one player in the world, which the constructor provides; it takes the first.
  void AsPlayer(const Action<Player&>& action) {
    Server().WithWorld([&](World& world) { action(*world.Players().front()); });
  }
};

// The starter rows list only tea, so the costume has to come with the character it belongs to.
TEST_F(RulesTest, ANewPlayerHasFiveCommonCardsTenDecksAndTheStarterGifts) {
  RestartServer();
  AsPlayer([](Player& player) {
    EXPECT_EQ(DeckCards(player, *MainDeck(player)).size(), 5u);
    EXPECT_FALSE(FindCard(player, "f_card"));
    EXPECT_EQ(player.State<CharactersState>().characters.size(), 5u);
    EXPECT_EQ(player.State<DecksState>().decks.size(), 10u);
    EXPECT_TRUE(Owns(player, Category::COSTUME, "a_uniform"));
    EXPECT_EQ(ItemCount(player, "tea"), 2);
    EXPECT_EQ(User(player).tutorial_status, player.world.conditions.newPlayerTutorialStatus);
    EXPECT_EQ(FindByDisplayCode(player.world, DisplayCode(player)), &player);
  });
}

TEST_F(RulesTest, DisplayCodesAreEightDistinctDigitsThatAnIdSearchCanFind) {
  RestartServer();
  Server().WithWorld([](World& world) {
    std::set<std::string> codes;
    for (int n = 0; n < 50; ++n) {
      Player& player = world.AddPlayer();
      const std::string code = DisplayCode(player);
      EXPECT_EQ(code.size(), 8u) << code;
      EXPECT_TRUE(std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; })) << code;
      EXPECT_TRUE(codes.insert(code).second) << "twice: " << code;
      EXPECT_EQ(FindByDisplayCode(world, code), &player);
    }
  });
}

// Traces one balance through the whole test, so each expectation depends on the steps before it.
TEST_F(RulesTest, ActionPointsRecoverOverTimeUpToTheMaximum) {
  constexpr int STEP = Tuning::ACTION_POINT_RECOVERY_SECONDS;
  const auto expect = [this](int points, int seconds) {
    AsPlayer([=](Player& player) {
      EXPECT_EQ(ActionPoints(player), points);
      EXPECT_EQ(ActionPointRecoverySeconds(player), seconds);
    });
  };
  // Time spent at the full 10 points earns nothing towards the next one: after the payment the
  // wait is five whole steps, not four and a half.
  Server().AdvanceTime(STEP / 2);
  AsPlayer([](Player& player) { PayActionPoints(player, 5); });
  expect(5, 5 * STEP);
  // Two steps bring 5 points to 7, and paying 1 leaves 6. The 10 seconds already run of the third
  // step survive the payment, hence four steps less 10.
  Server().AdvanceTime(2 * STEP + 10);
  AsPlayer([](Player& player) { PayActionPoints(player, 1); });
  expect(6, 4 * STEP - 10);
  Server().AdvanceTime(100 * STEP);
  expect(10, 0);
  AsPlayer([](Player& player) { EXPECT_EQ(AddRankExp(player, 150), 1); });
  // The 10 points held plus the new limit of 12. Points above the limit stay, with no recovery
  // left to wait for.
  expect(22, 0);
  // Each rank-up is a full recovery: the new limit more, up to twice the limit.
  AsPlayer([](Player& player) { EXPECT_EQ(AddRankExp(player, 9999), 1); });
  // 22 + 14 would be 36, which is cut to twice the limit of 14. Rank 3 is the last row, so the
  // huge gain is still a single rank-up.
  expect(2 * 14, 0);
}

TEST_F(RulesTest, PaymentsTakeFreeGemsFirstAndRefuseWhatCannotBePaid) {
  AsPlayer([](Player& player) {
    UserState& user = player.State<UserState>();
    user.freeGems = 30;
    user.paidGems = 50;
    // The 30 free gems go first and the paid ones cover the other 10, leaving 40 in all; that is
    // why 41 is refused below.
    PayItem(player, "gem", 40);
    EXPECT_EQ(std::pair(user.freeGems, user.paidGems), std::pair(0, 40));
    EXPECT_THROW(PayGems(player, 41), Refusal);
    EXPECT_THROW(PayGems(player, -1), Refusal);
    EXPECT_THROW(PayGold(player, -1), Refusal);
    // The starter gift left two teas, one short of this price.
    EXPECT_THROW(PayItem(player, "tea", 3), Refusal);
    EXPECT_THROW(PayItem(player, "unknown", 1), Refusal);
  });
}

TEST_F(RulesTest, RewardsGoWhereTheirCategorySays) {
  AsPlayer([](Player& player) {
    const int gold = UserParams(player).gold;
    Grant(player, {Category::ITEM, "gold", 7});
    EXPECT_EQ(UserParams(player).gold, gold + 7);
    // Each box holds one tea, so two boxes add 2 to the starter's 2. The 9 teas after that would
    // make 13 and are cut to the limit of 5.
    Grant(player, {Category::ITEM_PACK, "box", 2});
    EXPECT_EQ(ItemCount(player, "tea"), 4);
    Grant(player, {Category::ITEM, "tea", 9});
    EXPECT_EQ(ItemCount(player, "tea"), 5);

    // Three copies take three paths: the first is a new card, the second raises its limit break to
    // the maximum of 1, and the third, with nothing left to raise, turns into gacha points.
    const std::vector<AddedCard> copies = Grant(player, {Category::CARD, "f_card", 3});
    EXPECT_TRUE(copies[0].isNewCard && copies[0].isNewCharacter);
    EXPECT_EQ(copies[1].card->limit_break, 1);
    EXPECT_GT(copies[2].gachaPoints, 0);
    EXPECT_EQ(UserParams(player).gacha_point, copies[2].gachaPoints);

    // The voice is owned at once, whereas the chairs wait among the presents with their quantity
    // and are not owned yet.
    Deliver(player, {Category::VOICE, "hello", 1}, "");
    Deliver(player, {Category::ROOM_OBJECT, "chair", 2}, "A gift");
    EXPECT_TRUE(Owns(player, Category::VOICE, "hello"));
    EXPECT_FALSE(Owns(player, Category::ROOM_OBJECT, "chair"));
    EXPECT_EQ(player.State<PresentsState>().presents.back().quantity, 2);
  });
}

// The parameter follows a straight line from 1000 at level 1 to 5000 at level 80, not at the cap
// of 40. Level 2 gives 1000 + 4000 * 1/79, about 1051, and level 40 gives 1000 + 4000 * 39/79,
// about 2975.
TEST_F(RulesTest, CardsGrowAlongTheirCurveUpToTheCap) {
  AsPlayer([](Player& player) {
    CardVO& card = *FindCard(player, "a_card");
    EXPECT_EQ(AddCardExp(player.world.masters, card, 15), 1);
    EXPECT_EQ(std::pair(card.level_exp, card.parameter_a), std::pair(5, 1051));
    // From level 2 to the cap of 40 is 38 levels; the experience beyond that is dropped, so none
    // is left over.
    EXPECT_EQ(AddCardExp(player.world.masters, card, 9999), 38);
    EXPECT_EQ(std::pair(card.level_exp, card.parameter_a), std::pair(0, 2975));
  });
}

// A game day starts at 4:00, so 3:00 on 1 February 2027, a Monday, still counts as Sunday 31
// January: its week began on 25 January and its month on 1 January. The last line checks that 4:00
// sharp already belongs to the new week.
TEST(Calendar, TheSmallHoursBelongToTheDayBefore) {
  const auto at = [](int month, int day, int hour) { return DateTime::Local(2027, month, day, hour).UnixSeconds(); };
  EXPECT_EQ(Calendar::GameDate(at(2, 1, 3)), "2027-01-31");
  EXPECT_EQ(Calendar::NextDayStart(at(2, 1, 3)), at(2, 1, 4));
  EXPECT_EQ(Calendar::WeekStart(at(2, 1, 3)), at(1, 25, 4));
  EXPECT_EQ(Calendar::MonthStart(at(2, 1, 3)), at(1, 1, 4));
  EXPECT_EQ(Calendar::WeekStart(at(2, 1, 4)), at(2, 1, 4));
}

}  // namespace
}  // namespace tunora::local
