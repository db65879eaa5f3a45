/*
 * Handles the friend list, from finding a player through request and answer to ending a
 * friendship. Requests and friendships are the same record, one link between two players: sending
 * a request adds it, Befriend stamps its acceptedAt, and Unlink erases it. The handlers that
 * change a link first go through FindRelated, so a call that comes too late or names the wrong
 * player finds nobody and changes nothing. Refusals travel in the answer's error field, where an
 * empty text means success; Reject alone reports nothing.
 */
#include "local_server/rules/friends.h"

#include "local_server/core/routes.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/tuning.h"
#include "local_server/rules/user.h"
#include "server/vo/profile_vo.h"
#include "server/vo/system_master_vo.h"
#include "server/vo/tracking_vo.h"

namespace tunora::local {
namespace {

constexpr size_t SEARCH_RESULTS = 20;

// Only requests waiting for this player's answer light the mark, not those they have sent. The
// underscore is there because friend is a C++ keyword.
const On<NewMarkListVO> MARK_REQUESTS([](Player& player, NewMarkListVO& marks) {
  marks.new_mark_list->friend_ = !RelatedPlayers(player, REQUEST_RECEIVED).empty();
});

FriendsVO Describe(Player& player, const std::vector<Player*>& others) {
  FriendsVO answer{Array<Shared<FriendVO>>::Empty()};
  for (Player* other : others) answer.list.push_back(MakeShared<FriendVO>(DescribePlayer(player, *other)));
  return answer;
}

// The relation is a template argument so that each instance takes just the call, as the route
// table expects.
template <Relation relation>
FriendsVO List(Call& call) {
  return Describe(call.Me(), RelatedPlayers(call.Me(), relation));
}

/// By code, or else by a part of the name. With neither it suggests strangers.
FriendsVO Search(Call& call) {
  // Must run before Players() is read, or rivals added here would be missing from the results.
  AddRivals(call.world);
  const auto code = call.ValueOr<std::string>("display_code", "");
  const auto name = call.ValueOr<std::string>("name", "");
  std::vector<Player*> found = call.world.Players();
  // Keeps whoever the predicate does not reject. A code must match whole and makes the name
  // irrelevant; a name matches by case-sensitive substring. Both can also find existing friends.
  std::erase_if(found, [&](Player* other) {
    if (other->id == call.Me().id) return true;
    if (!code.empty()) return DisplayCode(*other) != code;
    if (!name.empty()) return other->State<UserState>().name.find(name) == std::string::npos;
    return RelationTo(call.Me(), *other) != STRANGER;
  });
  // The min matters: a bare resize would pad a shorter list with null pointers, which Describe
  // would dereference.
  found.resize(std::min(found.size(), SEARCH_RESULTS));
  return Describe(call.Me(), found);
}

// The friend limit grows out of the player's own rank, so two players can differ; requests share
// one fixed limit in both directions. At a limit of 30, 29 entries leave room and 30 are full.
bool IsListFull(Player& player, Relation relation) {
  const std::string rank = std::to_string(player.State<UserState>().rank);
  const int limit = relation == FRIEND ? player.world.masters.Get<UserRankMasterVO>(rank).friend_count_max
                                       : Tuning::FRIEND_REQUEST_LIMIT;
  return std::ssize(RelatedPlayers(player, relation)) >= limit;
}

/// Empty when both have room for one more friend.
std::string WhyNotFriends(Player& player, Player& other) {
  if (IsListFull(player, FRIEND)) return "Your friend list is full.";
  return IsListFull(other, FRIEND) ? "That player's friend list is full." : "";
}

// A link between the two must already exist, since FindLink's result is used unchecked. Either may
// have sent the request, and both are credited with the deed.
void Befriend(Player& player, Player& other) {
  FindLink(player, other)->acceptedAt = player.world.now;
  for (Player* each : {&player, &other}) Raise(*each, Deed{Deed::MAKE_FRIEND});
}

/// None unless that player stands so to the caller.
Player* FindRelated(Call& call, const std::string& displayCode, Relation relation) {
  Player* other = FindByDisplayCode(call.world, displayCode);
  return other && other->id != call.Me().id && RelationTo(call.Me(), *other) == relation ? other : nullptr;
}

// Erases the link only while the relation still holds, so withdrawing a request cannot end a
// friendship that was accepted meanwhile.
bool Unlink(Call& call, const std::string& displayCode, Relation relation) {
  const Player* other = FindRelated(call, displayCode, relation);
  if (!other) return false;
  auto& links = call.world.State<FriendLinksState>().links;
  // FindLink points into this same vector; subtracting data() turns that pointer into the index
  // that erase needs.
  links.erase(links.begin() + (FindLink(call.Me(), *other) - links.data()));
  return true;
}

FriendVO SendRequest(Call& call) {
  Player& player = call.Me();
  // Asking for a stranger also refuses friends and requests pending in either direction, so a pair
  // never gets a second link here.
  Player* other = FindRelated(call, call.Text("display_code"), STRANGER);
  if (!other) return {.error = "You cannot send that player a request."};
  if (const std::string reason = WhyNotFriends(player, *other); !reason.empty()) return {.error = reason};
  if (IsListFull(player, REQUEST_SENT)) return {.error = "Too many of your requests are waiting."};
  if (IsListFull(*other, REQUEST_RECEIVED)) return {.error = "That player has too many requests waiting."};

  // Without acceptedAt the link is a mere request. It has to be stored before Befriend looks it up
  // for a rival.
  call.world.State<FriendLinksState>().links.push_back({.from = player.id, .to = other->id, .sentAt = call.now});
  // Nobody is there to answer for a rival.
  if (IsRival(*other)) Befriend(player, *other);
  return DescribePlayer(player, *other);
}

FriendVO Accept(Call& call) {
  Player* other = FindRelated(call, call.Text("display_code"), REQUEST_RECEIVED);
  if (!other) return {.error = "That request has been withdrawn."};
  // Checked again although SendRequest did so, because either list may have filled while the
  // request waited.
  if (const std::string reason = WhyNotFriends(call.Me(), *other); !reason.empty()) return {.error = reason};
  Befriend(call.Me(), *other);
  return DescribePlayer(call.Me(), *other);
}

FriendVO WithdrawRequest(Call& call) {
  return {.error = Unlink(call, call.Text("display_code"), REQUEST_SENT) ? "" : "That request has been answered."};
}

/// A request that was withdrawn meanwhile is as good as rejected.
void Reject(Call& call) {
  // The relation is looked up afresh for each code, so a repeated code finds nothing the second
  // time and does no harm.
  for (const auto& code : call.Value<std::vector<std::string>>("display_code")) Unlink(call, code, REQUEST_RECEIVED);
}

FriendVO Unfriend(Call& call) {
  // Both players share the one link, so either can end the friendship, and it ends for both.
  return {.error = Unlink(call, call.Text("display_code"), FRIEND) ? "" : "That player is no longer your friend."};
}

const Routes ROUTES{
    Get("/api/friends", List<FRIEND>),
    Get("/api/friends/to_requests", List<REQUEST_SENT>),
    Get("/api/friends/from_requests", List<REQUEST_RECEIVED>),
    Get("/api/friends/search", Search),
    Put("/api/friends/send_request", SendRequest),
    Put("/api/friends/delete_request", WithdrawRequest),
    Put("/api/friends/accept", Accept),
    Put("/api/friends/reject", Reject),
    Put("/api/friends/unfriend", Unfriend),
};

}  // namespace
}  // namespace tunora::local
