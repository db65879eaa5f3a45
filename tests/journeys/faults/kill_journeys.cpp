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
#include "screens/room/common/camp_object_data.h"
#include "screens/room/menus/camp_canvas_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/world/camp_object.h"
#include "screens/room/world/camp_object_control_menu.h"
#include "screens/room/world/camp_object_growth.h"
#include "screens/room/world/camp_object_manager.h"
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
/// the masters, of a play, of a purchase, of a gacha draw and of a card's level-up, and at the moments that random
/// frames rarely meet: the store's payment and its question. Every restart must reach the home screen as the same
/// player, and the server's books must show nothing paid or granted twice. The moments of each world alone lie in its
/// own folder. See kill_rig.h for a long run.
namespace tunora::journey {
namespace {

constexpr int STARTER_GEMS = 250;
constexpr int EASY_SONG_GOLD = 500;
constexpr char DRAW_TICKET[] = "TICKET_001";

enum class Moment { FirstDownload, MasterUpdate, Play, Purchase, Draw, LevelUp };
struct MomentName {
  Moment moment;
  const char* name;
};
/// Every moment, each once, in the order in which their draws of frames and their masters' changes are given out.
constexpr std::array MOMENTS{MomentName{Moment::FirstDownload, "first download"},
                             MomentName{Moment::MasterUpdate, "master update"},
                             MomentName{Moment::Play, "play"},
                             MomentName{Moment::Purchase, "purchase"},
                             MomentName{Moment::Draw, "gacha draw"},
                             MomentName{Moment::LevelUp, "level-up"}};
constexpr int MOMENT_COUNT = static_cast<int>(MOMENTS.size());

/// The moment's place among MOMENTS; a moment left out of them does not compile where it is asked for as a constant.
constexpr size_t IndexOf(Moment moment) {
  const auto found = std::ranges::find(MOMENTS, moment, &MomentName::moment);
  if (found == MOMENTS.end()) throw std::logic_error("a moment without its name");
  return static_cast<size_t>(found - MOMENTS.begin());
}
/// Each of these moments' kills in CI, and where their draws of frames begin.
constexpr int MOMENT_KILLS = 1;
constexpr uint32_t MOMENT_SALT = 40;
/// A new player's growth points, and what the lessons' card pays from level 1 to 3.
constexpr int STARTING_GROWTH_POINTS = 5000;
constexpr int TWO_LEVELS = 20 + 40;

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
    const size_t index = IndexOf(moment);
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
    KillAtRandomFramesOf(KilledMoment{.name = MOMENTS[index].name,
                                      .setUp = setUp,
                                      .prepare = [moment](Player& player) { Prepare(player, moment); },
                                      .live = [moment](Player& player) { Live(player, moment); },
                                      .check = check},
                         MOMENT_KILLS, MOMENT_SALT + static_cast<uint32_t>(index));
  }
};

#define KILL_TEST(name, moment)                      \
  KILL_JOURNEY(name, MomentJourney) {                \
    static_assert(IndexOf(moment) < MOMENTS.size()); \
    KillAtRandomFramesOf(moment);                    \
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

}  // namespace
}  // namespace tunora::journey
