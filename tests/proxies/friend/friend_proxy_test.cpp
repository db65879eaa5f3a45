#include "proxies/friend/friend_proxy.h"
#include "records/profile/decoration_master_dto.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

class FriendTest : public CardsTest {
 protected:
  using Players = std::vector<Shared<FriendDTO>>;

  /// Logs in on that device, and returns its player's code.
  std::string Become(const std::string& device) {
    QuitClient();
    UseDevice(device);
    LogIn();
    return Login()->User()->DisplayCode();
  }

  template <class... Parameters>
  Players List(void (FriendProxy::*request)(Parameters...), const auto&... arguments) {
    Result<Players> players;
    (Proxy<FriendProxy>().*request)(arguments..., players.Setter());
    return Await(players);
  }

  /// Returns the refusal; empty when it was done.
  template <class About, class Done>
  std::string Try(void (FriendProxy::*request)(const About&, Done, FriendProxy::OnError),
                  const std::type_identity_t<About>& about) {
    Result<std::string> error;
    (Proxy<FriendProxy>().*request)(about, [done = error.Setter()](auto&&...) { done(""); }, error.Setter());
    return Await(error);
  }
};

TEST_F(FriendTest, TwoPlayersBecomeFriendsAndPart) {
  const std::string ann = Become("ann");
  const std::string ben = Become("ben");
  EXPECT_EQ(List(&FriendProxy::RequestFriendSearch, ann, "").at(0)->Status(), FriendDTO::STATUS::NONE);
  EXPECT_EQ(Try(&FriendProxy::RequestFriendSend, ann), "");
  EXPECT_NE(Try(&FriendProxy::RequestFriendSend, ann), "") << "twice";
  EXPECT_NE(Try(&FriendProxy::RequestFriendSend, ben), "") << "to oneself";
  EXPECT_NE(Try(&FriendProxy::RequestFriendAccept, ann), "") << "one's own request";
  EXPECT_EQ(List(&FriendProxy::RequestToFriend).at(0)->DisplayCode(), ann);

  Become("ann");
  EXPECT_EQ(List(&FriendProxy::RequestFromFriend).at(0)->DecorationMaster()->Code(), "deco_rookie");
  EXPECT_EQ(Try(&FriendProxy::RequestFriendAccept, ben), "");
  EXPECT_EQ(List(&FriendProxy::RequestFriend).at(0)->DisplayCode(), ben);

  Become("ben");
  EXPECT_TRUE(List(&FriendProxy::RequestFriend).at(0)->IsFriend());
  EXPECT_NE(Try(&FriendProxy::RequestFriendDelete, ann), "") << "answered already";
  EXPECT_EQ(Try(&FriendProxy::RequestFriendRelease, ann), "");
  EXPECT_TRUE(List(&FriendProxy::RequestFriend).empty());
}

TEST_F(FriendTest, ARequestCanBeRejectedOrWithdrawnAndARivalAcceptsAtOnce) {
  const std::string ann = Become("ann");
  const std::string ben = Become("ben");
  Try(&FriendProxy::RequestFriendSend, ann);
  Become("ann");
  EXPECT_EQ(Try(&FriendProxy::RequestFriendReject, std::vector{ben}), "");
  EXPECT_EQ(Try(&FriendProxy::RequestFriendSend, ben), "");
  EXPECT_EQ(Try(&FriendProxy::RequestFriendDelete, ben), "");
  EXPECT_TRUE(List(&FriendProxy::RequestToFriend).empty());

  Try(&FriendProxy::RequestFriendSend, List(&FriendProxy::RequestFriendSearch, "", "Tilly").at(0)->DisplayCode());
  EXPECT_EQ(List(&FriendProxy::RequestFriend).at(0)->Name(), "Topspin Tilly");
}

}  // namespace
}  // namespace tunora
