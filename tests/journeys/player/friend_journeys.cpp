/*
 * Drives the friend screen as a player would, by taps and waits, and checks what it shows, what it
 * asks of the local server and which sort setting it leaves stored. A journey first sets the new
 * player's tutorial status, then runs one or more plays. Friendships and stored settings made in
 * one play are still there in the next. Between plays the server's world is changed directly, and
 * within a script through OnServer. After each change a script waits for its visible effect,
 * because the next tap acts on whatever entry then stands first.
 */
#include "engine/device/device.h"
#include "engine/widgets/toggle.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/rivals.h"
#include "local_server/rules/user.h"
#include "server/master/master_proxy.h"
#include "server/master/writable_master_dto.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

// Starts from a settled home screen, so it comes first in a script, and returns only when the
// friend screen is at rest.
void OpenFriends(Player& player) {
  SettleAtHome(player);
  player.Tap("MenuButton");
  player.Tap("Friend");
  player.WaitForScene("Friend");
  player.Settle();
}

/// Players who have sent the one who played last a request, one a minute, the first the longest ago.
void SendRequests(local::LocalServer& server, int count, const std::string& prefix) {
  // The receiver is the one who played last, so a play has to come before this call.
  server.WithPlayer([&](local::Player& me) {
    local::World& world = me.world;
    for (int n = 1; n <= count; ++n) {
      local::Player& other = world.AddPlayer();
      other.State<local::UserState>().name = prefix + " " + std::to_string(n);
      other.State<local::UserState>().rank = n;
      local::MainDeck(other)->card_id1 = local::AddCard(other, "card_1103").card->id;
      // With a count of 16, number 1 asked 16 minutes ago (960 s) and number 16 one minute ago, so
      // the highest number is the latest request. No acceptedAt is given, which leaves the link a
      // pending request.
      world.State<local::FriendLinksState>().links.push_back(
          {.from = other.id, .to = me.id, .sentAt = world.now - (count - n + 1) * 60});
    }
  });
}

// An empty string means that nothing is stored under the key, which lets a test check that a
// list's setting was never written.
std::string StoredSort(const std::string& key) {
  const auto stored = Proxy<MasterProxy>().FindMaster<WritableMasterDTO>(key);
  return stored ? stored->Value() : "";
}

// Waits until the friend dialog's window has gone too, so that the next tap reaches the list and
// not a box that is still closing.
void CloseResult(Player& player) {
  player.Tap("SystemDialog/Ok");
  player.WaitUntilGone("FriendDialog/Window");
}

