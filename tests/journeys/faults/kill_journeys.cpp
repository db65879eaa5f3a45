#include "engine/device/device.h"
#include "engine/device/recording_device.h"
#include "engine/format/date_time.h"
#include "local_server/core/database.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/coop.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/room_work.h"
#include "local_server/rules/series.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/login_bonus/login_bonus_list_dto.h"
#include "scenes/root/root.h"
#include "screens/room/camp_canvas_manager.h"
#include "screens/room/camp_manager.h"
#include "screens/room/camp_object.h"
#include "screens/room/camp_object_control_menu.h"
#include "screens/room/camp_object_data.h"
#include "screens/room/camp_object_growth.h"
#include "screens/room/camp_object_manager.h"
#include "server/vo/card_vo.h"
#include "server/vo/system_master_vo.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/cards.h"
#include "tests/journeys/routes/costume_shop.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/gacha.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/item_shop.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/series.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/title.h"
#include "tests/journeys/story/story_scene_gallery.h"
#include "tests/journeys/tutorial/lessons.h"

/// The game is killed, as by the system or a flat battery, at random frames of the first download, of an update of
/// the masters, of a play, of a purchase, of a gacha draw, of a card's level-up, of an item or item-pack purchase, of
/// a paying tutorial step, of a room object's level-up finished with gems, of an event exchange, of a costume purchase,
/// of a room gift, of the events' receipts, gifts, draws, finishes and shares, and at the moments that random frames
/// rarely meet: the store's payment and its question. Every restart must reach the home screen as the same player, and
/// the server's books must show nothing paid or granted twice. See kill_rig.h for a long run.
namespace tunora::journey {
namespace {

constexpr int STARTER_GEMS = 250;
constexpr int EASY_SONG_GOLD = 500;
constexpr char DRAW_TICKET[] = "TICKET_001";
/// A story without a song that pays gold, and a story that its episode before and two keys open.
constexpr char PROLOGUE[] = "story_30_0150_0000";
constexpr char EPISODE_1[] = "story_30_0150_0001";
constexpr char KEY_STORY[] = "story_30_0150_0002";

enum class Moment { FirstDownload, MasterUpdate, Play, Purchase, Draw, LevelUp };
constexpr int MOMENT_COUNT = static_cast<int>(Moment::LevelUp) + 1;

constexpr const char* NameOf(Moment moment) {
  switch (moment) {
    case Moment::FirstDownload: return "first download";
    case Moment::MasterUpdate: return "master update";
    case Moment::Play: return "play";
    case Moment::Purchase: return "purchase";
    case Moment::Draw: return "gacha draw";
    case Moment::LevelUp: return "level-up";
  }
  return "";
}
/// Each of these moments' kills in CI, and where their draws of frames begin.
constexpr int MOMENT_KILLS = 1;
constexpr uint32_t MOMENT_SALT = 40;
/// A new player's growth points, and what the lessons' card pays from level 1 to 3.
constexpr int STARTING_GROWTH_POINTS = 5000;
constexpr int TWO_LEVELS = 20 + 40;

/// What an event's exchange shows of its first material and its first row.
struct ShopCounts {
  std::string held;
  std::string left;
  RECORD_FIELDS(held, left)
};

/// What the room shows of a growing object.
struct GrowthShown {
  int level = 0;
  bool isBuilding = false;
  RECORD_FIELDS(level, isBuilding)
};

/// Whatever leads up to the moment, which is not killed.
void Prepare(Player& player, Moment moment) {
  if (moment == Moment::Play || moment == Moment::Purchase || moment == Moment::Draw) SettleAtHome(player);
  if (moment == Moment::Draw) OpenGacha(player);
  if (moment != Moment::LevelUp) return;
  ReachCardList(player);
  OpenCardDetail(player, LESSONS_CARD);
  player.Tap("Actions/LevelUp");
  player.WaitFor("LevelUpPanel/Popup/Decide");
  player.Wait(0.6);
  player.Tap("Steps/Plus");
  player.Tap("Steps/Plus");
}

void Live(Player& player, Moment moment) {
  switch (moment) {
    case Moment::FirstDownload:
    case Moment::MasterUpdate: return ReachHome(player);
    case Moment::Play:
      EnterSong(player);
      FinishSong(player);
      return player.WaitForScene("Result");
    case Moment::Purchase:
      player.Tap("BuyButton");
      player.Tap("Products/Buy");
      player.Tap("StoreSheet/Buy");
      return player.WaitForText("You got 250 gems");
    case Moment::Draw:
      // With the ticket, so that the gems stay the purchases' alone.
      player.Tap("Courses/Course1");
      player.Tap("GachaSelectItemDialog/Secondary/Decide");
      player.WaitUntilGone("GachaSelectItemDialog");
      HurryThroughTheShow(player);
      return BackFromTheResult(player);
    case Moment::LevelUp:
      player.Tap("LevelUpPanel/Popup/Decide");
      player.WaitFor("LevelUpEffect/Burst");
      return player.WaitUntilGone("LevelUpEffect/Burst");
  }
}

class MomentJourney : public KillJourney {
 protected:
  using KillJourney::KillAtRandomFramesOf;

  int CountPlayers() {
    int count = 0;
    Server().WithWorld([&](local::World& world) { count = static_cast<int>(world.Players().size()); });
    return count;
  }

  /// A change to a table that every device has, so that the next start fetches it.
  void ChangeMasters(int weight) {
    std::vector<TipsMasterVO> tips;
    Server().WithWorld([&](local::World& world) { tips = world.masters.All<TipsMasterVO>(); });
    tips.front().weight = weight;
    Server().SetTable(tips);
  }

  /// Everything up to the moment, on a device of its own. Returns the player, when there is one yet. An update of the
  /// masters changes them to `masterWeight`, which must differ from the last change.
  std::optional<Identity> SetUp(const std::string& device, Moment moment, int masterWeight = 0) {
    if (moment == Moment::FirstDownload) return std::nullopt;
    Identity identity = Play({.device = device}, [](Player& player) {
      ReachHome(player);
      return IdentityAtHome();
    });
    if (moment == Moment::MasterUpdate) ChangeMasters(masterWeight);
    if (moment == Moment::Draw) GiveDrawTicket(identity.uniqueId);
    return identity;
  }

  struct Books {
    int starts = 0;
    int ends = 0;
    int playCount = 0;
    int gold = 0;
    int paidGems = 0;
    int credited = 0;
    int draws = 0;
    int drawTickets = 0;
    /// Every copy: a card drawn again breaks its limit instead of being added.
    int cards = 0;
    int growthPoints = 0;
    int lessonsCardLevel = 0;
  };

  void GiveDrawTicket(const std::string& uniqueId) {
    const std::string playerId = Query("select player_id from devices where unique_id = ?", {uniqueId});
    Server().WithWorld(
        [&](local::World& world) { local::AddItem(*world.FindPlayer(std::stoll(playerId)), DRAW_TICKET, 1); });
  }

