#pragma once

#include "local_server/rules/user.h"
#include "tests/journeys/rig/journey.h"

/// Kills the game, as the system or a flat battery would, at random frames of a moment, and restarts it.
///
/// A moment lasts from the tap that begins it to the answer's being shown. Its kills are TUNORA_KILLS of them, or the
/// moment's own number, each at a frame drawn from the whole moment, some microseconds after that frame, by
/// TUNORA_KILL_SEED. Each lands inside the moment of the run that it kills: the runs of a moment do not all last as
/// long, and a kill that its run's moment outlasts is drawn again for another run. A long run is made by hand:
///   TUNORA_KILLS=20 TUNORA_KILL_SEED=3 build/bin/journeys --gtest_filter='kills.*'
namespace tunora::journey {

inline constexpr uint32_t DEFAULT_KILL_SEED = 1;
/// A moment's kills in CI, unless it names its own number.
inline constexpr int DEFAULT_KILLS = 6;
/// After the last frame that the kill waits for: long enough for a request or a write to be half done.
inline constexpr int MAX_KILL_MICROSECONDS = 3000;
/// What the gem shop's first product credits.
inline constexpr int STARTER_GEMS = 250;
/// The ticket that a draw of the sample's first gacha takes.
inline constexpr char DRAW_TICKET[] = "TICKET_001";

/// What the game says of itself at home.
struct Identity {
  int userId = 0;
  std::string uniqueId;
  /// The store's purchases that have not been consumed, and how many were ever made.
  int unconsumed = 0;
  int ordered = 0;
  RECORD_FIELDS(userId, uniqueId, unconsumed, ordered)
};

struct OwnedPurchase {
  std::string orderId;
  RECORD_FIELDS(orderId)
};

struct StoreLedger {
  int orderCount = 0;
  std::vector<OwnedPurchase> owned;
  RECORD_FIELDS(orderCount, owned)
};

StoreLedger ReadStoreLedger();
Identity IdentityAtHome();

/// At home after a restart. The gem shop finds a purchase that was paid for and not yet finished, and the player agrees
/// to have it completed.
Identity Restart(Player& player);

/// A play whose end was killed on its way, as the restart finds it at the start of home.
struct EndAfterTheKill {
  /// The stored rows of the play were still there: its end had not been answered.
  bool isLeft = false;
  /// The play is offered again.
  bool isOffered = false;
};
/// Restarts as far as home after a kill in a play's end, and waits there as long as the question to go on, or the way
/// on from a play whose end went before the cut, takes to come. A play whose end the server had counted is not offered
/// again, and one that it had not is not lost.
EndAfterTheKill ReachHomeAfterAKilledEnd(Player& player, bool wasCounted);

/// Where a moment's kill falls: after that many frames of it, and that many microseconds after the last.
struct KillPoint {
  int frame = 1;
  int microseconds = 0;
};

/// Kills runs of a moment that lasted `length` frames when nothing cut it short, until TUNORA_KILLS of the kills, or
/// `defaultKills`, have landed. Each kill is drawn from the whole length, by TUNORA_KILL_SEED and the moment's own
/// `salt` so that moments killed side by side do not fall on the same frames. `run` plays the `attempt`th run, killed
/// there, and returns the frames that its moment lasted, or nothing when the kill came first. A run that was over
/// before its kill draws that kill again, from the same length, for the next run, so that the kills that land fall
/// evenly over the moment of the run that each kills. A moment that keeps ending before its kills fails the journey.
/// Prints what landed.
void KillRuns(const std::string& moment, int length, int defaultKills, uint32_t salt,
              const std::function<std::optional<int>(int attempt, const KillPoint& point)>& run);

/// What a player is given for a moment that pays `price` once: enough for a second payment and some over, so that a
/// moment paid twice shows in the books rather than being refused for want of funds.
constexpr int ForTwoPayments(int price) { return 2 * price + price / 5 + 1; }
/// The player's gems on the server, free and paid.
JsonObject Gems(local::Player& player);

/// A moment played on a device of its own, from where `prepare` leaves the game to where `live` ends.
struct KilledMoment {
  std::string name;
  /// Makes the player of the device and gives it what the moment needs; returns who it is.
  std::function<Identity(const std::string& device)> setUp;
  std::function<void(Player&)> prepare;
  /// From the tap that begins the moment to the answer's being shown.
  std::function<void(Player&)> live;
  /// After each run, with who was killed and whether the kill came before the moment was over.
  std::function<void(const std::string& device, const Identity&, bool wasKilled)> check;
};

/// A moment that pays for something on the server.
struct PaidMoment {
  std::string name;
  /// Makes the player of the device and gives it what it pays with.
  std::function<Identity(const std::string& device)> setUp;
  std::function<void(Player&)> prepare;
  /// From the tap that pays to the answer's being shown.
  std::function<void(Player&)> live;
  /// What the moment pays and gives, as the server holds it.
  std::function<Json(local::Player&)> books;
  /// The call that pays, as "PUT /api/…": the server answers it once at most.
  std::string call;
  /// What the uncut moment changes in the books, by JSON pointer ("/gold": -1200); may be empty.
  std::map<std::string, int64_t> changes;
  /// More to check after each kill's restart, given whether the moment was paid and what the uncut one left; may be
  /// empty.
  std::function<void(const std::string& device, const Identity&, bool isPaid, const Json& uncut)> afterRestart;
};

/// What the server holds of a player for the moments that any start, play, gem purchase, draw with a ticket or card's
/// level-up may reach.
struct PlayerBooks {
  int starts = 0;
  int ends = 0;
  int playCount = 0;
  int gold = 0;
  int paidGems = 0;
  int draws = 0;
  int drawTickets = 0;
  /// Every copy: a card drawn again breaks its limit instead of being added.
  int cards = 0;
  int growthPoints = 0;
  int lessonsCardLevel = 0;
};

/// A moment whose every kill is checked against the whole of the player's books: each restart reaches home as the
/// same player, or as one new player when the moment makes it, and nothing was paid or granted twice.
struct BookedMoment {
  std::string name;
  /// Makes the player of the device and gives it what the moment needs; returns who it is, or nothing when the moment
  /// itself makes the player.
  std::function<std::optional<Identity>(const std::string& device)> setUp;
  std::function<void(Player&)> prepare;
  /// From the tap that begins the moment to the answer's being shown.
  std::function<void(Player&)> live;
  /// More to check after each restart, given the books before the moment and after it; may be empty.
  std::function<void(const PlayerBooks& before, const PlayerBooks& after)> more;
};

/// The fixture of the kill journeys, which each world writes beside its other journeys:
///   KILL_JOURNEY(a_wish_killed_on_its_way_is_paid_once_or_not_at_all) { KillAtRandomFramesOf(PaidMoment{…}, 4, 33); }
/// `ctest -L faults` runs them all, wherever they lie. Those on a fixture of their own, derived from it, name it:
///   KILL_JOURNEY(a_training_paid_with_balls_…, TrainingKillJourney) { … }
/// and still give gtest its id as the one fixture of the suite.
class KillJourney : public Journey {
 protected:
  std::string Query(const std::string& sql, const std::vector<std::string>& values);
  /// The server's player of the device with that unique id.
  void WithAccount(const std::string& uniqueId, const Action<local::Player&>& action);
  /// How often the server answered the call ("PUT /api/…") from that device.
  int CountAnswers(const std::string& uniqueId, const std::string& call);
  /// A player past the first start, at home.
  Identity NewPlayer(const std::string& device);
  /// A new player, given what the moment needs, if anything.
  std::function<Identity(const std::string&)> Given(Action<local::Player&> give);
  /// The players that the server knows.
  int CountPlayers();
  PlayerBooks ReadPlayerBooks(const std::string& uniqueId);
  /// A new player with those gems, and given more, if anything.
  std::function<Identity(const std::string&)> WithGems(int freeGems, int paidGems,
                                                       Action<local::Player&> more = nullptr);

  /// Kills the game at random frames of the moment, after measuring how many frames it lasts when nothing kills it.
  void KillAtRandomFramesOf(const KilledMoment& moment, int defaultKills, uint32_t salt);

  /// Kills the game at random frames of a moment that pays. Every restart reaches home as the same player, and the
  /// player's books are then as they were before the moment or as the moment uncut leaves them, with its call answered
  /// once or not at all.
  void KillAtRandomFramesOf(const PaidMoment& moment, int defaultKills, uint32_t salt);

  /// Kills the game at random frames of a moment and checks every restart against the player's books.
  void KillAtRandomFramesOf(const BookedMoment& moment, int defaultKills, uint32_t salt);
};

/// The fixture that a kill journey names, KillJourney unless it names one derived from it.
template <class Fixture = KillJourney>
  requires std::derived_from<Fixture, KillJourney>
using KillFixture = Fixture;

}  // namespace tunora::journey

#define KILL_JOURNEY(name, ...)                                         \
  GTEST_TEST_(kills, name, ::tunora::journey::KillFixture<__VA_ARGS__>, \
              ::testing::internal::GetTypeId<::tunora::journey::KillJourney>())
