/*
 * Plays a moment of the game over and over, kills it at random points, restarts it and compares
 * what the server and the device then hold with what they held before. The paid and the booked
 * overloads of KillAtRandomFramesOf wrap their moment in a KilledMoment and hand it to the first
 * overload, which measures one uncut run and lets KillRuns draw the kills. Their setUp notes the
 * books in a map by device name and their check reads them back, so setUp must run before the
 * check of the same device.
 */
#include "tests/journeys/faults/kill_rig.h"

#include <filesystem>
#include <random>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "local_server/core/database.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/songs.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/root/root.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// How often a kill is drawn again after runs whose moment was over first before the journey fails: with half the
/// draws past their run's end, as some moments have, a kill draws this many times once in four billion.
constexpr int MAX_DRAWS_OF_A_KILL = 32;
/// A new player's growth points, and what the lessons' card pays from level 1 to 3.
constexpr int STARTING_GROWTH_POINTS = 5000;
constexpr int TWO_LEVELS = 20 + 40;

}  // namespace

StoreLedger ReadStoreLedger() {
  return FromJsonText<StoreLedger>(Device::Current().Settings().GetString("store_ledger", "{}"));
}

Identity IdentityAtHome() {
  const StoreLedger ledger = ReadStoreLedger();
  return {.userId = Proxy<UserProxy>().LoginInfo()->User()->InquiryId(),
          .uniqueId = Root::Get().Proxy().UniqueId(),
          .unconsumed = static_cast<int>(ledger.owned.size()),
          .ordered = ledger.orderCount};
}

JsonObject Gems(local::Player& player) {
  const local::UserState& user = player.State<local::UserState>();
  return {{"free", user.freeGems}, {"paid", user.paidGems}};
}

EndAfterTheKill ReachHomeAfterAKilledEnd(Player& player, bool wasCounted) {
  ReachSceneStart(player, "Home");
  // Read before the wait, so that it tells what the restart found and not what the game did with
  // it in the two seconds after.
  const bool isLeft = Proxy<MusicalProxy>().HasResumeData();
  player.Wait(2);
  const bool isOffered = player.Sees("SystemDialog");
  EXPECT_FALSE(isOffered && wasCounted) << "a song whose end the server counted is offered again";
  EXPECT_TRUE(isLeft || wasCounted) << "a song cut off before its end was counted is lost";
  // The stored rows are what an offer is made from, so a dialog without them fails, whether or not
  // the end was counted.
  EXPECT_TRUE(isLeft || !isOffered);
  return {.isLeft = isLeft, .isOffered = isOffered};
}

Identity Restart(Player& player) {
  ReachHome(player);
  if (ReadStoreLedger().owned.empty()) return IdentityAtHome();
  SettleAtHome(player);
  player.Tap("BuyButton");
  player.WaitForText("Unfinished purchase");
  player.Tap("SystemDialog/Ok");
  player.WaitForText("You got 250 gems");
  player.Tap("Success/Ok");
  // Consuming may still be under way once the dialog is closed, so the ledger is polled; the
  // identity returned then has unconsumed at 0.
  player.WaitUntil("the paid purchase to be consumed", [] { return ReadStoreLedger().owned.empty(); });
  return IdentityAtHome();
}

