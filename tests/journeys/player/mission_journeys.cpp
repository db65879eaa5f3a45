/*
 * Plays the mission screen as a simulated player against the local server and checks both sides:
 * what the screen shows and which requests arrived. A journey prepares server tables or state,
 * runs the game in Play, and reads the recorded calls afterwards, or through OnServer while the
 * game is still running. OpenMissions is the shared way in; on a first visit it leaves the event
 * information open, and CloseEventInfo must clear it before the list can be used. Server state
 * outlives a Play, so a later Play in the same journey carries on from what the earlier one
 * stored.
 */
#include "engine/core/scene.h"
#include "engine/widgets/toggle.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "proxies/music/music_select_proxy.h"
#include "records/home/banner_dto.h"
#include "records/mission/panel_missions_dto.h"
#include "screens/home/home/home_banner.h"
#include "screens/player/panel_mission/panel_sheet_list.h"
#include "server/vo/item_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/training.h"

namespace tunora::journey {
namespace {

// Keeps the order in which the game sent the codes, so a caller can compare whole lists and check
// which mission comes first or last.
std::vector<std::string> Codes(const local::Request& call) {
  return FromJson<std::vector<std::string>>(call.payload.at("mission_master_codes"));
}

// Waits for "Receive All" after the scene and its tips, because the scene's name alone does not
// show that the page has been built. An event information window may still lie over the list on
// return, and closing it is left to the caller.
void OpenMissions(Player& player) {
  SettleAtHome(player);
  player.Tap("Mission");
  player.WaitForScene("Mission");
  CloseFirstVisitTips(player, SceneName::Mission);
  player.WaitForText("Receive All");
}

/// The Club Cup's two pages.
void CloseEventInfo(Player& player) {
  // Fits an information of exactly two pages: the first page offers Next and no Done, so Next must
  // come first. The Settle lets the page turn before Done is pressed.
  player.Tap("EventInfo/Next");
  player.Settle();
  player.Tap("EventInfo/Done");
  player.WaitUntilGone("EventInfo/Window");
}

// Receives the daily login mission by its own button and the remaining one by Receive All. The two
// go to different paths, which lets the checks after Play tell them apart.
JOURNEY(mission, opens_on_a_new_event_and_receives_one_and_all) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenMissions(player);
    player.WaitFor("EventInfo/Next");
    player.Shot("event_info");
    CloseEventInfo(player);
    // Screen y grows upward, so the greater y belongs to the title nearer the top of the list.
    EXPECT_GT(player.PointOf("event_spring_cup").y, player.PointOf("event_autumn_open").y) << "the newest first";
    player.ShotAsItIs("event");

    player.Tap("event_spring_2/Extra");
    player.WaitForText("Extra reward");
    player.Shot("extra_reward");
    player.Tap("Ok");
    player.WaitUntilGone("Ok");

    player.Tap("event_spring_3/Detail");
    player.WaitForText("Play the song");
    player.Shot("detail");
    player.Tap("Challenge");
    player.WaitForScene("MusicSelect");
    player.WaitForText("Summer Slam Jam");
    player.Shot("challenged_song");
    EXPECT_EQ(Proxy<MusicSelectProxy>().SelectedTerm(), MusicTermTypes::Special) << "the song's own term";
    player.PressBack();
    player.WaitForScene("Mission");
    CloseFirstVisitTips(player, SceneName::Mission);

    player.Tap("TabDaily");
    player.WaitUntilGone("event_spring_cup");
    player.ShotAsItIs("daily");
    EXPECT_TRUE(Player::Sees("TabDaily/Mention")) << "the login mission waits";
    // Presses while the receive is under way, and while its dialog shows, do nothing.
    const Vec2 receive = player.PointOf("daily_1/Receive");
    const Vec2 receiveAll = player.PointOf("AllReceive");
    const Vec2 eventTab = player.PointOf("TabEvent");
    // The three positions were taken while nothing covered the buttons, so these taps land on the
    // same spots whatever happens to the page meanwhile. No wait stands between them, which puts
    // the second and third inside the receive started by the first.
    player.TapAt(receive);
    player.TapAt(receive);
    player.TapAt(receiveAll);
    player.WaitForText("CLEAR");
    player.TapAt(eventTab);
    player.TapAt(receiveAll);
    player.Shot("received");
    EXPECT_TRUE(Player::Sees("daily_1")) << "the row goes only when the dialog is closed";
    EXPECT_TRUE(player.WaitFor("TabDaily")->GetComponent<Toggle>()->IsOn()) << "the tab stays under the dialog";
    // Receive All was pressed twice so far, once during the receive and once under the dialog.
    // Zero calls shows that neither press reached the server.
    EXPECT_EQ(player.OnServer([](local::LocalServer& server) {
      return static_cast<int>(server.Calls("/api/missions/collective_receive").size());
    }),
              0);
    player.Tap("MissionDetailDialog/Close");
    player.WaitUntilGone("daily_1");
    player.ShotAsItIs("received_gone");
    EXPECT_FALSE(Player::Sees("TabDaily/Mention")) << "the badge follows";