  Books ReadBooks(const std::string& uniqueId) {
    Books books;
    const std::string playerId = Query("select player_id from devices where unique_id = ?", {uniqueId});
    const std::string deviceId = Query("select id from devices where unique_id = ?", {uniqueId});
    const auto count = [&](const std::string& call) {
      return std::stoi(Query("select count(*) from answers where device_id = ? and call like ?", {deviceId, call}));
    };
    books.starts = count("POST /api/musics %");
    books.ends = count("PUT /api/musics %") + count("PUT /api/musics/nogame %");
    books.draws = count("POST /api/gachas/draw %");
    Server().WithWorld([&](local::World& world) {
      local::Player& player = *world.FindPlayer(std::stoll(playerId));
      const local::UserState& user = player.State<local::UserState>();
      books.playCount = local::RecordOf(player, EASY_SONG).playCount;
      books.gold = user.gold;
      books.paidGems = user.paidGems;
      books.drawTickets = local::ItemCount(player, DRAW_TICKET);
      for (const auto& card : player.State<local::CardsState>().cards) books.cards += 1 + card->limit_break;
      books.growthPoints = user.growthPoints;
      books.lessonsCardLevel = local::FindCard(player, local::TUTORIAL_CARD)->level;
    });
    return books;
  }

  /// Kills the game at random frames of one moment and checks every restart and the server's books.
  void KillAtRandomFramesOf(const Moment moment) {
    const auto index = static_cast<size_t>(moment);
    struct Before {
      std::optional<Identity> identity;
      int players = 0;
      int gold = 0;
      int cards = 0;
    };
    std::map<std::string, Before> before;
    // Each update of the masters changes them again.
    int masterWeight = static_cast<int>(index) + 2;
    const auto setUp = [&](const std::string& device) {
      const std::optional<Identity> identity = SetUp(device, moment, masterWeight);
      masterWeight += MOMENT_COUNT;
      before[device] = {.identity = identity,
                        .players = CountPlayers(),
                        .gold = identity ? ReadBooks(identity->uniqueId).gold : 0,
                        .cards = identity ? ReadBooks(identity->uniqueId).cards : 0};
      return identity.value_or(Identity{});
    };
    const auto check = [&](const std::string& device, const Identity&, bool) {
      const Before& was = before.at(device);
      const Identity after = Play({.device = device}, Restart);
      EXPECT_EQ(Query("select player_id from devices where unique_id = ?", {after.uniqueId}),
                std::to_string(after.userId));
      if (was.identity) {
        EXPECT_EQ(after.userId, was.identity->userId);
        EXPECT_EQ(after.uniqueId, was.identity->uniqueId);
      }
      EXPECT_EQ(CountPlayers(), was.players + (was.identity ? 0 : 1)) << "a player was made twice";

      const Books books = ReadBooks(after.uniqueId);
      EXPECT_LE(books.starts, 1) << "a play was paid for twice";
      EXPECT_LE(books.ends, books.starts);
      EXPECT_EQ(books.playCount, books.ends) << "a play was rewarded twice";
      EXPECT_EQ(after.unconsumed, 0) << "a paid purchase was never credited";
      EXPECT_LE(after.ordered, 1);
      EXPECT_EQ(books.paidGems, STARTER_GEMS * after.ordered) << "a purchase was credited twice, or not at all";
      if (moment == Moment::Play) EXPECT_EQ(books.gold - was.gold, EASY_SONG_GOLD * books.ends);
      if (moment == Moment::Draw) {
        EXPECT_LE(books.draws, 1) << "a draw was paid for twice";
        EXPECT_EQ(books.drawTickets, 1 - books.draws) << "a draw was paid for twice, or given without pay";
        EXPECT_EQ(books.cards - was.cards, books.draws) << "a draw's card was given twice, or not at all";
      }
      // The level-up is bought whole, once, or not at all.
      EXPECT_TRUE(books.lessonsCardLevel == 1 || books.lessonsCardLevel == 3) << books.lessonsCardLevel;
      EXPECT_EQ(books.growthPoints, STARTING_GROWTH_POINTS - (books.lessonsCardLevel == 3 ? TWO_LEVELS : 0))
          << "a level-up was paid twice, or not given";
    };
    KillAtRandomFramesOf(KilledMoment{.name = NameOf(moment),
                                      .setUp = setUp,
                                      .prepare = [moment](Player& player) { Prepare(player, moment); },
                                      .live = [moment](Player& player) { Live(player, moment); },
                                      .check = check},
                         MOMENT_KILLS, MOMENT_SALT + static_cast<uint32_t>(index));
  }
};

#define KILL_TEST(name, moment)                                                            \
  GTEST_TEST_(kills, name, MomentJourney, ::testing::internal::GetTypeId<KillJourney>()) { \
    KillAtRandomFramesOf(moment);                                                          \
  }
// One test a moment, so that they run side by side.
KILL_TEST(a_kill_in_the_first_download_restarts_as_one_new_player_paid_nothing, Moment::FirstDownload)
KILL_TEST(a_kill_in_a_master_update_restarts_as_the_same_player, Moment::MasterUpdate)
KILL_TEST(a_kill_in_a_play_restarts_as_the_same_player_and_the_play_is_paid_and_rewarded_at_most_once, Moment::Play)
KILL_TEST(a_kill_in_a_purchase_restarts_as_the_same_player_and_credits_it_once, Moment::Purchase)
KILL_TEST(a_kill_in_a_gacha_draw_restarts_as_the_same_player_and_pays_and_gives_at_most_once, Moment::Draw)
KILL_TEST(a_kill_in_a_level_up_restarts_as_the_same_player_and_buys_it_whole_or_not_at_all, Moment::LevelUp)
#undef KILL_TEST

// The moment that random kills rarely meet: the store has taken the money and the game server has not heard of it.
GTEST_TEST_(kills, a_purchase_paid_for_just_before_a_kill_is_credited_once_in_the_shop_after_the_restart, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  const Identity before = *SetUp("paid", Moment::Purchase);
  Play({.device = "paid"}, [](Player& player) {
    Prepare(player, Moment::Purchase);
    player.Tap("BuyButton");
    player.Tap("Products/Buy");
    player.Tap("StoreSheet/Buy");
    player.WaitUntil("the store to take the payment", [] { return !ReadStoreLedger().owned.empty(); });
    player.Kill();
  });
  EXPECT_EQ(ReadBooks(before.uniqueId).paidGems, 0);

  const Identity after = Play({.device = "paid"}, Restart);
  EXPECT_EQ(after.userId, before.userId);
  EXPECT_EQ(after.unconsumed, 0);
  EXPECT_EQ(after.ordered, 1);
  EXPECT_EQ(ReadBooks(after.uniqueId).paidGems, STARTER_GEMS);
}

// Killed while the store asks: nothing was paid, so nothing is owed, and the next purchase goes through once.
GTEST_TEST_(kills, a_kill_while_the_store_asks_takes_nothing_and_the_next_purchase_is_credited_once, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  const Identity before = *SetUp("asked", Moment::Purchase);
  Play({.device = "asked"}, [](Player& player) {
    Prepare(player, Moment::Purchase);
    player.Tap("BuyButton");
    player.Tap("Products/Buy");
    player.WaitFor("StoreSheet/Buy");
    player.Wait(0.5);
    player.Kill();
  });
  EXPECT_EQ(ReadBooks(before.uniqueId).paidGems, 0);

  const Identity after = Play({.device = "asked"}, [](Player& player) {
    const Identity restarted = Restart(player);
    EXPECT_EQ(restarted.ordered, 0) << "the store took a payment that was never agreed to";
    EXPECT_EQ(restarted.unconsumed, 0);
    Prepare(player, Moment::Purchase);
    Live(player, Moment::Purchase);
    player.Tap("Success/Ok");
    player.WaitUntil("the purchase to be consumed", [] { return ReadStoreLedger().owned.empty(); });
    return IdentityAtHome();
  });
  EXPECT_EQ(after.userId, before.userId);
  EXPECT_EQ(after.unconsumed, 0);
  EXPECT_EQ(after.ordered, 1);
  EXPECT_EQ(ReadBooks(after.uniqueId).paidGems, STARTER_GEMS);
}

// An item bought for gold in the item shop, killed at any frame from the tap of OK to the word that it is bought: the
// game comes back home as the same player, with the item paid for and given once or not at all.
GTEST_TEST_(kills, an_item_purchase_killed_at_any_moment_is_paid_and_given_at_most_once, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr int GOLD = 10000;
  constexpr int PRICE = 800;
  KillAtRandomFramesOf(PaidMoment{.name = "item purchase",
                                  .setUp =
                                      [this](const std::string& device) {
                                        const Identity identity = *SetUp(device, Moment::Purchase);
                                        WithAccount(identity.uniqueId, [](local::Player& player) {
                                          player.State<local::UserState>().gold = GOLD;
                                        });
                                        return identity;
                                      },
                                  .prepare =
                                      [](Player& player) {
                                        EnterItemShop(player, "Items", "ItemShop");
                                        ConfirmOneForGold(player, "Recovery", "product_AP_DRINK_S");
                                      },
                                  .live =
                                      [](Player& player) {
                                        player.Tap("Confirm/Buttons/Ok");
                                        player.WaitForText("You bought Lemon Drink ×1.");
                                      },
                                  .books =
                                      [](local::Player& player) {
                                        return Json(JsonObject{{"gold", player.State<local::UserState>().gold},
                                                               {"drinks", local::ItemCount(player, "AP_DRINK_S")}});
                                      },
                                  .call = "POST /api/game_shops/purchase",
                                  .changes = {{"/gold", -PRICE}, {"/drinks", 1}}},
                       DEFAULT_KILLS, 46);
}

// Killed at moments after the OK of an exchange of two drinks in the seaside fair's shop: after the restart the shop
// shows what the server holds, and the exchange was answered once at most, paid and given whole or not at all.
GTEST_TEST_(kills, an_event_exchange_killed_after_it_is_sent_is_paid_once_or_not_at_all, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr char FAIR[] = "event_item_01";
  constexpr char SHELL[] = "EV_ITEM_01_SHELL";
  constexpr int SHELLS = 40;
  constexpr int PRICE = 10;
  constexpr int LIMIT = 10;
  PutEventBannerFirst(Server(), FAIR);
  const auto toShop = [FAIR](Player& player) {
    OpenEventTop(player, FAIR);
    player.WaitFor("EventItemPageManager");
    player.Tap("Held/Exchange");
    player.WaitForScene("EventSubPage");
    player.WaitUntil("the exchange", [] { return Player::CanTap("BackButton"); });
    player.Wait(0.6);
  };
  std::map<std::string, int> drinksBefore;
  KillAtRandomFramesOf(
      {.name = "event exchange",
       .setUp =
           [&](const std::string& device) {
             const Identity identity = *SetUp(device, Moment::Purchase);
             WithAccount(identity.uniqueId, [&](local::Player& player) {
               local::AddItem(player, SHELL, SHELLS);
               player.State<local::EventStoryState>().playedOpenings.push_back(FAIR);
               drinksBefore[device] = local::ItemCount(player, "AP_DRINK_S");
             });
             return identity;
           },
       .prepare =
           [&](Player& player) {
             toShop(player);
             player.Tap("List/Row#1/Exchange");
             player.WaitFor("Confirm/Window");
             player.Wait(0.5);
             player.Tap("Count/Plus");
             player.Wait(0.2);
           },
       .live =
           [](Player& player) {
             player.Tap("Confirm/Window/Body/Buttons/Ok");
             player.PointOf("Done/Window/Body/Ok");
           },
       .check =
           [&](const std::string& device, const Identity& identity, bool) {
             const ShopCounts shown = Play({.device = device}, [&](Player& player) {
               toShop(player);
               return ShopCounts{player.TextOf("Held/Node#1/Quantity"), player.TextOf("List/Row#1/Left/Value")};
             });
             int shells = 0;
             int drinks = 0;
             WithAccount(identity.uniqueId, [&](local::Player& player) {
               shells = local::ItemCount(player, SHELL);
               drinks = local::ItemCount(player, "AP_DRINK_S") - drinksBefore.at(device);
             });
             const int answers = CountAnswers(identity.uniqueId, "PUT /api/event_shops");
             EXPECT_LE(answers, 1) << "an exchange was answered twice";
             EXPECT_TRUE(drinks == 0 || drinks == 2) << drinks << " drinks were given";
             EXPECT_EQ(drinks == 2, answers == 1);
             EXPECT_EQ(shells, SHELLS - PRICE * drinks) << "the exchange was paid for, and gave " << drinks;
             EXPECT_EQ(shown.held, std::to_string(shells)) << "the shop shows what the server holds";
             EXPECT_EQ(shown.left, std::to_string(LIMIT - drinks));
           }},
      5, 22);
}

// Killed at moments after the OK of a purchase of three chibi costumes: after the restart the player has either the
// three and 1,500 gems less, or neither; the server answered the order once at most.
GTEST_TEST_(kills, a_costume_purchase_killed_on_its_way_is_paid_whole_or_not_at_all, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr int GEMS = 2000;
  constexpr std::array IDS{"0101", "0102", "0201"};
  KillAtRandomFramesOf(
      {.name = "costume purchase",
       .setUp =
           [&](const std::string& device) {
             const Identity identity = *SetUp(device, Moment::Purchase);
             WithAccount(identity.uniqueId, [](local::Player& player) {
               player.State<local::UserState>().freeGems = GEMS;
               player.State<local::UserState>().paidGems = 0;
             });
             return identity;
           },
       .prepare =
           [IDS](Player& player) {
             SettleAtHome(player);
             ReachGameShopTop(player);
             EnterChibiCostumeShop(player);
             player.Tap("shop_chibi/PULSE_GEM");
             player.WaitFor("Characters/product_chibi_0203");
             for (const char* id : IDS) TapCostumeCharacter(player, "chibi", id);
             player.Tap("Buttons/Check");
             player.WaitFor("ConfirmPopup/Buttons/Ok");
             player.Wait(0.6);
           },
       .live =
           [](Player& player) {
             player.Tap("ConfirmPopup/Buttons/Ok");
             player.WaitFor("ConfirmPopup/Done");
           },
       .check =
           [&](const std::string& device, const Identity& identity, bool) {
             const Identity after = Play({.device = device}, Restart);
             EXPECT_EQ(after.userId, identity.userId);
             const int answers = CountAnswers(identity.uniqueId, "POST /api/game_shops/purchase");
             EXPECT_LE(answers, 1) << "an order was answered twice";
             int gems = 0;
             int owned = 0;
             WithAccount(identity.uniqueId, [&](local::Player& player) {
               gems = player.State<local::UserState>().freeGems + player.State<local::UserState>().paidGems;
               for (const char* id : IDS) {
                 owned += local::Owns(player, local::Category::COSTUME, fmt::format("costume_38_{}_0003", id));
               }
             });
             EXPECT_TRUE((owned == 0 && gems == GEMS) || (owned == 3 && gems == GEMS - 1500))
                 << owned << " costumes owned and " << gems << " gems left";
             EXPECT_EQ(owned == 3, answers == 1);
           }},
      3, 23);
}

// Killed at moments after a gift of a lucky charm to a room character was sent: after the restart the server took the
// charm once and raised the character once, or neither.
GTEST_TEST_(kills, a_room_gift_killed_on_its_way_is_given_once_or_not_at_all, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr char CHARM[] = "RANK_UP_L";
  constexpr int CHARMS = 2;
  const auto books = [&](const std::string& uniqueId) {
    std::pair<int, int> charmsAndRanks{};
    WithAccount(uniqueId, [&](local::Player& player) {
      charmsAndRanks.first = local::ItemCount(player, CHARM);
      for (const auto& character : player.State<local::CharactersState>().characters)
        charmsAndRanks.second += character->rank;
    });
    return charmsAndRanks;
  };
  std::map<std::string, std::pair<int, int>> before;
  KillAtRandomFramesOf({.name = "room gift",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = *SetUp(device, Moment::Purchase);
                              WithAccount(identity.uniqueId,
                                          [&](local::Player& player) { local::AddItem(player, CHARM, CHARMS); });
                              before[device] = books(identity.uniqueId);
                              return identity;
                            },
                        .prepare =
                            [CHARM](Player& player) {
                              EnterRoomFromHome(player);
                              player.Tap("MainMenu/Gift");
                              TapInGiftRow(player, CHARM, "Give");
                              player.WaitUntil("the receiver is chosen in the room", [] { return GiftPage() == 2; });
                              player.Wait(0.5);
                              ChooseGiftReceiver(player);
                              player.Wait(0.6);
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("Check/Give");
                              player.WaitUntil("the gift's result", [] { return GiftPage() >= 5; });
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              Play({.device = device}, Restart);
                              const int answers = CountAnswers(identity.uniqueId, "PUT /api/characters/rank_up");
                              EXPECT_LE(answers, 1) << "a gift was answered twice";
                              const auto [charms, ranks] = before.at(device);
                              const auto [charmsAfter, ranksAfter] = books(identity.uniqueId);
                              fmt::print("  {} charms left.\n", charmsAfter);
                              EXPECT_TRUE((charmsAfter == charms && ranksAfter == ranks) ||
                                          (charmsAfter == charms - 1 && ranksAfter > ranks))
                                  << charmsAfter << " charms left and ranks " << ranks << " -> " << ranksAfter;
                              EXPECT_EQ(charmsAfter == charms - 1, answers == 1);
                            }},
                       3, 25);
}

/// The game is killed at a random moment of a login-bonus story, which the day's claim has paid already. The restart
/// reaches the home screen without the story, and the day's bonuses are on the books once.
GTEST_TEST_(kills, a_login_bonus_story_cut_short_restarts_at_home_without_it, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr int STORY_KILLS = 2;
  AdvanceDate(DateTime::Local(2027, 3, 2, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  const auto reachStory = [](Player& player) {
    ReachTitle(player);
    player.Tap("StartButton");
    ReachScene(player, "LoginBonusStory");
  };
  const int length = Play({.device = "measure_story"}, [reachStory](Player& player) {
    reachStory(player);
    const int64_t start = Time::FrameCount();
    ReachScene(player, "LoginBonus");
    return static_cast<int>(Time::FrameCount() - start);
  });

  const std::vector<KillPoint> kills = DrawKills(length, STORY_KILLS, 32);
  for (size_t run = 0; run < kills.size(); ++run) {
    const auto [frame, microseconds] = kills[run];
    SCOPED_TRACE(fmt::format("kill at frame {} of {} of the story, {} us on", frame, length, microseconds));
    const std::string device = fmt::format("killed_story{}", run);
    Play({.device = device}, [reachStory, frame, microseconds](Player& player) {
      reachStory(player);
      player.KillAfter(frame, microseconds, true);
      ReachHome(player);
      return false;
    });
    const bool toldAgain = Play({.device = device}, [](Player& player) {
      ReachTitle(player);
      player.Tap("StartButton");
      ReachHome(player);
      const auto& list = Proxy<LoginBonusProxy>().LoginBonusList();
      return list && list->LoginBonusStory() != nullptr;
    });
    EXPECT_FALSE(toldAgain) << "the story was told a second time";
    Server().WithPlayer([](local::Player& player) {
      const auto& presents = local::WaitingPresents(player);
      EXPECT_EQ(std::ranges::count(presents, "A present for the first week of spring", &PresentBoxVO::body), 1);
      EXPECT_EQ(std::ranges::count(presents, "Login Bonus", &PresentBoxVO::body), 1);
    });
  }
}

// A story read to its end and a story unlocked with keys, killed at any frame from the last tap to the answer's
// dialog: after the restart the story's rewards were given once or not at all, and the keys taken once or not at all,
// as the server's record of the reading and of the unlock says.
GTEST_TEST_(kills, a_story_clear_and_a_key_unlock_killed_at_any_moment_pay_and_take_at_most_once, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  // Players past the tutorial, whose story scene reports no tutorial step.
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  constexpr int PROLOGUE_GOLD = 1000;
  constexpr int KEYS = 3;
  constexpr int KEY_COST = 2;
  struct Held {
    int gold = 0;
    int keys = 0;
    bool read = false;
    bool unlocked = false;
  };
  const auto readHeld = [this](const std::string& uniqueId) {
    Held held;
    const std::string playerId = Query("select player_id from devices where unique_id = ?", {uniqueId});
    Server().WithWorld([&](local::World& world) {
      local::Player& player = *world.FindPlayer(std::stoll(playerId));
      held = {player.State<local::UserState>().gold, local::ItemCount(player, "STORY_KEY"),
              local::HasReadStory(player, PROLOGUE), local::Owns(player, "StoryMaster", KEY_STORY)};
    });
    return held;
  };
  const auto setUp = [&](const std::string& device) {
    const Identity identity = Play({.device = device}, [](Player& player) {
      SettleAtHome(player);
      return IdentityAtHome();
    });
    const std::string playerId = Query("select player_id from devices where unique_id = ?", {identity.uniqueId});
    Server().WithWorld([&](local::World& world) {
      local::Player& player = *world.FindPlayer(std::stoll(playerId));
      local::AddItem(player, "STORY_KEY", KEYS);
      local::MarkStoryRead(player, EPISODE_1);
    });
    return identity;
  };
  const auto toMoment = [&](Player& player, bool isClear) {
    // From Home, by the menu's event chapters, to the chapter of the prologue and the key story.
    OpenStoryMenu(player);
    OpenEventChapter(player, "Sunset Rivals");
    if (isClear) {
      player.Tap(StoryRow(1));
      player.WaitForScene("VazararovScene");
      ReadStoryLines(player, {"A letter from the school"});
      player.WaitForText("Floodlights");
      player.Wait(2);
      return;
    }
    player.Tap(StoryRow(3));
    player.WaitFor("StoryUnLockPopUp/Release");
    player.Wait(0.6);
    player.Tap("StoryUnLockPopUp/Release");
    player.WaitFor("ReleaseStoryPopUp/Ok");
    player.Wait(0.6);
  };
  const auto live = [](Player& player, bool isClear) {
    if (isClear) {
      player.Tap("TapPanel");
      player.WaitFor("StoryRewardPopup/Close");
    } else {
      player.Tap("ReleaseStoryPopUp/Ok");
      player.WaitForText("Story Unlocked!");
    }
  };

  std::map<std::string, Held> before;
  for (const bool isClear : {true, false}) {
    KillAtRandomFramesOf(KilledMoment{.name = isClear ? "story clear" : "key unlock",
                                      .setUp =
                                          [&](const std::string& device) {
                                            const Identity identity = setUp(device);
                                            before[device] = readHeld(identity.uniqueId);
                                            return identity;
                                          },
                                      .prepare = [&toMoment, isClear](Player& player) { toMoment(player, isClear); },
                                      .live = [&live, isClear](Player& player) { live(player, isClear); },
                                      .check =
                                          [&, isClear](const std::string& device, const Identity& identity, bool) {
                                            const Identity after = Play({.device = device}, Restart);
                                            EXPECT_EQ(after.userId, identity.userId);
                                            const Held held = readHeld(after.uniqueId);
                                            const Held& heldBefore = before.at(device);
                                            if (isClear) {
                                              EXPECT_EQ(held.gold - heldBefore.gold, held.read ? PROLOGUE_GOLD : 0)
                                                  << "the rewards were given twice, or without the story being read";
                                            } else {
                                              EXPECT_EQ(held.keys, held.unlocked ? KEYS - KEY_COST : KEYS)
                                                  << "the keys were taken twice, or for nothing";
                                            }
                                          }},
                         DEFAULT_KILLS / 2, isClear ? 47 : 48);
  }
}

// A return gift's receipt killed at moments from the tap to the release: after the restart the row shows the story
// exactly when the server has given it, the server answered the receipt once at most, and a receipt that did not land
// can be made again.
GTEST_TEST_(kills, a_return_gift_receipt_killed_on_its_way_is_given_once_or_not_at_all, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr char EVENT[] = "event_return_01";
  constexpr char STORY[] = "story_50_0102_0001";
  PutEventBannerFirst(Server(), EVENT);
  const auto toList = [EVENT](Player& player) {
    OpenEventTop(player, EVENT);
    player.WaitFor("EventReturnCharacterListManager");
    player.Wait(1.5);
    if (player.Sees("RewardDialog/Window")) {
      player.Tap("RewardDialog/Window/Body/Ok");
      player.WaitUntilGone("RewardDialog/Window");
    }
  };
  const auto ownsStory = [&](const std::string& uniqueId) {
    bool owns = false;
    WithAccount(uniqueId, [&](local::Player& player) { owns = local::Owns(player, "StoryMaster", STORY); });
    return owns;
  };
  KillAtRandomFramesOf({.name = "return gift receipt",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = *SetUp(device, Moment::Purchase);
                              WithAccount(identity.uniqueId, WelcomeBack);
                              return identity;
                            },
                        .prepare = toList,
                        .live =
                            [](Player& player) {
                              player.Tap("CharacterIcon#2/Receive");
                              player.WaitFor("ReleaseDialog/Window");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const bool wasGiven = ownsStory(identity.uniqueId);
                              fmt::print("  {}\n", wasGiven ? "given" : "not given");
                              const Identity after = Play({.device = device}, Restart);
                              EXPECT_EQ(after.userId, identity.userId);

                              const bool showsStory = Play({.device = device}, [&toList](Player& player) {
                                toList(player);
                                const bool isReceived = player.Sees("CharacterIcon#2/Story");
                                EXPECT_NE(isReceived, player.Sees("CharacterIcon#2/Receive"));
                                if (!isReceived) {
                                  player.Tap("CharacterIcon#2/Receive");
                                  player.WaitFor("ReleaseDialog/Window");
                                  player.Tap("ReleaseDialog/Window/Body/TapPlace");
                                  player.Wait(1);
                                  player.Tap("ReleaseDialog/Window/Body/Buttons/Later");
                                  player.WaitUntilGone("ReleaseDialog/Window");
                                  EXPECT_TRUE(player.Sees("CharacterIcon#2/Story"));
                                }
                                return isReceived;
                              });
                              EXPECT_EQ(showsStory, wasGiven) << "the row and the server disagree";
                              EXPECT_TRUE(ownsStory(identity.uniqueId));
                              EXPECT_EQ(CountAnswers(identity.uniqueId, "PUT /api/event_exchange_rewards"), 1)
                                  << "the receipt was answered twice, or never";
                            }},
                       4, 26);
}

// A series' draw pays the event's action points: killed on its way, it is paid with its songs drawn, or not at all.
GTEST_TEST_(kills, a_series_draw_killed_on_its_way_is_paid_once_with_its_songs_or_not_at_all, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  const auto books = [&](const std::string& uniqueId) {
    std::pair<int, size_t> pointsAndSongs;
    WithAccount(uniqueId, [&](local::Player& me) {
      pointsAndSongs = {local::ActionPoints(me), local::SeriesRunOf(me, SERIES_EVENT).songs.size()};
    });
    return pointsAndSongs;
  };
  std::map<std::string, int> apBefore;
  KillAtRandomFramesOf({.name = "series draw",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = *SetUp(device, Moment::Purchase);
                              Play({.device = device}, [](Player& player) {
                                SettleAtHome(player);
                                player.OnServer([](local::LocalServer& server) { GiveSeriesDecks(server); });
                                OpenSeriesSongs(player);
                              });
                              apBefore[device] = books(identity.uniqueId).first;
                              return identity;
                            },
                        .prepare =
                            [](Player& player) {
                              SettleAtHome(player);
                              OpenSeriesSongs(player);
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("Page/Cost/Draw");
                              player.WaitFor("Frame/Skip");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const auto [apAfter, songs] = books(identity.uniqueId);
                              fmt::print("  {}\n", songs > 0 ? "drawn" : "not drawn");
                              EXPECT_EQ(apAfter, apBefore.at(device) - (songs > 0 ? SERIES_DRAW_AP : 0))
                                  << "paid without songs, or twice";
                              EXPECT_TRUE(songs == 0 || songs == 3);

                              const bool showsList = Play({.device = device}, [](Player& player) {
                                Restart(player);
                                SettleAtHome(player);
                                OpenSeriesSongs(player);
                                return Player::CanTap("Page/Footer/Start");
                              });
                              EXPECT_EQ(showsList, songs > 0) << "the song list and the server disagree";
                              EXPECT_EQ(books(identity.uniqueId).first, apAfter) << "the restart paid again";
                            }},
                       4, 27);
}

// The end of a series song: killed while it is reported, it counts once or, with the play resumed, once later.
GTEST_TEST_(kills, a_series_song_end_killed_on_its_way_counts_once, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  const auto run = [&](const std::string& uniqueId) {
    local::SeriesRun seen;
    int plays = 0;
    WithAccount(uniqueId, [&](local::Player& me) {
      seen = local::SeriesRunOf(me, SERIES_EVENT);
      if (!seen.songs.empty()) plays = local::RecordOf(me, seen.songs.front()).playCount;
    });
    return std::pair{seen, plays};
  };
  KillAtRandomFramesOf({.name = "series song end",
                        .setUp = [&](const std::string& device) { return *SetUp(device, Moment::Purchase); },
                        .prepare =
                            [](Player& player) {
                              SettleAtHome(player);
                              player.OnServer([](local::LocalServer& server) { GiveSeriesDecks(server); });
                              OpenSeriesSongs(player);
                              player.Tap("Page/Cost/Draw");
                              player.WaitFor("Frame/Skip");
                              player.Tap("Frame/Skip");
                              player.WaitFor("Page/Footer/Start");
                              player.Wait(1);
                              StartSeries(player);
                              SongPlayer(player).PlayToEnd();
                            },
                        .live = [](Player& player) { player.WaitForScene("MusicInterval"); },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const auto [killed, playsWhenKilled] = run(identity.uniqueId);
                              const bool wasCounted = killed.status == static_cast<int>(local::SeriesStatus::INTERVAL);
                              fmt::print("  {}\n", wasCounted ? "counted" : "not counted");
                              EXPECT_EQ(playsWhenKilled, wasCounted ? 1 : 0);

                              Play({.device = device}, [](Player& player) {
                                ReachHome(player);
                                player.Wait(2);
                                if (!player.Sees("SystemDialog")) return;
                                // The song was cut off before the server heard of its end: it goes on from there to its
                                // end once more.
                                player.Tap("Yes");
                                player.WaitForScene("MusicalScene");
                                player.WaitForScene("MusicInterval", 90);
                              });
                              const auto [after, plays] = run(identity.uniqueId);
                              EXPECT_EQ(after.status, static_cast<int>(local::SeriesStatus::INTERVAL));
                              EXPECT_EQ(after.playIndex, 1);
                              EXPECT_EQ(plays, 1) << "the song's end counted twice, or never";
                            }},
                       4, 28);
}