void KillRuns(const std::string& moment, int length, int defaultKills, uint32_t salt,
              const std::function<std::optional<int>(int attempt, const KillPoint& point)>& run) {
  const int asked = FromEnvironment("TUNORA_KILLS", defaultKills);
  const auto seed = static_cast<uint32_t>(FromEnvironment("TUNORA_KILL_SEED", DEFAULT_KILL_SEED));
  // Multiplying keeps the seeds apart: salt 33 gives 7952 with seed 1 and 15871 with seed 2, so
  // neighbouring seeds do not share a sequence with neighbouring salts.
  std::mt19937 random(seed * 7919 + salt);
  int attempt = 0;
  int landed = 0;
  int redrawn = 0;
  for (int kill = 0; kill < asked; ++kill) {
    // The loop has no condition of its own: it ends when a kill lands, when the draws run out, or
    // on a fatal failure. A miss raises redrawn and leaves the kill's number as it is.
    for (int draw = 1;; ++draw, ++redrawn) {
      ASSERT_LE(draw, MAX_DRAWS_OF_A_KILL)
          << "kill " << kill << " was drawn " << MAX_DRAWS_OF_A_KILL << " times, and each time the " << moment
          << " was over first: its runs last far less than the " << length << " frames of the one measured";
      // Braces evaluate their parts from left to right, so the frame is always drawn before the
      // microseconds and a seed repeats its points. The max keeps the range valid for a moment
      // measured at 0 frames.
      const KillPoint point{std::uniform_int_distribution(1, std::max(length, 1))(random),
                            std::uniform_int_distribution(0, MAX_KILL_MICROSECONDS)(random)};
      const std::string where = fmt::format("kill {} at frame {} of {} of the {}, {} us on", kill, point.frame, length,
                                            moment, point.microseconds);
      SCOPED_TRACE(where);
      const std::optional<int> lasted = run(attempt++, point);
      // A fatal assertion inside run leaves only the function it stands in, so the loop has to
      // look for it here; failed expectations let the remaining kills go on.
      if (testing::Test::HasFatalFailure()) return;
      if (!lasted) {
        fmt::print("{}\n", where);
        ++landed;
        break;
      }
      fmt::print("{}: the moment was over at frame {}, so it is drawn again\n", where, *lasted);
    }
  }
  // Reached only when every kill has landed. Runs are then the landed and the redrawn together: 6
  // asked with 3 drawn again make 9 runs.
  fmt::print(
      "Kills in the {}, seed {}: {} asked, {} landed, in {} runs; {} were drawn again past their run's moment.\n",
      moment, seed, asked, landed, attempt, redrawn);
}

std::string KillJourney::Query(const std::string& sql, const std::vector<std::string>& values) {
  std::string answer;
  Server().WithWorld([&](local::World& world) {
    // Only the first column of the first row is kept, and no row gives an empty string.
    if (const auto row = world.Storage().First(sql, values)) answer = row->front();
  });
  return answer;
}

void KillJourney::WithAccount(const std::string& uniqueId, const Action<local::Player&>& action) {
  // The server must already know the device: for an unknown one the answer is empty and std::stoll
  // throws. The query enters the world by itself, so it comes before the call below and not inside
  // it.
  const std::string playerId = Query("select player_id from devices where unique_id = ?", {uniqueId});
  Server().WithWorld([&](local::World& world) { action(*world.FindPlayer(std::stoll(playerId))); });
}

int KillJourney::CountAnswers(const std::string& uniqueId, const std::string& call) {
  const std::string deviceId = Query("select id from devices where unique_id = ?", {uniqueId});
  // The space before the wildcard ends the path, so "PUT /api/musics" does not count "PUT
  // /api/musics/nogame"; ReadPlayerBooks adds the two for that reason.
  return std::stoi(Query("select count(*) from answers where device_id = ? and call like ?", {deviceId, call + " %"}));
}

Identity KillJourney::NewPlayer(const std::string& device) {
  return Play({.device = device}, [](Player& player) {
    ReachHome(player);
    return IdentityAtHome();
  });
}

int KillJourney::CountPlayers() {
  int count = 0;
  Server().WithWorld([&](local::World& world) { count = static_cast<int>(world.Players().size()); });
  return count;
}

PlayerBooks KillJourney::ReadPlayerBooks(const std::string& uniqueId) {
  PlayerBooks books;
  books.starts = CountAnswers(uniqueId, "POST /api/musics");
  books.ends = CountAnswers(uniqueId, "PUT /api/musics") + CountAnswers(uniqueId, "PUT /api/musics/nogame");
  books.draws = CountAnswers(uniqueId, "POST /api/gachas/draw");
  WithAccount(uniqueId, [&](local::Player& player) {
    const local::UserState& user = player.State<local::UserState>();
    // The play count is that of EASY_SONG alone, while starts and ends count the calls for any
    // song, so the booked check that compares them suits moments that play this song.
    books.playCount = local::RecordOf(player, EASY_SONG).playCount;
    books.gold = user.gold;
    books.paidGems = user.paidGems;
    books.drawTickets = local::ItemCount(player, DRAW_TICKET);
    // A card with a limit_break of 2 counts as 3, so a second copy shows here even though the list
    // of cards grows no longer.
    for (const auto& card : player.State<local::CardsState>().cards) books.cards += 1 + card->limit_break;
    books.growthPoints = user.growthPoints;
    books.lessonsCardLevel = local::FindCard(player, local::TUTORIAL_CARD)->level;
  });
  return books;
}