    player.Tap("TabMain");
    // With daily_1 already received, one mission is left in the whole screen, hence the 1 in the
    // dialog. The code sent is checked after Play and is event_spring_1.
    player.Tap("AllReceive");
    player.WaitForText("Missions received: 1");
    player.Shot("received_all");
    player.Tap("MissionAllReceveDialog/ToPresentBox");
    player.WaitForScene("PresentBox");
    CloseFirstVisitTips(player, SceneName::PresentBox);
    player.WaitForText("Mission reward: Log in during the Club Cup");
    player.PressBack();
    player.WaitForScene("Mission");
    player.WaitForText("Receive All");
    EXPECT_TRUE(Player::Sees("AllReceive/Mask")) << "nothing is left to receive";
    player.Shot("back_from_present_box");
  });
  EXPECT_EQ(Codes(Server().LastCall("/api/missions/collective_receive")), std::vector<std::string>{"event_spring_1"});
  const auto calls = Server().Calls("/api/missions");
  // The mission list is asked for at this same path, so only PUT calls count as receives. Two
  // quick taps on the row's button must add up to one.
  EXPECT_EQ(std::ranges::count(calls, std::string("PUT"), &local::Request::method), 1) << "one receive for the presses";
}

/// Scrolls the event tab's list to the title of that event ("event_autumn_open") and taps its information.
void TapEventInformation(Player& player, const std::string& event) {
  const std::string info = event + "/Info";
  // Stops as soon as the button can be tapped. The limit of eight drags keeps a title that never
  // comes into reach from holding the journey forever.
  for (int drags = 0; !Player::CanTap(info) && drags < 8; ++drags) {
    const auto rows = Sight::FindAll(event);
    const float listMiddle = Sight::CenterOf(*player.WaitFor("ListGroup")).y;
    // A title that is not found at all is taken to lie further down. Otherwise its height decides:
    // with the list's middle at y 360, a title at y 100 is below, so the drag is +250 and carries
    // the list upward; one at y 600 gives -250.
    const bool isBelow = rows.empty() || Sight::CenterOf(*rows.front()).y < listMiddle;
    player.Drag("ListGroup", {0, isBelow ? 250.0f : -250.0f});
    player.Settle();
  }
  player.Tap(info);
}

// One box shows the information of every event: whichever came before, one page closes at once, by its button or
// the back key, and the first of two leads on.
JOURNEY(mission, an_information_of_one_page_and_one_of_two_close_whichever_came_before) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenMissions(player);
    player.WaitFor("EventInfo/Next");
    CloseEventInfo(player);

    // The window has just shown two pages, so the order over the journey is two, one, two, one,
    // and each kind is seen after the other. The single page is closed by the back key this time
    // and by Done the next.
    TapEventInformation(player, "event_autumn_open");
    // The page number is awaited before the buttons are looked at, so the checks do not read what
    // the window showed for the previous event.
    player.WaitForTextOf("EventInfo/Number", "1/1");
    player.Shot("event_info_one_page");
    EXPECT_TRUE(Player::Sees("EventInfo/Done"));
    EXPECT_FALSE(Player::Sees("EventInfo/Next")) << "the only page leads nowhere";
    player.PressBack();
    player.WaitUntilGone("EventInfo/Window");

    TapEventInformation(player, "event_spring_cup");
    player.WaitForTextOf("EventInfo/Number", "1/2");
    player.Shot("event_info_two_pages_after_one");
    EXPECT_FALSE(Player::Sees("EventInfo/Done")) << "the first of two pages leads on";
    CloseEventInfo(player);

    TapEventInformation(player, "event_autumn_open");
    player.WaitForTextOf("EventInfo/Number", "1/1");
    player.Tap("EventInfo/Done");
    player.WaitUntilGone("EventInfo/Window");
    // The same key that closed the window earlier leaves the screen now that no window is open.
    player.PressBack();
    player.WaitForScene("Home");
  });
}

