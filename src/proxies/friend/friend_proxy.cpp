/*
 * Sends the friend calls and turns their records into lists or outcomes. The four lists share
 * RequestList, and the actions that need no record back share RequestChange; sending a request has
 * its own handler because it also returns the player. Nothing is cached here, so a screen has to
 * ask again to see the effect of an action.
 */
#include "proxies/friend/friend_proxy.h"

#include "server/vo/profile_vo.h"

namespace tunora {
namespace {

// Takes one code or a vector of codes under the same key, which is how RequestFriendReject names
// several players in one call.
ApiRequest About(const auto& displayCode) { return ApiRequest::CreatePut().AddPayload("display_code", displayCode); }

}  // namespace

Answer<FriendProxy::Players> FriendProxy::RequestFriend() { return RequestList("/api/friends", CreateGetRequest()); }

Answer<FriendProxy::Players> FriendProxy::RequestToFriend() {
  return RequestList("/api/friends/to_requests", CreateGetRequest());
}

Answer<FriendProxy::Players> FriendProxy::RequestFromFriend() {
  return RequestList("/api/friends/from_requests", CreateGetRequest());
}

Answer<FriendProxy::Players> FriendProxy::RequestFriendSearch(const std::string& displayCode, const std::string& name) {
  return RequestList("/api/friends/search",
                     CreateGetRequest().AddPayload("display_code", displayCode).AddPayload("name", name));
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendSend(const std::string& displayCode) {
  Answer<Change> answer;
  RequestJson<FriendVO>("/api/friends/send_request", About(displayCode),
                        [this, give = answer.Setter()](Shared<FriendVO> vo) {
                          // A refusal ends here with the reason alone, so `player` stays null;
                          // callers have to look at `error` first.
                          if (!vo->error.empty()) return give(Change{.error = vo->error});
                          give(Change{.player = MakeShared<FriendDTO>(vo, MasterFinder())});
                        });
  return answer;
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendDelete(const std::string& displayCode) {
  return RequestChange("/api/friends/delete_request", About(displayCode));
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendAccept(const std::string& displayCode) {
  return RequestChange("/api/friends/accept", About(displayCode));
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendReject(const std::vector<std::string>& displayCodes) {
  return RequestChange("/api/friends/reject", About(displayCodes));
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendRelease(const std::string& displayCode) {
  return RequestChange("/api/friends/unfriend", About(displayCode));
}

Answer<FriendProxy::Players> FriendProxy::RequestList(const std::string& url, const ApiRequest& request) {
  Answer<Players> answer;
  RequestJson<FriendsVO>(url, request, [this, give = answer.Setter()](Shared<FriendsVO> vo) {
    Players players;
    // Keeps the server's order, and an empty list is still delivered as an answer.
    for (const auto& player : vo->list) players.push_back(MakeShared<FriendDTO>(player, MasterFinder()));
    give(std::move(players));
  });
  return answer;
}

Answer<FriendProxy::Change> FriendProxy::RequestChange(const std::string& url, const ApiRequest& request) {
  Answer<Change> answer;
  RequestJson<FriendVO>(url, request, [give = answer.Setter()](Shared<FriendVO> vo) {
    // A null record reads as no refusal and gives an empty error. `player` is left null even on
    // success, unlike in RequestFriendSend.
    give(Change{.error = vo ? vo->error : std::string()});
  });
  return answer;
}

}  // namespace tunora