std::function<Identity(const std::string&)> KillJourney::Given(Action<local::Player&> give) {
  // The account exists on the server only once the first run has reached home, so the gift comes
  // after it. The returned function keeps this fixture's pointer and must not outlive it.
  return [this, give](const std::string& device) {
    const Identity identity = NewPlayer(device);
    if (give) WithAccount(identity.uniqueId, give);
    return identity;
  };
}

std::function<Identity(const std::string&)> KillJourney::WithGems(int freeGems, int paidGems,
                                                                  Action<local::Player&> more) {
  return Given([freeGems, paidGems, more](local::Player& player) {
    SetGems(player, freeGems, paidGems);
    if (more) more(player);
  });
}

void KillJourney::KillAtRandomFramesOf(const KilledMoment& moment, int defaultKills, uint32_t salt) {
  const std::string measured = moment.name + "_measure";
  moment.setUp(measured);
  // Only the frames of live are counted, as prepare is no part of the moment. This run is not
  // checked here, but its device stays for the paid check to restart.
  const int length = Play({.device = measured}, [&](Player& player) {
    moment.prepare(player);
    const int64_t start = Time::FrameCount();
    moment.live(player);
    return static_cast<int>(Time::FrameCount() - start);
  });

  KillRuns(moment.name, length, defaultKills, salt, [&](int attempt, const KillPoint& point) {
    // Each attempt gets a device and a player of its own, since the run before has already spent
    // or changed what its player was given.
    const std::string device = fmt::format("{}{}", moment.name, attempt);
    const Identity before = moment.setUp(device);
    // The frames that the moment lasted, or a negative number when the kill came first.
    const int lasted = Play({.device = device}, [&](Player& player) {
      moment.prepare(player);
      // Armed after prepare, so that the frames count from the moment's start. A killed run yields
      // the -1 given here, which no frame count can be.
      player.KillAfter(point.frame, point.microseconds, -1);
      const int64_t start = Time::FrameCount();
      moment.live(player);
      return static_cast<int>(Time::FrameCount() - start);
    });
    // The check restarts the game on this device, so it has to come before the folder is removed.
    // It also runs when the moment was over before the kill.
    moment.check(device, before, lasted < 0);
    // Each device's files take some 40 MB of the journey's folder, which is kept in memory: a long run would use it up.
    std::filesystem::remove_all(DeviceFolder(device));
    return lasted < 0 ? std::nullopt : std::optional(lasted);
  });
}

