/*
 * Covers small independent helpers for texts, bytes, ages, random picks, screen shapes and object
 * trees, then the JSON validator and the holds that switch input off. Most are plain calls
 * compared with fixed results. The holds share one state with the event system, so there the order
 * in which they are taken and ended matters.
 */
#include "foundation/utils/utils.h"

#include "engine/core/game_object.h"
#include "engine/input/event_system.h"
#include "foundation/utils/json_object_validator.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/string_utils.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using SmallHelpers = EngineTest;

struct CheckedCard {
  int id = 0;
  RECORD_FIELDS(id)
};

// Has a plain field, a list of records, a shared record and a number, so that the validator has to
// descend in each way.
struct CheckedDeck {
  std::string name;
  std::vector<CheckedCard> cards;
  Shared<CheckedCard> leader;
  int power = 0;
  RECORD_FIELDS(name, cards, leader, power)
};

TEST_F(SmallHelpers, TextsBytesAndAges) {
  EXPECT_EQ(Utils::SnakeToLowerCamel("_user__rank_id"), "userRankId");
  EXPECT_EQ(Utils::SnakeToLowerCamel("__"), "");
  // The cut counts characters and not bytes, as each of these takes three bytes in UTF-8. Seven
  // characters give 3, 3 and 1.
  EXPECT_THAT(StringUtils::SubstringAtCount("あいうえおかき", 3), ElementsAre("あいう", "えおか", "き"));
  // The shorter key repeats: 1 xor 1, 2, 3, 1, 2 gives 0, 3, 2, 0, 3.
  EXPECT_EQ(Utils::XorBytes(Bytes(5, 1), Bytes{1, 2, 3}), (Bytes{0, 3, 2, 0, 3}));
  EXPECT_EQ(Utils::GetAge(DateTime::Utc(2000, 3, 15), DateTime::Utc(2018, 3, 14)), 17);
  EXPECT_EQ(Utils::GetAge(DateTime::Utc(2000, 3, 15), DateTime::Utc(2018, 3, 15)), 18);
}

TEST_F(SmallHelpers, WeightedPicksFollowTheWeightsAndStopWhenTheyRunOut) {
  std::array<int, 3> counts{};
  for (int i = 0; i < 4000; ++i) ++counts.at(OrvexUtils::RandomIndex({0, 3, 1}));
  EXPECT_EQ(counts[0], 0);
  // Weight 3 of 4 in 4000 draws makes 3000 expected. The standard deviation is about 27, so a
  // margin of 150 hardly ever fails by chance.
  EXPECT_NEAR(counts[1], 3000, 150);
  EXPECT_EQ(OrvexUtils::RandomIndex({0, 0}), -1);
  // Five picks are asked for, but no index comes twice and weight 0 is never picked, so only two
  // are left to give.
  EXPECT_THAT(OrvexUtils::RandomIndexes(5, {2, 0, 1}), testing::UnorderedElementsAre(0, 2));
}

TEST_F(SmallHelpers, AspectClassesMeetAtTheirBorders) {
  using enum OrvexUtils::AspectTypes;
  EXPECT_EQ(OrvexUtils::GetAspect(2048, 1536), TYPE_4_3);
  EXPECT_EQ(OrvexUtils::GetAspect(1920, 1080), TYPE_16_9);
  // A ratio of exactly 2.0 still belongs to the narrower class, while 2340 by 1080, about 2.17, is
  // past the border.
  EXPECT_EQ(OrvexUtils::GetAspect(2000, 1000), TYPE_16_9);
  EXPECT_EQ(OrvexUtils::GetAspect(2340, 1080), TYPE_2_1);
}

TEST_F(SmallHelpers, AllChildrenAreTheDescendantsOrElseTheObjectItself) {
  const auto root = GameObject::Create("Root");
  const auto branch = GameObject::Create("Branch", root);
  const auto last = GameObject::Create("Last", root);
  const auto leaf = GameObject::Create("Leaf", branch);
  // The order is depth first: the leaf comes right after its branch and before the branch's
  // sibling.
  EXPECT_EQ(OrvexUtils::GetAllChildren(root), (std::vector{branch, leaf, last}));
  EXPECT_EQ(OrvexUtils::GetAllChildren(leaf), std::vector{leaf});
}

TEST_F(SmallHelpers, TheValidatorNamesEveryDifferenceBetweenARecordAndItsJson) {
  // The JSON has "rarity", which the record lacks, and lacks "power", which the record has. The 5
  // given for "leader" is no object, so it is reported as a null card.
  JsonObjectValidator::Validate<CheckedDeck>(R"({"name":null,"cards":[{"id":1,"rarity":2}],"leader":5})");
  EXPECT_THAT(TakeErrors(), ElementsAre("CheckedDeck:name is null.", "CheckedCard:rarity should be added.",
                                        "CheckedCard is Null.", "CheckedDeck:power should be removed."));
}

TEST_F(SmallHelpers, InputStaysOffWhileAnyHoldIsKeptAndAChangeOfSceneGivesItBack) {
  {
    const OrvexUtils::InputOffHold first = OrvexUtils::HoldInputOff();
    {
      OrvexUtils::InputOffHold second = OrvexUtils::HoldInputOff();
      // The move leaves second empty, so the two ending together give back one hold and not two.
      OrvexUtils::InputOffHold moved = std::move(second);
      EXPECT_FALSE(EventSystem::IsEnabled());
    }
    EXPECT_FALSE(EventSystem::IsEnabled()) << "the first still holds";
  }
  EXPECT_TRUE(EventSystem::IsEnabled()) << "the last to end gives input back";

  OrvexUtils::InputOffHold left = OrvexUtils::HoldInputOff();
  // Ends all holds at once although left still exists as an object.
  OrvexUtils::ReleaseInputOffHolds();
  EXPECT_TRUE(EventSystem::IsEnabled());
  const OrvexUtils::InputOffHold next = OrvexUtils::HoldInputOff();
  // This hold was already ended by the call above. If its release were counted again, it would
  // cancel the hold that next has just taken.
  left.Release();
  EXPECT_FALSE(EventSystem::IsEnabled()) << "a hold from before the change takes nothing back";
}

}  // namespace
}  // namespace tunora
