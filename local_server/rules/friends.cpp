/*
 * Derives how two players stand to each other from one list of links in the world's state, and
 * builds the row that shows one player to another. FindLink is the base: RelationTo turns the link
 * it finds into a relation as the first player sees it, and both RelatedPlayers and DescribePlayer
 * take their relation from there.
 */
#include "local_server/rules/friends.h"

#include "local_server/core/events.h"
#include "local_server/rules/profile.h"
#include "local_server/rules/user.h"
#include "server/vo/profile_vo.h"

namespace tunora::local {

FriendLink* FindLink(Player& player, const Player& other) {
  for (FriendLink& link : player.world.State<FriendLinksState>().links) {
    // Ordering both pairs makes the direction irrelevant: a link from 7 to 3 matches players 3 and
    // 7 either way round.
    if (std::minmax(link.from, link.to) == std::minmax(player.id, other.id)) return &link;
  }
  return nullptr;
}

Relation RelationTo(Player& player, const Player& other) {
  const FriendLink* link = FindLink(player, other);
  if (!link) return STRANGER;
  if (link->acceptedAt != 0) return FRIEND;
  // Only a link not yet accepted gets here, so its direction decides: the same link is
  // REQUEST_SENT for one side and REQUEST_RECEIVED for the other.
  return link->from == player.id ? REQUEST_SENT : REQUEST_RECEIVED;
}

std::vector<Player*> RelatedPlayers(Player& player, Relation relation) {
  std::vector<Player*> players;
  for (const FriendLink& link : player.world.State<FriendLinksState>().links) {
    if (link.from != player.id && link.to != player.id) continue;
    Player* other = player.world.FindPlayer(link.from == player.id ? link.to : link.from);
    // A link whose other player is not found is skipped. Asking for STRANGER gives an empty list,
    // as everyone reached here has a link.
    if (other && RelationTo(player, *other) == relation) players.push_back(other);
  }
  return players;
}

FriendVO DescribePlayer(Player& player, Player& other) {
  const ShowProfileVO profile = PublicProfile(other);
  const FriendLink* link = FindLink(player, other);
  const Relation relation = RelationTo(player, other);
  FriendVO row{.display_code = DisplayCode(other),
               .name = profile.user->name,
               .comment = profile.user->comment,
               .rank = profile.user->rank,
               .last_actived_at = profile.user->last_actived_at,
               .main_card_master_code = profile.main_card_master_code,
               .decoration_master_codes = profile.decoration_master_codes,
               .is_awake = profile.is_awake > 0,
               .limit_break = profile.limit_break,
               .replied_at = link ? link->acceptedAt : 0,
               .send_at = link ? link->sentAt : 0,
               .status = relation,
               .is_friend = relation == FRIEND,
               .room_disclosure_range = profile.user->room_disclosure_range,
               .costume_master_code = profile.costume_master_code};
  Raise(other, row);
  return row;
}

}  // namespace tunora::local
