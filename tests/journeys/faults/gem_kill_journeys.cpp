#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/room_shop.h"
#include "local_server/rules/series.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/training.h"
#include "local_server/rules/tuning.h"
#include "proxies/card/training_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "records/card/card_nodes_dto.h"
#include "rhythm/play/musical.h"
#include "screens/events/common/event_play_dialogs.h"
#include "server/vo/card_vo.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/gacha.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/series.h"
#include "tests/journeys/routes/song_select.h"
#include "tests/journeys/routes/training.h"

/// The game is killed at random frames of every path that spends gems or what gems buy: draws of one and of ten, the
/// daily draw of paid gems, a recovery of action points, a continue in a song and in a series, a play started with
/// gems, an exchange for auto tickets, a training paid with balls and a room-shop purchase. After each restart the
/// player's books on the server are as they were, or as the uncut path leaves them, and its call was answered once or
/// not at all.
namespace tunora::journey {
namespace {

/// Each moment's kills in CI; a long run sets TUNORA_KILLS.
constexpr int GEM_KILLS = 2;
constexpr char EXPERT_SONG[] = "music_30_0101_0001_4";
/// A new player's leader, whose first node takes blue balls.
constexpr char TRAINED_CARD[] = "card_1101";
constexpr char TRAINED_NODE[] = "board_1101_01";
constexpr char RACKETS[] = "room_12_220020_00";

int Copies(local::Player& player) {
  int copies = 0;
  for (const auto& card : player.State<local::CardsState>().cards) copies += 1 + card->limit_break;
  return copies;
}

JsonObject Gems(local::Player& player) {
  const local::UserState& user = player.State<local::UserState>();
  return {{"free", user.freeGems}, {"paid", user.paidGems}};
}

void SetGems(local::Player& player, int freeGems, int paidGems) {
  player.State<local::UserState>().freeGems = freeGems;
  player.State<local::UserState>().paidGems = paidGems;
}

/// What a draw pays and gives: gems, copies of cards, and the bonus that waits in the present box.
Json DrawBooks(local::Player& player) {
  return JsonObject{
      {"gems", Gems(player)}, {"copies", Copies(player)}, {"presents", local::WaitingPresents(player).size()}};
}

Json GemBooks(local::Player& player) { return JsonObject{{"gems", Gems(player)}}; }

void TapThroughTheDraw(Player& player, const std::string& decide) {
  player.Tap(decide);
  HurryThroughTheShow(player);
}

/// Until the game's play goes on after the continue.
void WaitForThePlayToGoOn(Player& player) {
  player.WaitUntilGone("RetryDialog");
  player.WaitUntil("the play to go on", [] { return Musical::SI() && !Musical::SI()->IsPause(); });
}

/// Into a song whose tension runs out for want of taps.
void LoseTension(Player& player) {
  player.PointOf("InterruptionDialog/Right");
  player.Tap("InterruptionDialog/Right");
  player.PointOf("RetryDialog/Right");
}

class GemKillJourney : public KillJourney {
 protected:
  std::function<Identity(const std::string&)> WithGems(int freeGems, int paidGems,
                                                       Action<local::Player&> more = nullptr) {
    return [this, freeGems, paidGems, more](const std::string& device) {
      const Identity identity = NewPlayer(device);
      WithAccount(identity.uniqueId, [&](local::Player& player) {
        SetGems(player, freeGems, paidGems);
        if (more) more(player);
      });
      return identity;
    };
  }
};

#define GEM_KILL_JOURNEY(name) GTEST_TEST_(kills, name, GemKillJourney, ::testing::internal::GetTypeId<KillJourney>())

/// A draw paid with gems: the course's button opens its dialog, whose decision is the paying tap.
PaidMoment DrawMoment(const char* name, std::function<Identity(const std::string&)> setUp, std::string course,
                      std::string decide) {
  return PaidMoment{.name = name,
                    .setUp = std::move(setUp),
                    .prepare =
                        [course, decide](Player& player) {
                          SettleAtHome(player);
                          OpenGacha(player);
                          player.Tap(course);
                          player.WaitFor(decide);
                          player.Wait(0.5);
                        },
                    .live = [decide](Player& player) { TapThroughTheDraw(player, decide); },
                    .books = DrawBooks,
                    .call = "POST /api/gachas/draw"};
}

GEM_KILL_JOURNEY(a_single_draw_for_gems_killed_at_any_moment_is_paid_and_given_once_or_not_at_all) {
  KillAtRandomFramesOf(
      DrawMoment("single draw", WithGems(1000, 0), "Courses/Course1", "GachaSelectItemDialog/Primary/Decide"),
      GEM_KILLS, 11);
}

GEM_KILL_JOURNEY(a_ten_card_draw_for_gems_killed_at_any_moment_is_paid_and_given_whole_once_or_not_at_all) {
  KillAtRandomFramesOf(DrawMoment("ten-card draw", WithGems(2600, 0), "Courses/Course2", "GachaDialog/Decide"),
                       GEM_KILLS, 12);
}

GEM_KILL_JOURNEY(the_daily_draw_for_paid_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(DrawMoment("daily draw", WithGems(0, 200), "Courses/Course3", "GachaDialog/Decide"), GEM_KILLS,
                       13);
}

GEM_KILL_JOURNEY(an_action_point_recovery_for_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(
      PaidMoment{
          .name = "action point recovery",
          .setUp = WithGems(local::Tuning::ACTION_POINT_RECOVERY_COST + 20, 0,
                            [](local::Player& player) { local::PayActionPoints(player, local::ActionPoints(player)); }),
          .prepare =
              [](Player& player) {
                ReachSongList(player);
                OpenOrderPage(player);
                player.Tap("Challenge");
                player.Tap("LackAP/ByGems");
                player.WaitFor("UseGems/Ok");
                player.Wait(0.6);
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

GEM_KILL_JOURNEY(a_song_continued_for_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(PaidMoment{.name = "song continue",
                                  .setUp = WithGems(local::Tuning::GAME_CONTINUE_COST + 7, 0),
                                  .prepare =
                                      [](Player& player) {
                                        SettleAtHome(player);
                                        EnterSong(player, EXPERT_SONG);
                                        LoseTension(player);
                                      },
                                  .live =
                                      [](Player& player) {
                                        player.Tap("RetryDialog/Right");
                                        WaitForThePlayToGoOn(player);
                                      },
                                  .books = GemBooks,
                                  .call = "PUT /api/musics/continue"},
                       GEM_KILLS, 15);
}

GEM_KILL_JOURNEY(a_series_song_continued_for_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(PaidMoment{.name = "series continue",
                                  .setUp =
                                      [this](const std::string& device) {
                                        const Identity identity = NewPlayer(device);
                                        WithAccount(identity.uniqueId, [](local::Player& player) {
                                          SetGems(player, local::Tuning::GAME_CONTINUE_COST + 7, 0);
                                        });
                                        Play({.device = device}, [](Player& player) {
                                          SettleAtHome(player);
                                          player.OnServer([](local::LocalServer& server) { GiveSeriesDecks(server); });
                                          OpenSeriesSongs(player);
                                          player.Tap("Page/Cost/Draw");
                                          player.WaitFor("Frame/Skip");
                                          player.Tap("Frame/Skip");
                                          player.WaitFor("Page/Footer/Start");
                                        });
                                        return identity;
                                      },
                                  .prepare =
                                      [](Player& player) {
                                        SettleAtHome(player);
                                        OpenSeriesSongs(player);
                                        player.WaitUntil("the run's songs",
                                                         [] { return Player::CanTap("Page/Footer/Start"); });
                                        StartSeries(player);
                                        LoseTension(player);
                                      },
                                  .live =
                                      [](Player& player) {
                                        player.Tap("RetryDialog/Right");
                                        WaitForThePlayToGoOn(player);
                                      },
                                  .books = GemBooks,
                                  .call = "PUT /api/series/continue"},
                       GEM_KILLS, 16);
}

GEM_KILL_JOURNEY(a_play_started_with_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(
      PaidMoment{.name = "play for gems",
                 .setUp = WithGems(local::Tuning::SUBSTITUTE_PLAY_COST + 5, 0),
                 .prepare =
                     [](Player& player) {
                       ReachSongList(player);
                       OpenOrderPage(player);
                       // Nothing on the order page opens its offer of gems yet: it is opened as its caller would.
                       Sight::FindAll("OrderPage")
                           .front()
                           ->GetComponentInChildren<EventUsePulseGem>(Search::IncludeInactive)
                           ->Open(local::Tuning::SUBSTITUTE_PLAY_COST + 5, local::Tuning::SUBSTITUTE_PLAY_COST);
                       player.WaitFor("UseEventGems/Ok");
                       player.Wait(0.6);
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

GEM_KILL_JOURNEY(an_auto_ticket_exchange_killed_at_any_moment_is_paid_once_or_not_at_all) {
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
                       player.Wait(1);
                       if (Player::Sees("AutoNotice")) {
                         player.Tap("AutoNotice/Ok");
                         player.WaitUntilGone("AutoNotice");
                       }
                       player.Tap("AutoSetting/Switch/On");
                       player.Wait(0.5);
                       player.Tap("Challenge");
                       player.Tap("Product/Buy");
                       player.WaitFor("ConfirmTickets/Ok");
                       player.Wait(0.6);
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

GEM_KILL_JOURNEY(a_training_paid_with_balls_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(
      PaidMoment{.name = "training with balls",
                 .setUp = [this](const std::string& device) { return NewPlayer(device); },
                 .prepare =
                     [](Player& player) {
                       OpenTraining(player, TRAINED_CARD);
                       player.Tap(TrainingNodePath(1));
                       player.WaitFor("TrainingDialog/TrainingButton");
                       player.Wait(0.5);
                     },
                 .live =
                     [](Player& player) {
                       player.Tap("TrainingDialog/TrainingButton");
                       player.WaitUntilGone("TrainingDialog");
                       player.WaitUntil("the node open",
                                        [] { return Proxy<TrainingProxy>().ReleasedNodes()->IsReleased(1); });
                     },
                 .books =
                     [](local::Player& player) {
                       const auto& boards = player.State<local::TrainingState>().boardsByCard;
                       const bool isTrained =
                           boards.contains(TRAINED_CARD) && boards.at(TRAINED_CARD).timesByNode.contains(TRAINED_NODE);
                       return Json(
                           JsonObject{{"gems", Gems(player)},
                                      {"balls", local::ItemCount(player, "NODE_BLUE")},
                                      {"trained", isTrained ? boards.at(TRAINED_CARD).timesByNode.at(TRAINED_NODE) : 0},
                                      {"spirit", local::FindCard(player, TRAINED_CARD)->parameter_a}});
                     },
                 .call = "PUT /api/card_nodes"},
      GEM_KILLS, 19);
}

GEM_KILL_JOURNEY(a_room_shop_purchase_for_gems_killed_at_any_moment_is_paid_and_counted_once_or_not_at_all) {
  KillAtRandomFramesOf(
      PaidMoment{.name = "room purchase for gems",
                 .setUp = WithGems(100, 0),
                 .prepare =
                     [](Player& player) {
                       EnterRoomFromHome(player);
                       player.Tap("MainMenu/Shop");
                       player.WaitFor("ShopMenu/MainTabs/Tab4");
                       player.Wait(0.4);
                       player.Tap("ShopMenu/MainTabs/Tab4");
                       player.Wait(0.3);
                       player.Tap(fmt::format("ShopMenu/room_cntent_{}/Buy/Button", std::string(RACKETS).substr(5)));
                       player.Tap("object_info_popup/Try");
                       player.Tap("camp_object_control_menu/Slot/Set");
                       player.WaitFor("PurchaseCheck/Buttons/Gem");
                       player.Wait(0.6);
                     },
                 .live =
                     [](Player& player) {
                       player.Tap("PurchaseCheck/Buttons/Gem");
                       player.PointOf("PurchaseResult/Close");
                     },
                 .books =
                     [](local::Player& player) {
                       const auto& purchased = player.State<local::RoomShopState>().purchased;
                       return Json(JsonObject{{"gems", Gems(player)},
                                              {"bought", purchased.contains(RACKETS) ? purchased.at(RACKETS) : 0},
                                              {"owned", local::Owns(player, local::Category::ROOM_OBJECT, RACKETS)}});
                     },
                 .call = "PUT /api/room_shops"},
      GEM_KILLS, 20);
}

#undef GEM_KILL_JOURNEY

}  // namespace
}  // namespace tunora::journey