// Points given to a special event's character, killed on their way: after the restart they are spent once, with the
// character's level, or not at all; the server answered the gift once at most.
GTEST_TEST_(kills, a_gift_of_event_points_killed_on_its_way_is_spent_once_or_not_at_all, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr char EVENT[] = "event_special_01";
  constexpr int POINTS = 500;
  constexpr int GIVEN = 300;
  Server().SetTime(1804636800 + 86400);
  PutEventBannerFirst(Server(), EVENT);
  const auto toTop = [EVENT](Player& player) {
    OpenEventTop(player, EVENT);
    player.WaitFor("Gift/Count");
  };
  KillAtRandomFramesOf({.name = "gift of event points",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = *SetUp(device, Moment::Purchase);
                              WithAccount(identity.uniqueId, [&](local::Player& player) {
                                player.State<local::EventPointsState>().points[EVENT] = POINTS;
                              });
                              return identity;
                            },
                        .prepare =
                            [&](Player& player) {
                              toTop(player);
                              player.Tap("Gift");
                              player.WaitForScene("EventSpecialCharacterList");
                              player.Tap("CharacterIcon#1");
                              player.WaitForScene("EventSpecialCharacterDetail");
                              player.WaitUntil("the page", [] { return Player::CanTap("Panel/Reward"); });
                              player.Tap("Send/Number");
                              player.WaitFor("Bar/Field");
                              player.Type(std::to_string(GIVEN));
                              player.WaitUntilGone("Bar/Field");
                              player.Tap("Panel/Give");
                              player.WaitFor("ConfirmDialog/Window");
                              player.Wait(0.5);
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("ConfirmDialog/Window/Body/Buttons/Send");
                              player.PointOf("RewardDialog/Window/Body/Ok");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const int answers = CountAnswers(identity.uniqueId, "PUT /api/events/use_point");
                              EXPECT_LE(answers, 1) << "a gift was answered twice";
                              const std::string left = Play({.device = device}, [&](Player& player) {
                                toTop(player);
                                return player.TextOf("Gift/Count");
                              });
                              EXPECT_EQ(left, std::to_string(answers == 1 ? POINTS - GIVEN : POINTS))
                                  << "the points shown to give";
                            }},
                       4, 29);
}

