/*
 * Tests whether now lies in the half-open span of COMEBACK_LASTS that starts at cameBackAt.
 */
#include "local_server/rules/logins.h"

namespace tunora::local {

bool IsComingBack(Player& player, int64_t now) {
  const int64_t cameBackAt = player.State<LoginBonusState>().cameBackAt;
  return cameBackAt > 0 && cameBackAt <= now && now - cameBackAt < COMEBACK_LASTS;
}

}  // namespace tunora::local
