#include "proxies/friend/friend_proxy.h"

#include "foundation/utils/utils.h"
#include "server/vo/profile_vo.h"

namespace tunora {
namespace {

ApiRequest About(const auto& displayCode) { return ApiRequest::CreatePut().AddPayload("display_code", displayCode); }

}  // namespace

void FriendProxy::RequestFriend(OnList onFinish) {
  RequestList("/api/friends", CreateGetRequest(), std::move(onFinish));
}

void FriendProxy::RequestToFriend(OnList onFinish) {
  RequestList("/api/friends/to_requests", CreateGetRequest(), std::move(onFinish));
}

void FriendProxy::RequestFromFriend(OnList onFinish) {
  RequestList("/api/friends/from_requests", CreateGetRequest(), std::move(onFinish));
}

void FriendProxy::RequestFriendSearch(const std::string& displayCode, const std::string& name, OnList onFinish) {
  const auto request = CreateGetRequest().AddPayload("display_code", displayCode).AddPayload("name", name);
  RequestList("/api/friends/search", request, std::move(onFinish));
}

void FriendProxy::RequestFriendSend(const std::string& displayCode, Action<Shared<FriendDTO>> onFinish,
                                    OnError onError) {
  RequestJson<FriendVO>("/api/friends/send_request", About(displayCode), [=, this](Shared<FriendVO> vo) {
    if (!vo->error.empty()) return Utils::Call(onError, vo->error);
    Utils::Call(onFinish, MakeShared<FriendDTO>(vo, MasterFinder()));
  });
}

void FriendProxy::RequestFriendDelete(const std::string& displayCode, Action<> onFinish, OnError onError) {
  RequestChange("/api/friends/delete_request", About(displayCode), std::move(onFinish), std::move(onError));
}

void FriendProxy::RequestFriendAccept(const std::string& displayCode, Action<> onFinish, OnError onError) {
  RequestChange("/api/friends/accept", About(displayCode), std::move(onFinish), std::move(onError));
}

void FriendProxy::RequestFriendReject(const std::vector<std::string>& displayCodes, Action<> onFinish,
                                      OnError onError) {
  RequestChange("/api/friends/reject", About(displayCodes), std::move(onFinish), std::move(onError));
}

void FriendProxy::RequestFriendRelease(const std::string& displayCode, Action<> onFinish, OnError onError) {
  RequestChange("/api/friends/unfriend", About(displayCode), std::move(onFinish), std::move(onError));
}

template <class... Arguments>
Answer<FriendProxy::Change> FriendProxy::ChangeAnswer(void (FriendProxy::*request)(Arguments..., Action<>, OnError),
                                                      std::type_identity_t<Arguments>... arguments) {
  Answer<Change> answer;
  const auto give = answer.Setter();
  (this->*request)(arguments..., [give] { give(Change{}); }, [give](std::string error) { give(Change{error}); });
  return answer;
}

Answer<FriendProxy::Players> FriendProxy::RequestFriend() {
  Answer<Players> answer;
  RequestFriend(answer.Setter());
  return answer;
}

Answer<FriendProxy::Players> FriendProxy::RequestToFriend() {
  Answer<Players> answer;
  RequestToFriend(answer.Setter());
  return answer;
}

Answer<FriendProxy::Players> FriendProxy::RequestFromFriend() {
  Answer<Players> answer;
  RequestFromFriend(answer.Setter());
  return answer;
}

Answer<FriendProxy::Players> FriendProxy::RequestFriendSearch(const std::string& displayCode, const std::string& name) {
  Answer<Players> answer;
  RequestFriendSearch(displayCode, name, answer.Setter());
  return answer;
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendSend(const std::string& displayCode) {
  Answer<Change> answer;
  const auto give = answer.Setter();
  RequestFriendSend(
      displayCode, [give](Shared<FriendDTO> player) { give(Change{.player = std::move(player)}); },
      [give](std::string error) { give(Change{.error = std::move(error)}); });
  return answer;
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendDelete(const std::string& displayCode) {
  return ChangeAnswer<const std::string&>(&FriendProxy::RequestFriendDelete, displayCode);
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendAccept(const std::string& displayCode) {
  return ChangeAnswer<const std::string&>(&FriendProxy::RequestFriendAccept, displayCode);
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendReject(const std::vector<std::string>& displayCodes) {
  return ChangeAnswer<const std::vector<std::string>&>(&FriendProxy::RequestFriendReject, displayCodes);
}

Answer<FriendProxy::Change> FriendProxy::RequestFriendRelease(const std::string& displayCode) {
  return ChangeAnswer<const std::string&>(&FriendProxy::RequestFriendRelease, displayCode);
}

void FriendProxy::RequestList(const std::string& url, const ApiRequest& request, OnList onFinish) {
  RequestJson<FriendsVO>(url, request, [=, this](Shared<FriendsVO> vo) {
    std::vector<Shared<FriendDTO>> players;
    for (const auto& player : vo->list) players.push_back(MakeShared<FriendDTO>(player, MasterFinder()));
    Utils::Call(onFinish, players);
  });
}

void FriendProxy::RequestChange(const std::string& url, const ApiRequest& request, Action<> onFinish, OnError onError) {
  RequestJson<FriendVO>(url, request, [=](Shared<FriendVO> vo) {
    if (vo && !vo->error.empty()) return Utils::Call(onError, vo->error);
    Utils::Call(onFinish);
  });
}

}  // namespace tunora
