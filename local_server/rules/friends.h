#pragma once

#include "local_server/core/world.h"
#include "server/vo/profile_vo.h"

namespace tunora::local {

/// How another player stands to this one. The numbers are the client's.
enum Relation { STRANGER, REQUEST_SENT, REQUEST_RECEIVED, FRIEND };

/// A request, which is a friendship once it has been accepted.
struct FriendLink {
  int64_t from = 0;
  int64_t to = 0;
  int64_t sentAt = 0;
  int64_t acceptedAt = 0;
  RECORD_FIELDS(from, to, sentAt, acceptedAt)
};

/// The world's: two players have at most one link.
struct FriendLinksState {
  std::vector<FriendLink> links;
  RECORD_FIELDS(links)
};

FriendLink* FindLink(Player& player, const Player& other);
Relation RelationTo(Player& player, const Player& other);
/// Those who are not strangers, the oldest link first.
std::vector<Player*> RelatedPlayers(Player& player, Relation relation);
/// The other as the player's lists show them. It is raised as an event on the other, for their room.
FriendVO DescribePlayer(Player& player, Player& other);

}  // namespace tunora::local
