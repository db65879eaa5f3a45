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
#include "screens/room/common/camp_object_data.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/camp_object_manager.h"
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
/// gems, an exchange for auto tickets, a training paid with gems or with balls and a room-shop purchase for gems or for
/// gold. After each restart the player's books on the server are as they were, or as the uncut path leaves them, and
/// its call was answered once or not at all.
namespace tunora::journey {
namespace {

/// Each moment's kills in CI; a long run sets TUNORA_KILLS.
constexpr int GEM_KILLS = 2;
constexpr char EXPERT_SONG[] = "music_30_0101_0001_4";
/// A new player's leader, whose first node takes two blue balls or 10 gems.
constexpr char TRAINED_CARD[] = "card_1101";
constexpr char TRAINED_NODE[] = "board_1101_01";
constexpr char BLUE_BALLS[] = "NODE_BLUE";

/// What a player is given for a moment that pays `price` once: enough for a second payment and some over, so that a
/// moment paid twice shows in the books rather than being refused for want of funds.
constexpr int ForTwoPayments(int price) { return 2 * price + price / 5 + 1; }
/// The sample's first gacha's ten-card draw.
constexpr int TEN_DRAW_PRICE = 2500;
constexpr int PLAY_GEMS = ForTwoPayments(local::Tuning::SUBSTITUTE_PLAY_COST);

/// A way to pay for the training: the node dialog's choice that leads to it, if any, the tap that pays, and what it
/// takes from the books (by JSON pointer).
struct TrainingPayment {
  const char* name;
  const char* choice;
  const char* pay;
  const char* cost;
  int price;
};
constexpr TrainingPayment BALLS{"training with balls", nullptr, "TrainingDialog/TrainingButton", "/balls", 2};
constexpr TrainingPayment GEMS{"training for gems", "TrainingDialog/PulseGem/Cost", "UseStoneDialog/Ok", "/gems/free",
                               10};

/// A song that is continued for gems once its tension runs out: the call that pays, what the player does once before
/// the moment, if anything, and the way into the song.
struct ContinuedSong {
  const char* name;
  const char* call;
  void (*arrange)(Player&);
  void (*enter)(Player&);
};
constexpr ContinuedSong SONG_CONTINUE{"song continue", "PUT /api/musics/continue", nullptr, [](Player& player) {
                                        SettleAtHome(player);
                                        EnterSong(player, EXPERT_SONG);
                                      }};
/// The series' first song, after a run has been drawn.
constexpr ContinuedSong SERIES_CONTINUE{"series continue", "PUT /api/series/continue",
                                        [](Player& player) {
                                          SettleAtHome(player);
                                          player.OnServer([](local::LocalServer& server) { GiveSeriesDecks(server); });
                                          OpenSeriesSongs(player);
                                          player.Tap("Page/Cost/Draw");
                                          player.WaitFor("Frame/Skip");
                                          player.Tap("Frame/Skip");
                                          player.WaitFor("Page/Footer/Start");
                                        },
                                        [](Player& player) {
                                          SettleAtHome(player);
                                          OpenSeriesSongs(player);
                                          player.WaitUntil("the run's songs",
                                                           [] { return Player::CanTap("Page/Footer/Start"); });
                                          StartSeries(player);
                                        }};

/// An object of the room shop, its tab, the check's button that pays and what that takes from the books.
struct RoomPayment {
  const char* name;
  const char* object;
  const char* tab;
  const char* pay;
  const char* cost;
  int price;
};
constexpr RoomPayment RACKETS_FOR_GEMS{"room purchase for gems",    "room_12_220020_00", "ShopMenu/MainTabs/Tab4",
                                       "PurchaseCheck/Buttons/Gem", "/gems/free",        30};
constexpr RoomPayment DESK_FOR_GOLD{
    "room purchase", "room_11_100010_00", "ShopMenu/MainTabs/Tab3", "PurchaseCheck/Buttons/Gold", "/gold", 1200};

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

/// What a training pays and gives: gems, balls, the times the node was trained and the card's spirit, which it raises.
Json TrainingBooks(local::Player& player) {
  const auto& boards = player.State<local::TrainingState>().boardsByCard;
  const bool isTrained = boards.contains(TRAINED_CARD) && boards.at(TRAINED_CARD).timesByNode.contains(TRAINED_NODE);
  return JsonObject{{"gems", Gems(player)},
                    {"balls", local::ItemCount(player, BLUE_BALLS)},
                    {"trained", isTrained ? boards.at(TRAINED_CARD).timesByNode.at(TRAINED_NODE) : 0},
                    {"spirit", local::FindCard(player, TRAINED_CARD)->parameter_a}};
}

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
  /// A new player, given what the moment needs, if anything.
  std::function<Identity(const std::string&)> Given(Action<local::Player&> give) {
    return [this, give](const std::string& device) {
      const Identity identity = NewPlayer(device);
      if (give) WithAccount(identity.uniqueId, give);
      return identity;
    };
  }