// The burst of the co-op results tells the server that the player has seen the finish, which delivers the shared
// rewards: killed on its way, the finish is answered once, and the next start-up offers the burst again exactly when
// it was not.
GTEST_TEST_(kills, a_coop_finish_killed_on_its_way_is_answered_once_or_offered_again, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr char COOP[] = "event_coop_01";
  constexpr int64_t RESULT_START = 1803945600;
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Server().SetTime(RESULT_START + 3600);
  const auto burst = [](Player& player) {
    ReachScene(player, "StartupCoopEvent");
    player.WaitFor("BalloonParent");
    player.Wait(1);
  };
  const auto isFinished = [&](const std::string& uniqueId) {
    bool finished = false;
    WithAccount(uniqueId, [&](local::Player& me) {
      finished = std::ranges::count(me.State<local::EventCoopState>().finished, COOP) == 1;
    });
    return finished;
  };
  KillAtRandomFramesOf({.name = "coop finish",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = *SetUp(device, Moment::Purchase);
                              // Lemons of the event: the player took part.
                              WithAccount(identity.uniqueId, [&](local::Player& player) {
                                player.State<local::EventPointsState>().points[COOP] = 500;
                              });
                              return identity;
                            },
                        .prepare = burst,
                        .live =
                            [](Player& player) {
                              player.Tap("BalloonParent");
                              player.WaitFor("Info/Next");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const bool wasFinished = isFinished(identity.uniqueId);
                              fmt::print("  {}\n", wasFinished ? "finished" : "not finished");
                              const bool offeredAgain = Play({.device = device}, [&burst, wasFinished](Player& player) {
                                // A finished event lets the start-up go on to Home; an unfinished one shows the balloon
                                // again.
                                if (wasFinished) {
                                  ReachHome(player);
                                  return false;
                                }
                                burst(player);
                                player.Tap("BalloonParent");
                                player.WaitFor("Info/Next");
                                return true;
                              });
                              EXPECT_EQ(offeredAgain, !wasFinished);
                              EXPECT_TRUE(isFinished(identity.uniqueId));
                              EXPECT_EQ(CountAnswers(identity.uniqueId, "PUT /api/events/finish_coop"), 1)
                                  << "the finish was answered twice, or never";
                            }},
                       4, 30);
}