/// In place of the tabs' missions, forty-five that the first login achieves: ten in each tab but five in the
/// event's. The panels keep theirs.
void AddWaitingMissions(local::World& world, std::vector<MissionMasterVO>& rows) {
  // The collected rows later replace the whole table, so the panels' rows, those with view_type 0,
  // have to be copied over or they would be lost.
  for (const auto& row : world.masters.All<MissionMasterVO>()) {
    if (row.view_type == 0) rows.push_back(row);
  }
  // The order matches the one in which Receive All is expected to take the tabs: d, w and m fill
  // the first thirty, a and e make up the rest.
  const std::vector<std::pair<std::string, int>> tabs{{"d", 1}, {"w", 2}, {"m", 3}, {"a", 6}, {"e", 5}};
  for (const auto& [key, view] : tabs) {
    for (int n = 1; n <= (view == 5 ? 5 : 10); ++n) {
      // order_index follows the number, so the tenth mission comes after the ninth. Sorting by
      // code as text would put d10 right after d1 and break the expected list of the first
      // receive.
      rows.push_back({.code = key + std::to_string(n),
                      .event_master_code = view == 5 ? "event_spring_cup" : "",
                      .view_type = view,
                      .action_type = 1,
                      .complete_count = 1,
                      .gain_category = "ItemMaster",
                      .gain_master_code = "GOLD",
                      .gain_quantity = n,
                      .order_index = n,
                      .description = "Waiting " + key + std::to_string(n),
                      .period_end_at = 1893456000});
    }
  }
}

// The first Play empties the tabs in two receives, 30 and then 15 of the 45. The second offers a
// single daily mission and lets the day run out before it is received.
JOURNEY(mission, receives_all_thirty_at_a_time_and_is_refused_a_day_late) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  std::vector<MissionMasterVO> rows;
  Server().WithWorld([&](local::World& world) { AddWaitingMissions(world, rows); });
  Server().SetTable(rows);
  Play([](Player& player) {
    OpenMissions(player);
    CloseEventInfo(player);
    player.Tap("TabDaily");
    // The daily tab alone holds only ten missions, so a count of 30 shows that the button also
    // takes those of tabs not on show.
    player.Tap("AllReceive");
    player.WaitForText("Missions received: 30");
    player.Shot("thirty_received");
    player.Tap("MissionAllReceveDialog/Close");
    player.WaitUntilGone("MissionAllReceveDialog");
    player.Tap("AllReceive");
    player.WaitForText("Missions received: 15");
    player.Tap("MissionAllReceveDialog/Close");
    player.WaitUntilGone("MissionAllReceveDialog");
    // The award missions a1 to a10 went with the second receive, so their tab must now be empty
    // and the button masked.
    player.Tap("TabAward");
    player.WaitForText("No missions here right now.");
    EXPECT_TRUE(Player::Sees("AllReceive/Mask"));
    player.ShotAsItIs("emptied");
  });
  const auto calls = Server().Calls("/api/missions/collective_receive");
  ASSERT_EQ(calls.size(), 2u);
  std::vector<std::string> first;
  // Builds d1 to d10, w1 to w10 and m1 to m10, in that order; the comparison checks the order as
  // well as the set.
  for (const char* key : {"d", "w", "m"})
    for (int n = 1; n <= 10; ++n) first.push_back(key + std::to_string(n));
  EXPECT_EQ(Codes(calls[0]), first) << "daily, weekly, main, award and event, thirty at most";
  EXPECT_EQ(Codes(calls[1]).size(), 15u);
  EXPECT_EQ(Codes(calls[1]).front(), "a1");
  EXPECT_EQ(Codes(calls[1]).back(), "e5");

  Server().WithWorld([&](local::World& world) {
    // The vector still holds the first table's rows and is refilled from the world, which now has
    // those same rows. Only the panels and d1 are kept.
    rows.clear();
    for (const auto& row : world.masters.All<MissionMasterVO>()) {
      if (row.view_type == 0 || row.code == "d1") rows.push_back(row);
    }
    // back() is d1 because AddWaitingMissions put the panels' rows in front of it; changing that
    // order would rename a panel mission instead. The new code makes it a mission the player has
    // not received yet.
    rows.back().code = "daily_again";
    rows.back().reset_type = 1;
  });
  Server().SetTable(rows);
  Server().AdvanceTime(24 * 60 * 60);  // for the next login to count
  Play([](Player& player) {
    OpenMissions(player);
    // CloseEventInfo is not called on this visit: the events were already seen, so no window opens
    // over the list.
    player.WaitFor("daily_again/Receive");
    EXPECT_TRUE(player.WaitFor("TabDaily")->GetComponent<Toggle>()->IsOn()) << "no event is new any more";
    player.Shot("opens_on_daily");
    // The day passes on the server after the list has been loaded. The game therefore still offers
    // the button, and the refusal has to come from the server's answer.
    player.OnServer([](local::LocalServer& server) { server.AdvanceTime(24 * 60 * 60); });
    player.Tap("daily_again/Receive");
    player.WaitForText("This reward can no longer be received.");
    player.Shot("refused");
  });
}