  std::function<Identity(const std::string&)> WithGems(int freeGems, int paidGems,
                                                       Action<local::Player&> more = nullptr) {
    return Given([freeGems, paidGems, more](local::Player& player) {
      SetGems(player, freeGems, paidGems);
      if (more) more(player);
    });
  }

  /// A continue of a song for gems, from the retry dialog's tap to the play's going on.
  PaidMoment ContinueMoment(const ContinuedSong& song) {
    return PaidMoment{.name = song.name,
                      .setUp =
                          [this, song](const std::string& device) {
                            const Identity identity =
                                WithGems(ForTwoPayments(local::Tuning::GAME_CONTINUE_COST), 0)(device);
                            if (song.arrange) Play({.device = device}, song.arrange);
                            return identity;
                          },
                      .prepare =
                          [song](Player& player) {
                            song.enter(player);
                            LoseTension(player);
                          },
                      .live =
                          [](Player& player) {
                            player.Tap("RetryDialog/Right");
                            WaitForThePlayToGoOn(player);
                          },
                      .books = GemBooks,
                      .call = song.call,
                      .changes = {{"/gems/free", -local::Tuning::GAME_CONTINUE_COST}}};
  }

  /// The training of the first node of a new player's leader, paid as `payment` says. After each restart the board
  /// shows the node open when it was paid; when it was not, training it now pays as the uncut moment did.
  PaidMoment TrainingMoment(const TrainingPayment& payment, Action<local::Player&> give) {
    const auto toPayment = [payment](Player& player) {
      player.Tap(TrainingNodePath(1));
      if (payment.choice) player.Tap(payment.choice);
      player.WaitFor(payment.pay);
    };
    const auto pay = [payment](Player& player) {
      player.Tap(payment.pay);
      player.WaitUntilGone("TrainingDialog");
    };
    return PaidMoment{
        .name = payment.name,
        .setUp = Given(std::move(give)),
        .prepare =
            [toPayment](Player& player) {
              OpenTraining(player, TRAINED_CARD);
              toPayment(player);
              player.Wait(0.5);
            },
        .live =
            [pay](Player& player) {
              pay(player);
              player.WaitUntil("the node open", [] { return Proxy<TrainingProxy>().ReleasedNodes()->IsReleased(1); });
            },
        .books = TrainingBooks,
        .call = "PUT /api/card_nodes",
        .changes = {{payment.cost, -payment.price}, {"/trained", 1}},
        .afterRestart =
            [this, toPayment, pay](const std::string& device, const Identity& identity, bool isPaid,
                                   const Json& uncut) {
              const bool isOpen = Play({.device = device}, [&](Player& player) {
                OpenTraining(player, TRAINED_CARD);
                const bool wasOpen = Proxy<TrainingProxy>().ReleasedNodes()->IsReleased(1);
                if (!wasOpen) {
                  toPayment(player);
                  pay(player);
                }
                return wasOpen;
              });
              EXPECT_EQ(isOpen, isPaid) << "the board shows what the server did";
              WithAccount(identity.uniqueId, [&](local::Player& player) {
                EXPECT_EQ(TrainingBooks(player), uncut) << "the node was paid twice, or could not be trained";
              });
            }};
  }