// The first co-op share of a day recovers action points: killed on its way, they are recovered once, and the next
// share asks again exactly when they were not.
GTEST_TEST_(kills, a_coop_share_recovery_killed_on_its_way_recovers_once_or_is_asked_again, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr char COOP[] = "event_coop_01";
  constexpr int AP = 40;
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  const auto share = [COOP](Player& player) {
    OpenEventTop(player, COOP);
    player.WaitFor("Share");
    player.Wait(0.5);
    player.Tap("Share");
  };
  const auto points = [&](const std::string& uniqueId) {
    int now = 0;
    WithAccount(uniqueId, [&](local::Player& me) { now = local::ActionPoints(me); });
    return now;
  };
  std::map<std::string, int> recovered;
  KillAtRandomFramesOf({.name = "coop share recovery",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = *SetUp(device, Moment::Purchase);
                              WithAccount(identity.uniqueId, [&](local::Player& me) {
                                local::PayActionPoints(me, local::ActionPoints(me));
                                local::AddActionPoints(me, AP);
                                recovered[device] =
                                    std::min(AP + local::MaxActionPoints(me), 2 * local::MaxActionPoints(me));
                              });
                              return identity;
                            },
                        .prepare =
                            [&share](Player& player) {
                              share(player);
                              player.WaitFor("ShareConfirm/Ok");
                              player.Wait(0.5);
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("ShareConfirm/Ok");
                              player.WaitFor("ShareDone/Ok");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const int afterKill = points(identity.uniqueId);
                              fmt::print("  {}\n", afterKill == recovered.at(device) ? "recovered" : "not recovered");
                              EXPECT_TRUE(afterKill == AP || afterKill == recovered.at(device)) << afterKill;

                              const bool askedAgain = Play({.device = device}, [&share](Player& player) {
                                share(player);
                                player.WaitUntil("the confirmation or the post", [] {
                                  return Player::Sees("ShareConfirm/Ok") || !RecordingDevice::Current().posts.empty();
                                });
                                if (!Player::Sees("ShareConfirm/Ok")) return false;
                                player.Wait(0.5);
                                player.Tap("ShareConfirm/Ok");
                                player.WaitFor("ShareDone/Ok");
                                return true;
                              });
                              EXPECT_EQ(askedAgain, afterKill == AP) << "the share and the server disagree";
                              EXPECT_EQ(points(identity.uniqueId), recovered.at(device)) << "recovered twice, or never";
                            }},
                       4, 31);
}

