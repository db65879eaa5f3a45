#pragma once

#include "foundation/async/answer.h"
#include "records/friend/friend_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

/// Lists, finds and makes friends. Players are known by their display codes.
class FriendProxy : public MasterUsableProxy {
 public:
  /// The friend screen's tabs. ADPPROVAL has the requests received, REQUEST those sent.
  enum class TAG_TYPE { FRIEND_LIST, ADPPROVAL, REQUEST, SEARCH };

  using OnList = Action<std::vector<Shared<FriendDTO>>>;
  /// Gets the server's reason for a refusal, to be shown.
  using OnError = Action<std::string>;

  using Players = std::vector<Shared<FriendDTO>>;
  /// How an action on a player ended: the server's reason for a refusal, or none. A sent request brings the player's
  /// record as it is now.
  struct Change {
    std::string error;
    Shared<FriendDTO> player;
  };

  TAG_TYPE TagType() const { return m_tagType; }
  void SetTagType(TAG_TYPE type) { m_tagType = type; }

  void RequestFriend(OnList onFinish);
  /// The requests that the player sent.
  void RequestToFriend(OnList onFinish);
  /// The requests that the player received.
  void RequestFromFriend(OnList onFinish);
  void RequestFriendSearch(const std::string& displayCode, const std::string& name, OnList onFinish);

  Answer<Players> RequestFriend();
  Answer<Players> RequestToFriend();
  Answer<Players> RequestFromFriend();
  /// An empty code or name is none.
  Answer<Players> RequestFriendSearch(const std::string& displayCode, const std::string& name);
  Answer<Change> RequestFriendSend(const std::string& displayCode);
  Answer<Change> RequestFriendDelete(const std::string& displayCode);
  Answer<Change> RequestFriendAccept(const std::string& displayCode);
  Answer<Change> RequestFriendReject(const std::vector<std::string>& displayCodes);
  Answer<Change> RequestFriendRelease(const std::string& displayCode);

  void RequestFriendSend(const std::string& displayCode, Action<Shared<FriendDTO>> onFinish, OnError onError);
  /// Withdraws a request.
  void RequestFriendDelete(const std::string& displayCode, Action<> onFinish, OnError onError);
  void RequestFriendAccept(const std::string& displayCode, Action<> onFinish, OnError onError);
  void RequestFriendReject(const std::vector<std::string>& displayCodes, Action<> onFinish, OnError onError);
  /// Ends a friendship.
  void RequestFriendRelease(const std::string& displayCode, Action<> onFinish, OnError onError);

 private:
  void RequestList(const std::string& url, const ApiRequest& request, OnList onFinish);
  void RequestChange(const std::string& url, const ApiRequest& request, Action<> onFinish, OnError onError);
  template <class... Arguments>
  Answer<Change> ChangeAnswer(void (FriendProxy::*request)(Arguments..., Action<>, OnError),
                              std::type_identity_t<Arguments>... arguments);

  TAG_TYPE m_tagType = TAG_TYPE::FRIEND_LIST;
};

}  // namespace tunora
