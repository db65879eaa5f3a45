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

  using Players = std::vector<Shared<FriendDTO>>;
  /// How an action on a player ended: the server's reason for a refusal, to be shown, or none. A sent request brings
  /// the player's record as it is now.
  struct Change {
    std::string error;
    Shared<FriendDTO> player;
  };

  TAG_TYPE TagType() const { return m_tagType; }
  void SetTagType(TAG_TYPE type) { m_tagType = type; }

  Answer<Players> RequestFriend();
  /// The requests that the player sent.
  Answer<Players> RequestToFriend();
  /// The requests that the player received.
  Answer<Players> RequestFromFriend();
  /// An empty code or name is none.
  Answer<Players> RequestFriendSearch(const std::string& displayCode, const std::string& name);
  Answer<Change> RequestFriendSend(const std::string& displayCode);
  /// Withdraws a request.
  Answer<Change> RequestFriendDelete(const std::string& displayCode);
  Answer<Change> RequestFriendAccept(const std::string& displayCode);
  Answer<Change> RequestFriendReject(const std::vector<std::string>& displayCodes);
  /// Ends a friendship.
  Answer<Change> RequestFriendRelease(const std::string& displayCode);

 private:
  Answer<Players> RequestList(const std::string& url, const ApiRequest& request);
  Answer<Change> RequestChange(const std::string& url, const ApiRequest& request);

  TAG_TYPE m_tagType = TAG_TYPE::FRIEND_LIST;
};

}  // namespace tunora
