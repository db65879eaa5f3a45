/*
 * Checks the choice of cards for the gacha viewer, which moves cards between a list still on offer
 * and a list of chosen ones. Setup fills the first list and has to run before cards are added.
 * Adding and removing then report through one of two callbacks, the first for success and the
 * second for refusal. The highest rarity follows the cards chosen at that moment.
 */
#include <gmock/gmock.h>

#include "devtools/gacha_viewer/gacha_anim_viewer_setting.h"
#include "server/vo/card_master_vo.h"
#include "tests/support/fake_masters.h"

namespace tunora {
namespace {

using testing::ElementsAre;

class GachaAnimViewerSettingTest : public testing::Test {
 protected:
  GachaAnimViewerSettingTest() {
    // Card 5 gets rarity 4 (shown as "SSR"), card 6 gets 3 ("SR") and the others 1 ("N"), so a
    // test picks the expected label by its choice of card.
    for (int i = 1; i <= 12; ++i) {
      m_masters.Add(CardMasterVO{.code = fmt::format("card_{:02}", i), .rarity = i == 5 ? 4 : i == 6 ? 3 : 1});
    }
    std::vector<Shared<CardMasterDTO>> all;
    for (int i = 1; i <= 12; ++i) all.push_back(m_masters.FindMaster<CardMasterDTO>(fmt::format("card_{:02}", i)));
    m_setting.Setup(all);
  }

  static std::vector<std::string> Codes(const std::vector<Shared<CardMasterDTO>>& cards) {
    std::vector<std::string> codes;
    for (const auto& card : cards) codes.push_back(card->Code());
    return codes;
  }

  /// "added", "full" or "" when neither callback ran.
  std::string Add(const std::string& code) {
    // The callbacks write to this local by reference, so they have to run before AddSelectCard
    // returns.
    std::string outcome;
    m_setting.AddSelectCard(code, [&](auto) { outcome = "added"; }, [&] { outcome = "full"; });
    return outcome;
  }

  FakeMasters m_masters;
  GachaAnimViewerSetting m_setting;
};

TEST_F(GachaAnimViewerSettingTest, CardsMoveBetweenTheListsInTheOrderOfChoosingAndRemoving) {
  // With nothing chosen the answer is the lowest label rather than an empty text.
  EXPECT_EQ(m_setting.GetHighestRarityStr(), "N");
  EXPECT_EQ(Add("card_03"), "added");
  EXPECT_EQ(Add("card_05"), "added");
  EXPECT_EQ(Add("card_01"), "added");
  EXPECT_THAT(Codes(m_setting.GetSelectedCards()), ElementsAre("card_03", "card_05", "card_01"));
  EXPECT_EQ(m_setting.GetHighestRarityStr(), "SSR");

  std::string removed;
  m_setting.RemoveSelectCard(m_setting.GetSelectedCards()[1], [&](auto card) { removed = card->Code(); }, {});
  EXPECT_EQ(removed, "card_05");
  EXPECT_THAT(Codes(m_setting.GetSelectedCards()), ElementsAre("card_03", "card_01"));
  EXPECT_EQ(Codes(m_setting.GetAllCardMasters()).back(), "card_05") << "a removed card goes to the end";
  // Twelve cards less the two still chosen leaves 10.
  EXPECT_EQ(m_setting.GetAllCardMasters().size(), 10);
  // The label falls back once card_05 is gone, so it must not be kept as a running maximum.
  EXPECT_EQ(m_setting.GetHighestRarityStr(), "N");
  EXPECT_EQ(Add("card_06"), "added");
  EXPECT_EQ(m_setting.GetHighestRarityStr(), "SR");
}

TEST_F(GachaAnimViewerSettingTest, AnEleventhCardAndUnknownOrUnchosenCardsAreRefused) {
  for (int i = 1; i <= 10; ++i) ASSERT_EQ(Add(fmt::format("card_{:02}", i)), "added");
  EXPECT_EQ(Add("card_11"), "full");
  EXPECT_EQ(m_setting.Count(), 10);
  // The refused card_11 is still on offer, in its old place.
  EXPECT_THAT(Codes(m_setting.GetAllCardMasters()), ElementsAre("card_11", "card_12"));

  GachaAnimViewerSetting empty;
  empty.Setup({m_masters.FindMaster<CardMasterDTO>("card_12")});
  bool refused = false;
  empty.RemoveSelectCard(m_masters.FindMaster<CardMasterDTO>("card_12"), {}, [&] { refused = true; });
  EXPECT_TRUE(refused) << "nothing is chosen";
  refused = false;
  empty.AddSelectCard("card_99", {}, [&] { refused = true; });
  EXPECT_TRUE(refused) << "no such card";
  EXPECT_EQ(empty.Count(), 0);
  // Neither refusal may change the lists: card_12 is not added a second time by the failed
  // removal.
  ASSERT_EQ(empty.GetAllCardMasters().size(), 1);

  refused = false;
  // The card is accepted although both callbacks are empty, so an empty callback must be tolerated
  // on success.
  empty.AddSelectCard("card_12", {}, {});
  empty.RemoveSelectCard(m_masters.FindMaster<CardMasterDTO>("card_01"), {}, [&] { refused = true; });
  EXPECT_TRUE(refused) << "a card that was not chosen";
  EXPECT_THAT(Codes(empty.GetSelectedCards()), ElementsAre("card_12"));
}

}  // namespace
}  // namespace tunora
