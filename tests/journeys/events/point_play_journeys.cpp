/*
 * Plays songs of a point event and checks how medals, points, rewards and rank follow from them,
 * on the pages and on the server. The first journey runs the whole circle: a lack of medals, a
 * standard song that drops them, an event song that spends them, the reward in the result and the
 * standing afterwards. The second sets the points directly to reach the stage past the last
 * reward. Server values are read through small helpers, which a running play calls through
 * OnServer and the checks after it call directly.
 */
#include "local_server/local_server.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "proxies/music/music_select_proxy.h"
#include "records/music/music_dto.h"
#include "rhythm/play/musical.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

constexpr char POINT_EVENT[] = "event_point_01";
constexpr char MEDAL[] = "EVENT_MEDAL_01";
/// What one of the cup's songs costs at boost 1.
constexpr int SONG_PRICE = 30;
/// What a cleared standard song drops while the cup runs.
constexpr int MEDAL_DROP = 30;
// Has to equal the body of the presents that the server sends for event points, since
// RewardPresents picks them out by this text alone.
constexpr char REWARD_MESSAGE[] = "A reward for your event points.";

Shared<MusicDTO> SelectedSong() { return Proxy<MusicSelectProxy>().PullSelectedMusic(); }

int HeldMedals(local::LocalServer& server) {
  int held = 0;
  server.WithPlayer([&](local::Player& me) { held = local::ItemCount(me, MEDAL); });
  return held;
}

int ActionPointsOnServer(local::LocalServer& server) {
  int points = 0;
  server.WithPlayer([&](local::Player& me) { points = local::ActionPoints(me); });
  return points;
}

int PointsOnServer(local::LocalServer& server) {
  int points = 0;
  server.WithPlayer([&](local::Player& me) { points = local::EventPoints(me, POINT_EVENT); });
  return points;
}

/// The presents that the event's points have sent, by what they hold.
std::vector<std::string> RewardPresents(local::LocalServer& server) {
  std::vector<std::string> rewards;
  server.WithPlayer([&](local::Player& me) {
    for (const auto& present : me.State<local::PresentsState>().presents) {
      // Other presents in the box are skipped, and the rest keep their order. A present of 20 gems
      // becomes "PULSE_GEM x20". A reward sent twice gives two entries, which lets a caller notice
      // it.
      if (present.body == REWARD_MESSAGE)
        rewards.push_back(present.gain_master_code + " x" + std::to_string(present.quantity));
    }
  });
  return rewards;
}

/// From the event's top page through the song list, photographed under that name, to the order page of its first song.
void ChooseEventSong(Player& player, const std::string& shot) {
  // Expects the event's top page to be open, and ends on the order page with the song not yet
  // started.
  player.Tap("EventPlay");
  player.WaitForScene("MusicSelect");
  player.WaitUntil("a song can be chosen", [] { return Player::CanTap("InfoGroup/Frame/Detail"); });
  player.Shot(shot);
  OpenOrderPage(player);
}

/// Back from the song list to the top page at rest, through Home when the list leads there.
void BackToTop(Player& player) {
  player.PressBack();
  // Where the list leads back to depends on how it was entered, so either scene ends the wait and
  // the next line tells them apart.
  player.WaitUntil("the way back", [] { return CurrentScene() == "EventPage" || CurrentScene() == "Home"; });
  if (CurrentScene() == "Home") return OpenEventTop(player, POINT_EVENT);
  player.WaitFor("Standing/Points");
  player.Settle();
}

/// Taps the result on until the event's reward dialog opens.
void WaitForEventRewards(Player& player) {
  player.WaitForScene("Result");
  // The number of taps through the result isn't fixed, so tapping stops as soon as the dialog's
  // button can be used. The limit of 80 keeps a missing dialog from looping forever; the wait
  // after the loop then has to report it.
  for (int tap = 0; tap < 80 && !Player::CanTap("EventRewards/Ok"); ++tap) {
    player.TapAt({400, 30});
    // At a player's pace: a tap also hurries a count, so its moment decides what it does.
    player.Wait(0.4);
  }
  player.WaitFor("EventRewards/Ok");
  player.Settle();
}

