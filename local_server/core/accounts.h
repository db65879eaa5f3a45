#pragma once

#include "local_server/core/exchange.h"
#include "local_server/core/world.h"

/// Which device plays as which player, and how a device proves who it is. Failed proofs are refused with 401.
namespace tunora::local::Accounts {

struct Caller {
  int64_t deviceId;
  std::string uniqueId;
  int64_t playerId;
};

/// The identifier of the device, which gets a new player when it is seen for the first time.
std::string Register(World& world, const std::string& uniqueId);
/// Trades the identifier in the Basic header for an access token and its secret.
JsonObject Login(World& world, const Request& request);
/// Checks the MAC header.
Caller Authenticate(World& world, const Request& request, int port);

/// From now on this device, and no other, plays as the player.
void MovePlayer(Player& player, const std::string& uniqueId);

}  // namespace tunora::local::Accounts
