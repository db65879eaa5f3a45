#pragma once

#include "local_server/core/world.h"
#include "server/vo/profile_vo.h"

namespace tunora::local {

/// What the player has chosen to show to others.
struct ProfileState {
  /// Its id is 0 until the player chooses.
  ProfileCardInfoVO card;
  std::vector<int64_t> decorationIds;
  RECORD_FIELDS(card, decorationIds)
};

/// The main deck's leader stands in until the player chooses.
ProfileCardInfoVO ProfileCard(Player& player);
std::vector<Shared<DecorationVO>> OwnedDecorations(Player& player);
/// Everyone wears a title: the first that they got, unless they have chosen others.
std::vector<Shared<DecorationVO>> WornDecorations(Player& player);
/// Without the friend status. The user part is raised as an event, for the room's disclosure.
ShowProfileVO PublicProfile(Player& player);

}  // namespace tunora::local