JOURNEY(point_event, an_event_song_wants_medals_then_pays_them_for_points_that_reach_each_reward_once) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenEventTop(player, POINT_EVENT);

    // Without medals the order page sends the player back to the songs.
    ChooseEventSong(player, "point_event_songs");
    EXPECT_EQ(SelectedSong()->TermType(), MusicTermTypes::Event) << "the event-song button opens the event's songs";
    player.Tap("Challenge");
    player.WaitFor("LackMedal/Ok");
    player.WaitForTextOf("Need/Value", std::to_string(SONG_PRICE));
    // The number stands inside markup, so the zero is looked for between its brackets. A text with
    // ">10<" would not match, while a search for a bare 0 would accept it.
    EXPECT_THAT(player.TextOf("Have/Value"), testing::HasSubstr(">0<"));
    player.Shot("lack_medal");
    player.Tap("LackMedal/Ok");
    player.WaitUntilGone("LackMedal");
    // The order page has to be gone as well as the dialog before the selected song is read,
    // because closing it is what brings the player back to the standard songs.
    player.WaitUntilGone("Challenge");
    EXPECT_EQ(SelectedSong()->TermType(), MusicTermTypes::Default) << "back on the standard songs";
    // A standard song drops medals while the cup runs.
    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    LeaveResults(player);
    player.WaitForScene("MusicSelect");
    BackToTop(player);
    // The player started with no medals, so the count is exactly one drop.
    EXPECT_EQ(player.TextOf("Medals/Count"), std::to_string(MEDAL_DROP));
    // Read after the standard song, so that whatever the song cost is not part of the comparison.
    // The check after the event song asks for at least this value, which leaves room for a rise in
    // the meantime.
    const int apBefore = player.OnServer([](local::LocalServer& server) { return ActionPointsOnServer(server); });
    ChooseEventSong(player, "point_event_songs_with_medals");
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    WaitForEventRewards(player);
    EXPECT_GE(player.OnServer([](local::LocalServer& server) { return ActionPointsOnServer(server); }), apBefore)
        << "an event song is paid in medals instead of AP";
    player.ShotAsItIs("result_rewards");
    const int points = player.OnServer([](local::LocalServer& server) { return PointsOnServer(server); });
    // The score varies with the play, so the points are only held between the first reward at 100
    // and the next at 300. The checks below need that range: one reward reached, and 300 less the
    // points still to go. With 140 points the balloon would say 160. A failed ASSERT leaves this
    // lambda only, so the checks after Play still run.
    ASSERT_GE(points, 100) << "a cleared event song earns at least its base points";
    ASSERT_LT(points, 300);
    EXPECT_TRUE(player.SeesText("Pulse Gem×20"));
    EXPECT_TRUE(player.SeesText("100 pt reached"));
    player.Tap("EventRewards/Ok");
    player.WaitUntilGone("EventRewards/Ok");
    LeaveResults(player);
    player.WaitForScene("MusicSelect");
    BackToTop(player);
    // Plain digits are enough here because the points are below 300; from 1,000 on, the page puts
    // in a comma, as the next journey shows.
    EXPECT_EQ(player.TextOf("Standing/Points"), std::to_string(points));
    EXPECT_NE(player.TextOf("Standing/Rank"), "---");
    EXPECT_EQ(player.TextOf("Next/Name"), "Lemon Drink");
    EXPECT_EQ(player.TextOf("Balloon/Remaining"), std::to_string(300 - points));
    EXPECT_EQ(player.TextOf("Medals/Count"), std::to_string(MEDAL_DROP - SONG_PRICE)) << "the song's price is paid";
    player.ShotAsItIs("top_after_play");

    // Among the rivals: the header names the same rank, and the own-place jump marks the player's row.
    const std::string rank = player.TextOf("Standing/Rank");
    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Ranking/Paging");
    player.WaitForTextOf("Bar/Rank/Value", rank);
    EXPECT_EQ(player.TextOf("Bar/Points/Value"), std::to_string(points));
    player.Tap("Bar/Mine");
    player.WaitUntil("the own row", [] { return Player::Sees("Players/RankingNode/Here"); });
    player.Settle();
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), rank);
    player.ShotAsItIs("ranking_own_row");
  });
  // The drop of 30 less the price of 30 leaves 0, the same as the top page showed.
  EXPECT_EQ(HeldMedals(Server()), MEDAL_DROP - SONG_PRICE);
  // ElementsAre matches the complete list, so a second copy of this reward or any other reward for
  // points would fail.
  EXPECT_THAT(RewardPresents(Server()), testing::ElementsAre("PULSE_GEM x20")) << "the 100-point reward, once";
}

JOURNEY(point_event, past_the_last_reward_the_top_names_the_lottery_and_its_row_lists_each_chance) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) {
      // The points are set after Home has settled and before the event is opened, so the top page
      // is first built with them.
      server.WithPlayer([](local::Player& me) { me.State<local::EventPointsState>().points[POINT_EVENT] = 3600; });
    });
    OpenEventTop(player, POINT_EVENT);
    EXPECT_EQ(player.TextOf("Standing/Points"), "3,600");
    EXPECT_EQ(player.TextOf("Next/Name"), "Lucky Draw Reward");
    // The next prize is at 3,500 + 500 = 4,000 points, and 4,000 less the 3,600 held is 400.
    EXPECT_EQ(player.TextOf("Balloon/Remaining"), "400") << "a prize every 500 points above the last at 3,500";
    EXPECT_TRUE(player.Sees("Balloon"));
    player.ShotAsItIs("top_lottery");

    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    player.Shot("rewards_all_reached");
    // The lottery's row lies beyond the part of the list first shown, so the list is dragged
    // several times and left to settle before the row is tapped.
    for (int drag = 0; drag < 4; ++drag) player.Drag("Panel/Points", {0, 400}, 0.2);
    player.Settle();
    player.Tap("RepeatRewardNode/Several/Prizes");
    player.WaitFor("RepeatRewardDialog/Close");
    player.Shot("lottery_chances");
    // The chances are shown with three decimals: one in eight is 12.500% and five in eight is
    // 62.500%.
    EXPECT_TRUE(player.SeesText("12.500%"));
    EXPECT_TRUE(player.SeesText("62.500%"));
    player.Tap("RepeatRewardDialog/Close");
    player.WaitUntilGone("RepeatRewardDialog");
  });
}

}  // namespace
}  // namespace tunora::journey
