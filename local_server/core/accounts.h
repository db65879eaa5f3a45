#pragma once

#include "local_server/core/exchange.h"
#include "local_server/core/world.h"

/// Which device plays as which player, and how a device proves who it is. Failed proofs are refused with 401.
namespace tunora::local::Accounts {

/// How far the clock of a signature, the device's, may be from the server's; its nonce is remembered for as long.
inline constexpr int64_t SIGNATURE_WINDOW_SECONDS = 15 * 60;

/// What makes one signed request unlike every other.
struct Signature {
  std::string token;
  std::string nonce;
  int64_t signedAt;
};

struct Caller {
  int64_t deviceId;
  std::string uniqueId;
  int64_t playerId;
  Signature signature;
};

/// The most bytes of each text of a device's registration: the client's ids are 36 letters, and the details of its
/// device shorter still.
inline constexpr size_t MOST_REGISTRATION_TEXT_BYTES = 128;

/// Refuses a registration with a text past MOST_REGISTRATION_TEXT_BYTES, before anything of it is kept.
void CheckRegistration(const JsonObject& registration);
/// The identifier of the device, which gets a new player when it is seen for the first time.
std::string Register(World& world, const std::string& uniqueId);
/// Trades the identifier in the Basic header for an access token and its secret, which end after the lifetime that
/// the answer gives. `clock` is the server's own, in Unix seconds, which the time set for the game does not move.
JsonObject Login(World& world, const Request& request, int64_t clock);
/// Checks the MAC header: a token that has not ended, a signature by its secret, a `ts` within the window around
/// `clock`, and a nonce that the token has not used within it.
Caller Authenticate(World& world, const Request& request, int port, int64_t clock);
/// From now on the nonce of the signature is refused, whatever became of its request.
void RememberSignature(Database& database, const Signature& signature);

/// From now on this device, and no other, plays as the player.
void MovePlayer(Player& player, const std::string& uniqueId);

}  // namespace tunora::local::Accounts