// An item pack bought with paid gems, killed at any frame from the tap of OK to the word that it is bought: the pack is
// paid for and its three kinds of balls given whole once, or nothing is.
GTEST_TEST_(kills, an_item_pack_purchase_killed_at_any_moment_is_paid_and_given_whole_at_most_once, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr int PAID_GEMS = 250;
  constexpr int PRICE = 200;
  constexpr std::array<const char*, 3> BALLS{"NODE_RED", "NODE_BLUE", "NODE_YELLOW"};
  constexpr int BALLS_OF_A_KIND = 30;
  struct Held {
    int paidGems = 0;
    std::array<int, 3> balls{};
  };
  const auto readHeld = [&](const std::string& uniqueId) {
    Held held;
    WithAccount(uniqueId, [&](local::Player& player) {
      held.paidGems = player.State<local::UserState>().paidGems;
      for (size_t i = 0; i < BALLS.size(); ++i) held.balls[i] = local::ItemCount(player, BALLS[i]);
    });
    return held;
  };
  std::map<std::string, Held> before;
  KillAtRandomFramesOf({.name = "item pack purchase",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = *SetUp(device, Moment::Purchase);
                              WithAccount(identity.uniqueId, [](local::Player& player) {
                                player.State<local::UserState>().paidGems = PAID_GEMS;
                              });
                              before[device] = readHeld(identity.uniqueId);
                              return identity;
                            },
                        .prepare =
                            [](Player& player) {
                              EnterItemShop(player, "ItemPacks", "ItemPackShop");
                              player.Tap("product_pack_training/ByPaidGems");
                              player.WaitFor("NumberSelect/Buttons/Ok");
                              player.Wait(0.6);
                              player.Tap("NumberSelect/Buttons/Ok");
                              player.WaitFor("Confirm/Buttons/Ok");
                              player.Wait(0.6);
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("Confirm/Buttons/Ok");
                              player.WaitForText("You bought Training Pack ×1.");
                              player.PointOf("SystemDialog/Ok");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const Identity after = Play({.device = device}, Restart);
                              EXPECT_EQ(after.userId, identity.userId);
                              const Held held = readHeld(identity.uniqueId);
                              const int bought = (PAID_GEMS - held.paidGems) / PRICE;
                              EXPECT_TRUE(held.paidGems == PAID_GEMS || held.paidGems == PAID_GEMS - PRICE)
                                  << held.paidGems;
                              for (size_t i = 0; i < BALLS.size(); ++i) {
                                EXPECT_EQ(held.balls[i] - before[device].balls[i], BALLS_OF_A_KIND * bought)
                                    << BALLS[i] << ": the pack was paid for " << bought << " times";
                              }
                              EXPECT_EQ(CountAnswers(identity.uniqueId, "POST /api/game_shops/purchase"), bought)
                                  << "an order was answered twice, or its answer was kept without its purchase";
                            }},
                       DEFAULT_KILLS, 1);
}

