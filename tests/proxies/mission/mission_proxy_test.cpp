/*
 * Raises deeds on the server's player and follows the missions they advance, through the lists the
 * client loads. The members hold the lists of the latest load, so a test loads again after a deed
 * or a receipt before it looks at a mission. Some tests also log in anew, after moving the clock
 * or replacing the master tables.
 */
#include "proxies/mission/mission_proxy.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/rewards.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using enum MissionDTO::MissionStatus;
using local::Deed;
using testing::ElementsAre;

class MissionTest : public ProxyTest {
 protected:
  // Goes straight to the server's rules, past the client, so the loaded lists know nothing of it
  // until the next load.
  void Do(const Deed& deed) {
    Server().WithPlayer([&](local::Player& player) { local::Raise(player, Deed(deed)); });
  }

  void Load() {
    const auto lists = *Await(Proxy<MissionProxy>().RequestMissions());
    m_missions = lists.missions;
    m_panels = lists.panelMissions;
  }

  // Needs a load first, as it reads the held list. A mission that the list leaves out gives null,
  // which the chain test relies on.
  Shared<MissionDTO> Find(const std::string& code) const {
    for (const auto& mission : m_missions->Missions()) {
      if (mission->MissionMaster()->Code() == code) return mission;
    }
    return nullptr;
  }

  bool Receive(const std::string& code) {
    return (*Await(Proxy<MissionProxy>().RequestReceiveMissionReward(code)))->IsReceived();
  }

  Shared<MissionsDTO> m_missions;
  Shared<PanelMissionsDTO> m_panels;
};

TEST_F(MissionTest, AMissionPaysOnceAndADailyOneStartsOver) {
  // Empties the box first, so the one present found later can come from nothing but the mission.
  Server().WithPlayer([](local::Player& player) { local::WaitingPresents(player).clear(); });
  EXPECT_FALSE(Receive("daily_2"));
  Do({Deed::CLEAR_SONG, 3, "music_30_0201_0001_1"});
  EXPECT_TRUE(Receive("daily_2"));
  EXPECT_FALSE(Receive("daily_2"));
  Server().WithPlayer([](local::Player& player) {
    ASSERT_EQ(local::WaitingPresents(player).size(), 1u);
    EXPECT_EQ(local::WaitingPresents(player)[0].gain_master_code, "GROWTH_POINT");
  });

  QuitClient();
  LogIn();
  Load();
  std::vector<std::string> order;
  for (const auto& mission : m_missions->DailyMissions()) order.push_back(mission->MissionMaster()->Code());
  // The received daily_2 has moved to the end of the list.
  EXPECT_THAT(order, ElementsAre("daily_3", "daily_1", "daily_4", "daily_2"));
  EXPECT_EQ(m_missions->DailyReceiptPossibility(), 1);

  // Sets the clock to the limit itself, not past it, and the daily mission has already started
  // over. The three clears stay counted in normal_11, which is not a daily one.
  Server().SetTime(Find("daily_2")->LimitTime());
  QuitClient();
  LogIn();
  Load();
  EXPECT_EQ(Find("daily_2")->Status(), Challenging);
  EXPECT_EQ(Find("normal_11")->CompleteCount(), 3);
}