// The two plays build on each other: the request accepted in the first is why the second opens
// with Baseline Bea and 1/21.
JOURNEY(friends, searches_requests_sorts_and_parts) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    OpenFriends(player);
    player.WaitForText("0/21");
    player.WaitForText("No friends yet.");
    player.ShotAsItIs("empty");

    player.Tap("TabSearch");
    player.WaitForText("Topspin Tilly");
    const std::string own = player.TextOf("MyId/Value");
    EXPECT_EQ(own.size(), 8u) << own;
    player.ShotAsItIs("search");
    player.Tap("MyId/Copy");
    player.WaitForText("Your ID has been copied.");
    // The clipboard must hold exactly the eight characters shown, with no label around them.
    EXPECT_EQ(Device::Current().ClipboardText(), own);
    player.Tap("SystemDialog/Ok");

    player.Tap("FriendNode/Ask");
    player.WaitForText("Send this player a friend request?");
    player.Shot("request");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("Your friend request was sent.");
    player.Shot("request_sent");
    EXPECT_FALSE(Player::Sees("FriendDialog/Window")) << "the question leaves as its result opens";
    CloseResult(player);
    player.WaitForText("Already a friend.");  // a rival answers at once
    player.ShotAsItIs("requested");

    player.Tap("IdSearch");
    player.WaitForText("Enter the ID of the player");
    // The first entry is one character short; the second has eight characters but one is a hyphen,
    // so the right length alone does not uncover Yes.
    for (const char* bad : {"1234567", "1234-567"}) {
      Enter(player, "FriendDialog/Search/Entry", bad);
      EXPECT_TRUE(Player::Sees("FriendDialog/Yes/Cover")) << bad;
    }
    player.ShotAsItIs("id_search");
    player.Tap("FriendDialog/No");
    player.WaitUntilGone("FriendDialog/Window");
  });
  // The count covers the whole first play: opening the tab, sending the request and leaving the ID
  // box with No add up to one search.
  EXPECT_EQ(Server().Calls("/api/friends/search").size(), 1u) << "a request refreshes only its entry";

  // Another player, found by the ID that they give.
  std::string other;
  // Marlo joins between the plays and has no link to the player, so the search finds a stranger.
  // The code has to be read here, before the next script takes its copy of it.
  Server().WithWorld([&](local::World& world) {
    local::Player& player = world.AddPlayer();
    player.State<local::UserState>().name = "Marlo";
    local::MainDeck(player)->card_id1 = local::AddCard(player, "card_1103").card->id;
    other = local::DisplayCode(player);
  });
  Play([other](Player& player) {
    OpenFriends(player);
    player.WaitForText("Baseline Bea");
    player.WaitForText("1/21");
    player.ShotAsItIs("a_friend");
    player.Tap("TabSearch");
    player.Tap("IdSearch");
    Enter(player, "FriendDialog/Search/Entry", other);
    // The counterpart of the two bad entries: a real player's code leaves Yes uncovered.
    EXPECT_FALSE(Player::Sees("FriendDialog/Yes/Cover"));
    player.Tap("FriendDialog/Yes");
    // Marlo is among the strangers that the tab opens with.
    player.WaitUntil("the strangers gone", [] { return !Player::SeesText("Topspin Tilly"); });
    // The name proves the search only now that Tilly has gone; before that it could have come from
    // the tab's first list.
    player.WaitForText("Marlo");
    player.Shot("found_by_id");

    player.Tap("FriendNode/Card");
    player.WaitForScene("Profile");
    player.WaitForText("Marlo");
    player.Shot("profile_of_the_found_player");
    player.PressBack();
    player.WaitForScene("Friend");
    // The tab's own text is awaited before the toggle is read, so the check does not run on a
    // screen that is still coming back.
    player.WaitForText("Your ID");
    EXPECT_TRUE(player.WaitFor("TabSearch")->GetComponent<Toggle>()->IsOn()) << "back from a profile keeps the tab";
  });
}