// The card lesson's level-up is a step of the tutorial that pays: the server raises the lesson's card as far as the
// growth points buy, and takes them. Killed at any frame from the lesson's Decide to the step's answer, the restarted
// lessons take the step up again, and the card rose and was paid for once, as in lessons that nothing cut short.
GTEST_TEST_(kills, a_tutorial_step_killed_at_any_moment_pays_once_when_the_lessons_go_on, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  using enum TutorialStatuses;
  constexpr int TUTORIAL_KILLS = 3;
  const std::string moment = "tutorial step";
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, static_cast<int>(TrainingPointObtaining));
  std::map<std::string, Identity> players;
  const auto booksOf = [&](const std::string& device) {
    journey::Books books;
    WithAccount(players.at(device).uniqueId, [&](local::Player& player) {
      const local::UserState& user = player.State<local::UserState>();
      books = {.gold = user.gold,
               .growthPoints = user.growthPoints,
               .lessonCardLevel = local::FindCard(player, local::TUTORIAL_CARD)->level,
               .status = user.tutorialStatus};
    });
    return books;
  };
  KillAtRandomFramesOf(
      {.name = moment,
       .setUp =
           [&](const std::string& device) {
             return players[device] = Play({.device = device}, [](Player& player) {
                      TakeLessonsUntil(player, "the card list's lesson", [] { return CurrentScene() == "CardList"; });
                      return Identity{.userId = Proxy<UserProxy>().LoginInfo()->User()->InquiryId(),
                                      .uniqueId = Root::Get().Proxy().UniqueId()};
                    });
           },
       .prepare =
           [](Player& player) {
             TakeLessonsUntil(player, "the level-up's decision", [] { return Player::CanTap("TutorialGuide/Decide"); });
           },
       .live =
           [](Player& player) {
             TakeLessonsUntil(player, "the step's answer", [] { return StatusOnDevice() >= CardLevelUp; });
           },
       .check =
           [&](const std::string& device, const Identity& identity, bool) {
             const journey::Books killed = booksOf(device);
             EXPECT_TRUE(killed.lessonCardLevel == 1 || killed.status == static_cast<int>(CardLevelUp))
                 << "the card rose without the step";
             const std::string restarted = Play({.device = device}, [](Player& player) {
               TakeLessonsUntil(player, "the training lesson",
                                [&] { return CurrentScene() == "Training" && StatusOnServer(player) >= CardLevelUp; });
               return Root::Get().Proxy().UniqueId();
             });
             EXPECT_EQ(restarted, identity.uniqueId);
             // The moment was measured in lessons that nothing cut short.
             journey::Books books = booksOf(device);
             journey::Books straight = booksOf(moment + "_measure");
             EXPECT_GE(books.status, static_cast<int>(CardLevelUp));
             books.status = straight.status = 0;
             EXPECT_EQ(ToJson(books), ToJson(straight)) << "the step was paid twice, or not at all";
           }},
      TUTORIAL_KILLS, 2);
}