JOURNEY(mission, a_banner_that_names_an_event_opens_its_tab) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    SettleAtHome(player);
    // Looks up the object drawn topmost at the middle of the banner area and climbs to its
    // HomeBanner, so it reads the banner on show rather than one waiting beside it. The area must
    // already be on screen, which SettleAtHome sees to.
    const auto shownBanner = [] {
      const Ref<GameObject> top = Sight::TopmostAt(Sight::CenterOf(*Sight::FindAll("Banners").front()));
      return top->GetComponentInParent<HomeBanner>()->Banner()->LinkTarget();
    };
    // A tap opens whichever banner is showing at that moment, so it has to follow directly once
    // the wait is over.
    player.WaitUntil("the missions' banner", [&] { return shownBanner() == std::string("Mission"); });
    player.Tap("Banners");
    player.WaitForScene("Mission");
    CloseFirstVisitTips(player, SceneName::Mission);
    player.WaitFor("EventInfo/Next");
    EXPECT_TRUE(player.WaitFor("TabEvent")->GetComponent<Toggle>()->IsOn());
    CloseEventInfo(player);
    player.WaitForText("Clear the cup's song");
    player.ShotAsItIs("from_banner");
  });
}

/// How many times the player was paid the day's login mission.
int LoginRewards(local::LocalServer& server) {
  // The text is compared whole. The event's reward, "Mission reward: Log in during the Club Cup",
  // begins the same way and must not be counted.
  int count = 0;
  server.WithPlayer([&](local::Player& player) {
    for (const auto& present : player.State<local::PresentsState>().presents)
      count += present.body == "Mission reward: Log in";
  });
  return count;
}

JOURNEY(mission, a_receive_killed_at_any_moment_is_paid_once) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // Each count of frames cuts the game off at a different point of the receive. The first Play
  // clears the event information, the second is killed after its tap, and the third finishes what
  // was left undone.
  for (const int frames : {1, 2, 4, 8, 30}) {
    SCOPED_TRACE(fmt::format("killed {} frames after the tap", frames));
    // A device name of its own, such as killed4, gives each pass a player whose login mission is
    // still waiting. The three Plays of one pass share it.
    const std::string device = fmt::format("killed{}", frames);
    Play({.device = device}, [](Player& player) {
      OpenMissions(player);
      CloseEventInfo(player);
    });
    Play({.device = device}, [frames](Player& player) {
      OpenMissions(player);
      player.Tap("TabDaily");
      player.WaitFor("daily_1/Receive");
      // Has to be set before the tap, or the shortest counts could not fall within the receive.
      player.KillAfter(frames, 1500, true);
      player.Tap("daily_1/Receive");
      // The kill comes within these frames.
      player.Wait(2);
      return false;
    });
    // Zero if the kill came before the server paid, one if it came after.
    EXPECT_LE(LoginRewards(Server()), 1);
    Play({.device = device}, [](Player& player) {
      OpenMissions(player);
      player.Tap("TabDaily");
      player.Settle();
      if (!Player::Sees("daily_1/Receive")) return;  // it was received before the kill
      player.Tap("daily_1/Receive");
      player.WaitForText("CLEAR");
    });
    // Either 0 + 1, paid on this last visit, or 1 + 0, paid before the kill. A sum of 2 would mean
    // the reward was given twice.
    EXPECT_EQ(LoginRewards(Server()), 1);
  }
}

