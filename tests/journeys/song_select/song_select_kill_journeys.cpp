#include "local_server/rules/items.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/tuning.h"
#include "screens/events/common/event_play_dialogs.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/routes/song_select.h"

/// The game is killed at random frames of what the order page spends gems on: a recovery of action points, a play
/// started with gems and an exchange for auto tickets; see tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// Each moment's kills in CI; a long run sets TUNORA_KILLS.
constexpr int GEM_KILLS = 2;
constexpr int PLAY_GEMS = ForTwoPayments(local::Tuning::SUBSTITUTE_PLAY_COST);

KILL_JOURNEY(an_action_point_recovery_for_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(
      PaidMoment{
          .name = "action point recovery",
          .setUp = WithGems(ForTwoPayments(local::Tuning::ACTION_POINT_RECOVERY_COST), 0,
                            [](local::Player& player) { local::PayActionPoints(player, local::ActionPoints(player)); }),
          .prepare =
              [](Player& player) {
                ReachSongList(player);
                OpenOrderPage(player);
                player.Tap("Challenge");
                player.Tap("LackAP/ByGems");
                // The moment begins with a tap on the question once it stands still.
                player.PointOf("UseGems/Ok");
              },
          .live =
              [](Player& player) {
                player.Tap("UseGems/Ok");
                player.PointOf("GemResult/Ok");
              },
          // The points come back by themselves too, one in five minutes, but never to the limit here.
          .books =
              [](local::Player& player) {
                return Json(JsonObject{{"gems", Gems(player)},
                                       {"recovered", local::ActionPoints(player) >= local::MaxActionPoints(player)}});
              },
          .call = "PUT /api/user_status/recovery_action_point"},
      GEM_KILLS, 14);
}

KILL_JOURNEY(a_play_started_with_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(
      PaidMoment{.name = "play for gems",
                 .setUp = WithGems(PLAY_GEMS, 0),
                 .prepare =
                     [](Player& player) {
                       ReachSongList(player);
                       OpenOrderPage(player);
                       // No flow of the order page opens its offer of gems: it is opened as a caller would.
                       Sight::FindAll("OrderPage")
                           .front()
                           ->GetComponentInChildren<EventUsePulseGem>(Search::IncludeInactive)
                           ->Open(PLAY_GEMS, local::Tuning::SUBSTITUTE_PLAY_COST);
                       player.PointOf("UseEventGems/Ok");
                     },
                 .live =
                     [](Player& player) {
                       player.Tap("UseEventGems/Ok");
                       player.WaitForScene("MusicalScene");
                     },
                 .books =
                     [](local::Player& player) {
                       return Json(JsonObject{{"gems", Gems(player)}, {"points", local::ActionPoints(player)}});
                     },
                 .call = "POST /api/musics"},
      GEM_KILLS, 17);
}

KILL_JOURNEY(an_auto_ticket_exchange_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(
      PaidMoment{.name = "auto ticket exchange",
                 .setUp = WithGems(100, 0,
                                   [](local::Player& player) {
                                     local::PlaysToday(player).autoPlays = 3;
                                     local::PayItem(player, local::AUTO_TICKET,
                                                    local::ItemCount(player, local::AUTO_TICKET));
                                   }),
                 .prepare =
                     [](Player& player) {
                       ReachSongList(player);
                       OpenOrderPage(player);
                       // The notice comes with the page, or once the guide has closed.
                       if (Player::Sees("AutoNotice")) {
                         player.Tap("AutoNotice/Ok");
                         player.WaitUntilGone("AutoNotice");
                       }
                       player.Tap("AutoSetting/Switch/On");
                       player.Tap("Challenge");
                       player.Tap("Product/Buy");
                       player.PointOf("ConfirmTickets/Ok");
                     },
                 .live =
                     [](Player& player) {
                       player.Tap("ConfirmTickets/Ok");
                       player.WaitUntilGone("ConfirmTickets");
                       player.WaitUntil("the ticket", [&] { return player.TextOf("TicketList/Held/Value") == "1"; });
                     },
                 .books =
                     [](local::Player& player) {
                       return Json(JsonObject{{"gems", Gems(player)},
                                              {"tickets", local::ItemCount(player, local::AUTO_TICKET)}});
                     },
                 .call = "PUT /api/event_shops"},
      GEM_KILLS, 18);
}

}  // namespace
}  // namespace tunora::journey