// Works down sixteen requests by approval, rejection, rejection of all shown and a withdrawal,
// then checks that the one friend left and the chosen sort outlast a restart.
JOURNEY(friends, keeps_each_lists_order_and_answers_requests) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // Brings a player into being on the server, to whom the requests can then be sent.
  Play(ReachHome);
  SendRequests(Server(), 16, "Fan");
  Play([](Player& player) {
    OpenFriends(player);
    player.Tap("TabReceived");
    player.WaitForText("Fan 16");
    // The latest request first.
    player.WaitForTextOf("FriendNode#1/Name", "Fan 16");
    EXPECT_EQ(player.TextOf("FriendNode#2/Name"), "Fan 15");
    player.Shot("received");

    player.Tap("FriendNode#1/Approve");
    player.WaitForText("Become friends with this player?");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("You are now friends.");
    CloseResult(player);
    // Without this wait the next tap on FriendNode#1 could still hit Fan 16 instead of Fan 15.
    player.WaitUntil("the list without Fan 16", [] { return !Player::SeesText("Fan 16"); });
    player.Tap("FriendNode#1/Reject");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("The request was rejected.");
    CloseResult(player);
    player.WaitUntil("the list without Fan 15", [] { return !Player::SeesText("Fan 15"); });

    // Fourteen requests remain here, Fan 14 to Fan 1. The ten shown, Fan 14 to Fan 5, are rejected
    // together, and Fan 4 then leads the list.
    player.Tap("RejectAll");
    player.WaitForText("Reject the requests shown");
    player.Shot("reject_all");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("Requests rejected: 10");
    CloseResult(player);
    player.WaitForText("Fan 4");
    EXPECT_FALSE(Player::SeesText("Fan 5"));

    // A request withdrawn meanwhile.
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& me) {
        auto& links = me.world.State<local::FriendLinksState>().links;
        // Only pending links go. Fan 16's link has its acceptedAt set by the approval, so that
        // friend is still listed further down.
        std::erase_if(links, [&](const local::FriendLink& link) { return link.to == me.id && link.acceptedAt == 0; });
      });
    });
    // The screen still shows Fan 4, whose request the server no longer has. The refusal must also
    // reload the list, which then comes back empty.
    player.Tap("FriendNode#1/Approve");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("That request has been withdrawn.");
    player.Shot("withdrawn");
    CloseResult(player);
    player.WaitForText("No one has sent you a request.");

    player.Tap("TabFriends");
    player.WaitForText("Fan 16");
    player.Tap("Controls/Sort");
    player.WaitForText("Friends since");
    player.Tap("FriendSortDialog/Rank");
    player.Shot("sort");
    player.Tap("FriendSortDialog/Ok");
    player.WaitUntilGone("FriendSortDialog/Window");
    // Rank is stored as sort_type 1, under the key of the friends' list.
    EXPECT_EQ(StoredSort("Friend_list"), R"({"sort_type":1,"sort_order":true})");
    EXPECT_EQ(StoredSort("Friend_Adpproval"), "");
  });
  Play([](Player& player) {
    OpenFriends(player);
    player.WaitForText("Fan 16");
    // The label can only come from the stored setting, since this play has not opened the sort
    // dialog.
    EXPECT_EQ(player.TextOf("Controls/Sort/Label"), "Rank") << "after a restart";
    player.Tap("FriendNode#1/Unfriend");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("The player is no longer your friend.");
    CloseResult(player);
    player.WaitForText("No friends yet.");
  });
}

// Fills the list to its limit, then checks that a refused approval changes nothing and makes the
// screen load the requests once more.
JOURNEY(friends, a_full_list_refuses_an_approval_with_the_servers_text_and_reloads) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  // As many friends as rank 1 allows, and one more player asking.
  SendRequests(Server(), 21, "Mate");
  Server().WithPlayer([](local::Player& me) {
    // Accepts every link in the world, so the latecomer's request must be sent after this loop or
    // it would become a friendship as well.
    for (auto& link : me.world.State<local::FriendLinksState>().links) link.acceptedAt = me.world.now;
  });
  SendRequests(Server(), 1, "Latecomer");
  Play([](Player& player) {
    OpenFriends(player);
    player.WaitForText("21/21");
    player.Tap("TabReceived");
    player.WaitForText("Latecomer 1");
    // Counted before the approval, so that the wait below measures only the reload that the
    // refusal causes.
    const int loads = player.OnServer(
        [](local::LocalServer& server) { return static_cast<int>(server.Calls("/api/friends/from_requests").size()); });
    player.Tap("FriendNode#1/Approve");
    player.Tap("FriendDialog/Yes");
    player.WaitForText("Your friend list is full.");
    player.Shot("list_full");
    CloseResult(player);
    // The wait needs exactly one more call than before; a count that had already gone past it
    // would never match.
    player.WaitUntil("the list asked for again", [&player, loads] {
      return player.OnServer([](local::LocalServer& server) {
        return static_cast<int>(server.Calls("/api/friends/from_requests").size());
      }) == loads + 1;
    });
    // The refused request is neither used up nor dropped, and the friend count stays at its limit.
    player.WaitForText("Latecomer 1");
    player.Tap("TabFriends");
    player.WaitForText("21/21");
  });
}

}  // namespace
}  // namespace tunora::journey
