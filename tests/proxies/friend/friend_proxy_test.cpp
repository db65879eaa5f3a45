/*
 * Plays each side of a friendship from one client, which becomes another player by quitting and
 * logging in on another device. The display code that a login yields is how the players address
 * one another, so both logins come before the first request. A change is judged by its refusal
 * text, empty meaning done, and the lists are then asked for again to see what the server kept.
 */
#include "proxies/friend/friend_proxy.h"
#include "records/profile/decoration_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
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

  FriendProxy& Friends() { return Proxy<FriendProxy>(); }
  Players List(const Answer<Players>& players) { return *Await(players); }
  /// Returns the refusal; empty when it was done.
  std::string Try(const Answer<FriendProxy::Change>& change) { return Await(change)->error; }
};

TEST_F(FriendTest, TwoPlayersBecomeFriendsAndPart) {
  const std::string ann = Become("ann");
  const std::string ben = Become("ben");
  EXPECT_EQ(List(Friends().RequestFriendSearch(ann, "")).at(0)->Status(), FriendDTO::STATUS::NONE);
  EXPECT_EQ(Try(Friends().RequestFriendSend(ann)), "");
  // Ben's device is still logged in, so he is the sender here. Repeating the request, asking
  // himself and accepting what he sent are each refused.
  EXPECT_NE(Try(Friends().RequestFriendSend(ann)), "") << "twice";
  EXPECT_NE(Try(Friends().RequestFriendSend(ben)), "") << "to oneself";
  EXPECT_NE(Try(Friends().RequestFriendAccept(ann)), "") << "one's own request";
  EXPECT_EQ(List(Friends().RequestToFriend()).at(0)->DisplayCode(), ann);

  Become("ann");
  EXPECT_EQ(List(Friends().RequestFromFriend()).at(0)->DecorationMaster()->Code(), "deco_rookie");
  EXPECT_EQ(Try(Friends().RequestFriendAccept(ben)), "");
  EXPECT_EQ(List(Friends().RequestFriend()).at(0)->DisplayCode(), ben);

  Become("ben");
  EXPECT_TRUE(List(Friends().RequestFriend()).at(0)->IsFriend());
  // Deleting withdraws a request that still waits. This one was accepted, so ending it takes a
  // release instead.
  EXPECT_NE(Try(Friends().RequestFriendDelete(ann)), "") << "answered already";
  EXPECT_EQ(Try(Friends().RequestFriendRelease(ann)), "");
  EXPECT_TRUE(List(Friends().RequestFriend()).empty());
}

TEST_F(FriendTest, ARequestCanBeRejectedOrWithdrawnAndARivalAcceptsAtOnce) {
  const std::string ann = Become("ann");
  const std::string ben = Become("ben");
  Try(Friends().RequestFriendSend(ann));
  Become("ann");
  EXPECT_EQ(Try(Friends().RequestFriendReject({ben})), "");
  EXPECT_EQ(Try(Friends().RequestFriendSend(ben)), "");
  EXPECT_EQ(Try(Friends().RequestFriendDelete(ben)), "");
  EXPECT_TRUE(List(Friends().RequestToFriend()).empty());

  // The search goes by name, with an empty code. No accept call follows, yet the friend list
  // already holds the rival.
  Try(Friends().RequestFriendSend(List(Friends().RequestFriendSearch("", "Tilly")).at(0)->DisplayCode()));
  EXPECT_EQ(List(Friends().RequestFriend()).at(0)->Name(), "Topspin Tilly");
}

}  // namespace
}  // namespace tunora