// A room object's level-up finished at once for gems, from the finish-now page, killed at any frame from the tap to the
// machine's new level: after the restart the server finished it and took its gems once, or neither and the build goes
// on, and the room shows what the server has.
GTEST_TEST_(kills, a_room_level_up_finished_with_gems_killed_at_any_moment_is_paid_once_or_not_at_all, MomentJourney,
            ::testing::internal::GetTypeId<KillJourney>()) {
  constexpr int LEVEL_UP_KILLS = 4;
  constexpr int GEMS = 100;
  /// What finishing the machine's second level at once costs, and how long its build takes.
  constexpr int FINISH_GEMS = 30;
  constexpr int BUILD_SEC = 3725;
  struct Held {
    int gems = 0;
    int level = 0;
    bool isBuilding = false;
  };
  const auto readHeld = [&](const std::string& uniqueId) {
    Held held;
    WithAccount(uniqueId, [&](local::Player& player) {
      const auto& user = player.State<local::UserState>();
      const local::Possession* owned = local::FindPossession(player, local::Category::ROOM_OBJECT, BALL_MACHINE);
      held = {.gems = user.freeGems + user.paidGems,
              .level = local::ObjectLevel(player, owned->id),
              .isBuilding = local::WorkOf(player, owned->id).levelUpRoom > 0};
    });
    return held;
  };
  const auto growth = [] { return BallMachine()->ObjectGrowth(); };
  KillAtRandomFramesOf(
      {.name = "room level-up finished with gems",
       .setUp =
           [&](const std::string& device) {
             const Identity identity = *SetUp(device, Moment::Purchase);
             // The room is made at its first entry, with its figures, which the machine's seed sends away.
             Play({.device = device}, EnterRoomFromHome);
             SeedBallMachine(Server(), 0);
             WithAccount(identity.uniqueId, [](local::Player& player) {
               player.State<local::UserState>().freeGems = GEMS;
               player.State<local::UserState>().paidGems = 0;
               // A build of the second level, begun ten minutes ago.
               const local::Possession* owned =
                   local::FindPossession(player, local::Category::ROOM_OBJECT, BALL_MACHINE);
               local::ObjectWork& work = local::WorkOf(player, owned->id);
               work.levelUpRoom = 1;
               work.levelUpStartedAt = player.world.now - 600;
               work.levelUpSec = BUILD_SEC;
             });
             return identity;
           },
       .prepare =
           [&](Player& player) {
             EnterRoomFromHome(player);
             player.WaitUntil("the build goes on", [&] { return growth()->IsBuilding(); });
             TakeBallMachine(player);
             // No bar places the finish-now command: what its button does opens the page.
             Room()->CanvasManager()->ObjectControlMenu()->SetState(
                 static_cast<int>(CampObjectManager::ControlState::STATE_LEVELUP_COMPLETE));
             player.WaitFor("object_levelup_meu/Complete/Buttons/Finish");
             player.Wait(0.6);
           },
       .live =
           [&](Player& player) {
             player.Tap("object_levelup_meu/Complete/Buttons/Finish");
             // Until the machine of the new level stands in the room.
             player.WaitUntil("the machine's new level", [&] {
               return growth()->ObjectLevel() == 2 && BallMachine()->ObjectData()->roomObjectGrade == 2 &&
                      !Root::Get().IsLoadingViewShowing();
             });
           },
       .check =
           [&](const std::string& device, const Identity& identity, bool) {
             const Held killed = readHeld(identity.uniqueId);
             const int answers = CountAnswers(identity.uniqueId, "PUT /api/room_objects/finish_level_up");
             fmt::print("  {}\n", killed.level == 2 ? "finished" : "not finished");
             EXPECT_LE(answers, 1) << "the finish was answered twice";
             EXPECT_TRUE((killed.level == 2 && killed.gems == GEMS - FINISH_GEMS && !killed.isBuilding) ||
                         (killed.level == 1 && killed.gems == GEMS && killed.isBuilding))
                 << "level " << killed.level << " with " << killed.gems << " gems";
             EXPECT_EQ(killed.level == 2, answers == 1);

             const GrowthShown shown = Play({.device = device}, [&](Player& player) {
               Restart(player);
               EnterRoomFromHome(player);
               player.Wait(0.5);
               return GrowthShown{growth()->ObjectLevel(), growth()->IsBuilding()};
             });
             EXPECT_EQ(shown.level, killed.level) << "the room shows what the server has";
             EXPECT_EQ(shown.isBuilding, killed.isBuilding);
             EXPECT_EQ(readHeld(identity.uniqueId).gems, killed.gems) << "the restart paid again";
           }},
      LEVEL_UP_KILLS, 3);
}

}  // namespace
}  // namespace tunora::journey