/// The panel sheet's cell of that mission, as the missions' panel tab shows it.
Ref<PanelMemberContent> PanelCell(const std::string& description) {
  // Searches the cells that exist in the scene now, and gives null when none has that description,
  // as before the panel tab is built. Callers that poll must check for it.
  for (const Ref<PanelMemberContent>& cell : Scene::FindComponents<PanelMemberContent>()) {
    if (cell->PanelMember()->PanelMemberMaster()->MissionMaster()->Description() == description) return cell;
  }
  return nullptr;
}

/// Two cards trained, each on its own board, clear the panel sheet's cell of training: the panel tab stamps it and its
/// reward is claimed, and the cell stays cleared when the missions are opened again.
JOURNEY(mission, training_two_cards_clears_the_panel_cell_of_training) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // Brings the player into being on the server, so that the next step finds cards to choose from
  // and someone to give items to.
  Play(ReachHome);
  std::vector<std::string> cards;
  Server().WithPlayer([&](local::Player& me) {
    // Gives a stock of each training item, so neither training is held back by its cost. The card
    // codes are copied out as strings because they are used after the callback has ended.
    for (const char* ball : {"NODE_BLUE", "NODE_RED", "NODE_YELLOW"}) local::AddItem(me, ball, 100);
    for (const auto& card : me.State<local::CardsState>().cards) {
      if (cards.size() < 2) cards.push_back(card->card_master_code);
    }
  });
  for (const std::string& card : cards) {
    Play([&](Player& player) {
      SettleAtHome(player);
      OpenTraining(player, card);
      player.Tap(TrainingNodePath(1));
      player.Tap("TrainingDialog/TrainingButton");
      player.WaitUntilGone("TrainingDialog");
    });
  }
  // Confirms that both trainings reached the server before the panel is looked at. It also stops
  // the journey here if the player had fewer than two cards.
  ASSERT_EQ(std::ranges::count(Server().Calls("/api/card_nodes"), "PUT", &local::Request::method), 2);
  const auto isCleared = [] {
    const Ref<PanelMemberContent> cell = PanelCell("Train a card");
    return cell && cell->GetObject()->FindDeep("Clear")->IsActiveInHierarchy();
  };
  // The first visit sees the cell stamped and its reward claimed; the second, after a fresh start,
  // shows that the stamp was kept.
  for (int visit = 0; visit < 2; ++visit) {
    Play([&](Player& player) {
      OpenMissions(player);
      // The information opens by itself on the first visit only, so it is looked for rather than
      // awaited.
      if (Player::Sees("EventInfo/Next")) CloseEventInfo(player);
      player.Tap("TabPanel");
      player.WaitUntil("the cell of training to be stamped", isCleared, 8);
      player.WaitUntilGone("Inhibit");
      player.ShotAsItIs("training_cell_cleared");
    });
  }
  const auto claims = Server().Calls("/add_clear_rewards");
  ASSERT_FALSE(claims.empty());
  // Looks at the earliest claim, and allows it to name other cells cleared at the same time.
  EXPECT_THAT(Codes(claims.front()), testing::Contains("panel_cell_1_7"));
}

/// A refused list leads to the title, as every refused request does, without the missions' header coming in over no
/// page; the missions open again afterwards.
JOURNEY(mission, a_refused_list_leads_to_the_title_and_opens_again) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    SettleAtHome(player);
    // Set only once home has settled, so that the refusal meets the request made by opening the
    // missions.
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/missions"); });
    player.Tap("Mission");
    player.WaitForText("You will return to the title screen.");
    player.Wait(1);  // time for the page to come in, had the refusal let it
    for (const auto& title : Sight::FindAll("TitleText")) EXPECT_NE(Sight::TextsOf(*title), "Missions");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
    // Starts from the title this time. The refusal applied to one request, so the list now loads.
    OpenMissions(player);
  });
}

}  // namespace
}  // namespace tunora::journey