void KillJourney::KillAtRandomFramesOf(const PaidMoment& moment, int defaultKills, uint32_t salt) {
  const auto booksOf = [&](const Identity& identity) {
    Json books;
    WithAccount(identity.uniqueId, [&](local::Player& player) { books = moment.books(player); });
    return books;
  };
  std::map<std::string, std::pair<Identity, Json>> before;
  std::optional<Json> uncut;
  const auto check = [&](const std::string& device, const Identity& identity, bool) {
    // The uncut books are worked out once, at the first check, when the measured run is over; the
    // device name must match the one that the first overload builds.
    if (!uncut) {
      const std::string uncutDevice = moment.name + "_measure";
      const auto& [measured, unpaid] = before.at(uncutDevice);
      // Restarted as the killed ones are, so that what a restart does is on both books.
      Play({.device = uncutDevice}, Restart);
      uncut = booksOf(measured);
      ASSERT_NE(*uncut, unpaid) << "the moment paid nothing when nothing cut it short";
      ASSERT_EQ(CountAnswers(measured.uniqueId, moment.call), 1);
      for (const auto& [pointer, change] : moment.changes) {
        // Each change is the uncut value less the one before: gold going from 5000 to 3800 matches
        // a change of -1200.
        ASSERT_EQ(uncut->at_pointer(pointer).to_number<int64_t>() - unpaid.at_pointer(pointer).to_number<int64_t>(),
                  change)
            << pointer << " of " << ToJsonText(*uncut) << " after " << ToJsonText(unpaid);
      }
    }
    const Identity after = Play({.device = device}, Restart);
    EXPECT_EQ(after.userId, identity.userId) << "the restart is another player";
    EXPECT_EQ(after.uniqueId, identity.uniqueId);
    const Json books = booksOf(identity);
    const Json& unpaid = before.at(device).second;
    // The whole books are compared with those of another device's player, so setUp has to give
    // every player the same, and the books must hold nothing that differs between players, such as
    // an id.
    const bool isPaid = books == *uncut;
    EXPECT_TRUE(isPaid || books == unpaid) << "paid twice, or in part: " << ToJsonText(books) << " where the moment "
                                           << "leaves " << ToJsonText(*uncut) << " and found " << ToJsonText(unpaid);
    EXPECT_EQ(CountAnswers(identity.uniqueId, moment.call), isPaid ? 1 : 0)
        << "answered twice, or its answer was kept without its payment";
    if (moment.afterRestart) moment.afterRestart(device, identity, isPaid, *uncut);
  };
  KillAtRandomFramesOf(KilledMoment{.name = moment.name,
                                    .setUp =
                                        [&](const std::string& device) {
                                          const Identity identity = moment.setUp(device);
                                          // Read after setUp, so that the gifts count as held
                                          // before the moment.
                                          before[device] = {identity, booksOf(identity)};
                                          return identity;
                                        },
                                    .prepare = moment.prepare,
                                    .live = moment.live,
                                    .check = check},
                       defaultKills, salt);
}

void KillJourney::KillAtRandomFramesOf(const BookedMoment& moment, int defaultKills, uint32_t salt) {
  struct Before {
    std::optional<Identity> identity;
    int players = 0;
    PlayerBooks books;
  };
  std::map<std::string, Before> before;
  const auto setUp = [&](const std::string& device) {
    const std::optional<Identity> identity = moment.setUp(device);
    // Counted after setUp, so a player made there is already included. With 3 players here, the
    // check expects 3 again, or 4 when the moment itself makes the player.
    before[device] = {.identity = identity,
                      .players = CountPlayers(),
                      .books = identity ? ReadPlayerBooks(identity->uniqueId) : PlayerBooks{}};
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

    const PlayerBooks books = ReadPlayerBooks(after.uniqueId);
    // These counts cover the device's whole history, so the limits of one hold only if setUp
    // itself starts no play and buys nothing.
    EXPECT_LE(books.starts, 1) << "a play was paid for twice";
    EXPECT_LE(books.ends, books.starts);
    EXPECT_EQ(books.playCount, books.ends) << "a play was rewarded twice";
    EXPECT_EQ(after.unconsumed, 0) << "a paid purchase was never credited";
    EXPECT_LE(after.ordered, 1);
    // One order must leave 250 paid gems and none must leave 0, so a booked moment can neither be
    // given paid gems beforehand nor spend them.
    EXPECT_EQ(books.paidGems, STARTER_GEMS * after.ordered) << "a purchase was credited twice, or not at all";
    // The level-up is bought whole, once, or not at all.
    EXPECT_TRUE(books.lessonsCardLevel == 1 || books.lessonsCardLevel == 3) << books.lessonsCardLevel;
    // At level 3 the points must be 5000 - 60 = 4940, and at level 1 still 5000.
    EXPECT_EQ(books.growthPoints, STARTING_GROWTH_POINTS - (books.lessonsCardLevel == 3 ? TWO_LEVELS : 0))
        << "a level-up was paid twice, or not given";
    if (moment.more) moment.more(was.books, books);
  };
  KillAtRandomFramesOf(
      KilledMoment{.name = moment.name, .setUp = setUp, .prepare = moment.prepare, .live = moment.live, .check = check},
      defaultKills, salt);
}

}  // namespace tunora::journey