TEST_F(MissionTest, OnlyMatchingPlaysCountAndAChainShowsOneLinkAtATime) {
  Do({Deed::CLEAR_SONG, 10, "music_30_0201_0001_2"});
  Do({Deed::CLEAR_SONG, 1, "music_30_0201_0001_4"});
  Load();
  // Of the eleven clears, ten end in _2 and one in _4, and the last alone meets the condition.
  EXPECT_EQ(Find("weekly_3")->CompleteCount(), 1) << "Hard or above";
  EXPECT_EQ(Find("beginner_1")->Status(), Challenging) << "another song";
  // The next link of the chain stays out of the list until normal_11 has been received.
  EXPECT_FALSE(Find("normal_12"));

  // A single call may mix missions that are ready with one that is not. The unready one is named
  // in the answer and does not hold back the rewards of the others.
  const auto all = *Await(Proxy<MissionProxy>().RequestAllReceiveMissionReward({"normal_11", "weekly_3", "award_2"}));
  EXPECT_THAT(all->UnReceiveds(), ElementsAre("weekly_3"));
  Load();
  // The clears made before this link appeared count too: 10 + 1 = 11.
  EXPECT_EQ(Find("normal_12")->CompleteCount(), 11);
  Server().WithPlayer([](local::Player& player) {
    EXPECT_TRUE(local::Owns(player, local::Category::BACKGROUND, "bg_sunset"));
    EXPECT_TRUE(local::Owns(player, local::Category::DECORATION, "deco_expert"));
  });
}

TEST_F(MissionTest, PanelsComeWithTheListAndTheirCellsAreReceived) {
  Do({Deed::EDIT_DECK});
  Load();
  EXPECT_EQ(m_panels->PanelReceiptPossibility(), 1);
  ASSERT_TRUE(Await(Proxy<MissionProxy>().RequestReceivePanelMissionReward({"panel_cell_1_4"}, "")));
  Load();
  const auto sheet = m_panels->PanelMissions().at(0)->PanelSheets().at(0);
  // Index 3 is the fourth cell, the one received above. One cell does not clear the sheet.
  EXPECT_EQ(sheet->PanelMembers().at(3)->Status(), PanelStatus::CleardAfterAction);
  EXPECT_EQ(sheet->Status(), PanelStatus::NotClear);
  EXPECT_EQ(sheet->PanelSheetMaster()->PrizeImage(),
            "contents/mission/panel_mission/rookie/mission_prize_1_rookie.png");
}

TEST_F(MissionTest, EventMissionsAreGroupedNewestFirstAndAreNewOnce) {
  Server().SetTable("event_masters",
                    ParseJson(R"([{"code": "old", "start_at": 100}, {"code": "new", "start_at": 200}])"));
  Server().SetTable("mission_masters", ParseJson(R"([
    {"code": "a", "view_type": 5, "event_master_code": "gone", "complete_count": 1},
    {"code": "b", "view_type": 5, "event_master_code": "old", "complete_count": 0},
    {"code": "c", "view_type": 5, "event_master_code": "new", "complete_count": 1}])"));
  Server().SetTable("panel_mission_masters", JsonArray{});
  // A new login follows the change of tables, so the client that loads the missions has started
  // with them.
  QuitClient();
  LogIn();
  // Stores "old" as already seen, which keeps it from being reported as new.
  Proxy<MissionProxy>().SetWritableMaster({"The event missions seen"}, "MissionParam",
                                          R"({"mission_event_codes":["old"]})");

  Load();
  // The event that starts at 200 precedes the one at 100, and the group whose event has no master
  // comes last.
  EXPECT_THAT(m_missions->EventMissions(),
              ElementsAre(ElementsAre(Find("c")), ElementsAre(Find("b")), ElementsAre(Find("a"))));
  // Its one mission asks for a count of 0, so it is clear without a deed, while the other two ask
  // for 1.
  EXPECT_TRUE(m_missions->IsClear("old"));
  EXPECT_FALSE(m_missions->IsClear("new"));
  EXPECT_FALSE(m_missions->IsClear("gone"));
  EXPECT_THAT(m_missions->FirstTimeEventMasterCodes(), ElementsAre("new"));
  // The first load has saved "new" as seen, so the second one reports nothing. The event without a
  // master is neither reported nor saved.
  Load();
  EXPECT_TRUE(m_missions->FirstTimeEventMasterCodes().empty());
  EXPECT_EQ(Proxy<MissionProxy>().GetWritableMaster("MissionParam"), R"({"mission_event_codes":["new","old"]})");
}

}  // namespace
}  // namespace tunora