  /// A purchase of an object from the room's shop, paid as `payment` says. After each restart the room shows as many
  /// of the object as the server counts.
  PaidMoment RoomPurchaseMoment(const RoomPayment& payment, Action<local::Player&> give) {
    const std::string object = payment.object;
    return PaidMoment{
        .name = payment.name,
        .setUp = Given(std::move(give)),
        .prepare =
            [payment, object](Player& player) {
              EnterRoomFromHome(player);
              player.Tap("MainMenu/Shop");
              player.WaitFor(payment.tab);
              player.Wait(0.4);
              player.Tap(payment.tab);
              player.Wait(0.3);
              player.Tap(fmt::format("ShopMenu/room_cntent_{}/Buy/Button", object.substr(5)));
              player.Tap("object_info_popup/Try");
              player.Tap("camp_object_control_menu/Slot/Set");
              player.WaitFor(payment.pay);
              player.Wait(0.6);
            },
        .live =
            [payment](Player& player) {
              player.Tap(payment.pay);
              player.PointOf("PurchaseResult/Close");
            },
        .books =
            [object](local::Player& player) {
              const auto& purchased = player.State<local::RoomShopState>().purchased;
              return Json(
                  JsonObject{{"gold", player.State<local::UserState>().gold},
                             {"gems", Gems(player)},
                             {"bought", purchased.contains(object) ? purchased.at(object) : 0},
                             {"owned", static_cast<int>(local::Owns(player, local::Category::ROOM_OBJECT, object))}});
            },
        .call = "PUT /api/room_shops",
        .changes = {{payment.cost, -payment.price}, {"/bought", 1}, {"/owned", 1}},
        .afterRestart =
            [this, object](const std::string& device, const Identity& identity, bool, const Json&) {
              int owned = 0;
              WithAccount(identity.uniqueId, [&](local::Player& player) {
                owned = local::Owns(player, local::Category::ROOM_OBJECT, object);
              });
              const int shown = Play({.device = device}, [object](Player& player) {
                EnterRoomFromHome(player);
                const auto data = Room()->ObjectManager()->GetCampObjectData(object);
                return data ? data->roomObjectQuantity : -1;
              });
              EXPECT_EQ(shown, owned) << "the room shows what the server counts";
            }};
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
  KillAtRandomFramesOf(
      DrawMoment("ten-card draw", WithGems(ForTwoPayments(TEN_DRAW_PRICE), 0), "Courses/Course2", "GachaDialog/Decide"),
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
          .setUp = WithGems(ForTwoPayments(local::Tuning::ACTION_POINT_RECOVERY_COST), 0,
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
  KillAtRandomFramesOf(ContinueMoment(SONG_CONTINUE), GEM_KILLS, 15);
}

GEM_KILL_JOURNEY(a_series_song_continued_for_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
  KillAtRandomFramesOf(ContinueMoment(SERIES_CONTINUE), GEM_KILLS, 16);
}

GEM_KILL_JOURNEY(a_play_started_with_gems_killed_at_any_moment_is_paid_once_or_not_at_all) {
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
  KillAtRandomFramesOf(TrainingMoment(BALLS, nullptr), GEM_KILLS, 19);
}

GEM_KILL_JOURNEY(a_training_paid_with_gems_is_paid_once_whenever_it_is_killed) {
  KillAtRandomFramesOf(TrainingMoment(GEMS,
                                      [](local::Player& player) {
                                        local::PayItem(player, BLUE_BALLS, local::ItemCount(player, BLUE_BALLS));
                                      }),
                       5, 21);
}

GEM_KILL_JOURNEY(a_room_shop_purchase_for_gems_killed_at_any_moment_is_paid_and_counted_once_or_not_at_all) {
  KillAtRandomFramesOf(RoomPurchaseMoment(RACKETS_FOR_GEMS, [](local::Player& player) { SetGems(player, 100, 0); }),
                       GEM_KILLS, 20);
}

GEM_KILL_JOURNEY(a_room_purchase_killed_on_its_way_is_paid_and_counted_once_or_not_at_all) {
  KillAtRandomFramesOf(
      RoomPurchaseMoment(DESK_FOR_GOLD, [](local::Player& player) { player.State<local::UserState>().gold = 5000; }), 3,
      24);
}

#undef GEM_KILL_JOURNEY

}  // namespace
}  // namespace tunora::journey
