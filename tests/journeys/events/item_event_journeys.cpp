#include "local_server/local_server.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr char SUMMER_FAIR[] = "event_item_01";
constexpr char CARD_FAIR[] = "event_item_02";

void ReadToTheEnd(Player& player) {
  player.WaitForScene("VazararovScene");
  for (int tap = 0; tap < 60 && CurrentScene() == "VazararovScene"; ++tap) {
    player.Wait(0.7);
    if (Player::CanTap("TapPanel")) player.Tap("TapPanel");
  }
}

/// The information pop-up of a first visit, when it shows.
void CloseInformation(Player& player) {
  player.Wait(1);
  if (!player.Sees("Info/Next") && !player.Sees("Info/Done")) return;
  while (!player.CanTap("Info/Done")) {
    player.Tap("Info/Next");
    player.Wait(0.6);
  }
  player.Tap("Info/Done");
  player.WaitUntilGone("Info/Done");
}

JOURNEY(item_event, the_opening_story_plays_once_before_the_top_which_shows_the_items_held) {
  PutEventBannerFirst(Server(), SUMMER_FAIR);
  Play([](Player& player) {
    SettleAtHome(player);
    TapEventBanner(player, SUMMER_FAIR);
    ReadToTheEnd(player);
    player.WaitForScene("EventPage");
    player.WaitFor("EventItemPageManager");
    CloseInformation(player);
    EXPECT_EQ(Sight::FindAll("Held/Row/Node").size(), 3u) << "three items in the fixed row";
    EXPECT_FALSE(player.Sees("Held/Scroll"));
    EXPECT_TRUE(player.SeesText("Shell Token"));
    EXPECT_TRUE(player.Sees("GamePlay")) << "the fair has no event songs, and so no medals";
    EXPECT_FALSE(player.Sees("EventPlay"));
    player.Shot("summer_fair_top");
  });
  EXPECT_EQ(Server().Calls("/api/events/add_playing_event_story").size(), 1);

  // The opening story is not played again.
  Play([](Player& player) {
    OpenEventTop(player, SUMMER_FAIR);
    player.WaitFor("EventItemPageManager");
    EXPECT_NE(CurrentScene(), "VazararovScene");
  });
}

JOURNEY(item_event, four_items_and_more_go_into_a_scroll_view) {
  PutEventBannerFirst(Server(), CARD_FAIR);
  Play([](Player& player) {
    OpenEventTop(player, CARD_FAIR);
    player.WaitFor("EventItemPageManager");
    EXPECT_EQ(Sight::FindAll("Held/Scroll/Node").size(), 4u);
    EXPECT_FALSE(player.Sees("Held/Row"));
    player.Shot("card_fair_top");
  });
}

}  // namespace
}  // namespace tunora::journey
