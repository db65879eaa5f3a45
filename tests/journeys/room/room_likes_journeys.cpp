#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/room_likes.h"
#include "local_server/rules/rooms.h"
#include "local_server/rules/user.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/room/camp_dto.h"
#include "scenes/root/root.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/visit/camp_nice_list.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/room_menus.h"

namespace tunora::journey {
namespace {

using local::RoomRules::PUBLIC_ALL;
using local::RoomRules::PUBLIC_FRIENDS;
using local::RoomRules::PUBLIC_NOBODY;
using LocalizationManager::GetText;

/// How often the player has liked that owner's rooms, as the server keeps it.
int StoredLikes(local::LocalServer& server, const std::string& owner) {
  int likes = 0;
  server.WithPlayer([&](local::Player& me) {
    const local::Player* other = local::FindByDisplayCode(me.world, owner);
    for (const local::RoomLike& like : me.State<local::RoomLikesState>().given) likes += like.player == other->id;
  });
  return likes;
}

struct Neighbours {
  std::string friendly;  // Noa, a friend, whose room is open to all
  std::string guarded;   // Kai, a stranger, whose room is for friends
  std::string closed;    // Mio, whose room is for nobody
};

/// Three other players with a main room each, as the comments say; the first is the player's friend.
Neighbours AddNeighbours(local::LocalServer& server) {
  Neighbours codes;
  server.WithPlayer([&](local::Player& me) {
    local::World& world = me.world;
    const auto add = [&](const std::string& name, int range, bool isFriend) {
      local::Player& other = world.AddPlayer();
      other.State<local::UserState>().name = name;
      other.State<local::UserState>().comment = "<b>" + name + "</b> likes tidy rooms";
      local::MainDeck(other)->card_id1 = local::AddCard(other, "card_1103").card->id;
      CampParamVO& room = *local::RoomsOf(other).rooms.front();
      room.public_status = range;
      room.name = name + "'s room";
      if (isFriend)
        world.State<local::FriendLinksState>().links.push_back(
            {.from = other.id, .to = me.id, .sentAt = world.now - 100, .acceptedAt = world.now - 50});
      return local::DisplayCode(other);
    };
    codes.friendly = add("Noa", PUBLIC_ALL, true);
    codes.guarded = add("Kai", PUBLIC_FRIENDS, false);
    codes.closed = add("Mio", PUBLIC_NOBODY, false);
  });
  return codes;
}

template <class Query>
void WaitOpen(Player& player, Query isOpen) {
  player.WaitUntil("the popup to open", [isOpen] { return Room() && isOpen(*Room()->PopUpManager()); });
  player.Settle();
}

/// Whether the button there takes presses.
bool Pressable(Player& player, const std::string& path) {
  return player.WaitFor(path)->GetComponent<Button>()->Interactable();
}

void OpenPanelButton(Player& player, const std::string& button) {
  player.Tap("MySpaceMenu/Toggle");
  player.Settle();
  player.Tap("MySpaceMenu/Panel/" + button);
}

}  // namespace

// The friend list leads into a friend's room; the visitor likes it once, sees the likes list, goes on to a room at
// random, and back walks the visits and then leaves for the own room.
JOURNEY(room_visits, a_friends_room_from_the_list_takes_one_like_a_day_and_back_walks_the_visits) {
  Play(EnterRoomFromHome);
  const Neighbours codes = AddNeighbours(Server());
  Play([codes](Player& player) {
    EnterRoomFromHome(player);
    OpenPanelButton(player, "Friends");
    WaitOpen(player, [](PopUpManager& popups) { return popups.IsOpen(CampPopup::FriendList); });
    EXPECT_EQ(player.TextOf("Friend1/Name"), "Noa");
    EXPECT_EQ(player.TextOf("Friend1/Room/Name"), "Noa's room");
    EXPECT_FALSE(Player::Sees("Friend2")) << "only friends are listed";
    player.ShotAsItIs("friend_list");
    ExpectClearOfHeader(player, "camp_friend_list/List");

    player.Tap("Friend1/Visit");
    WaitForRoom(player, "OtherCamp");
    EXPECT_EQ(player.TextOf("VisiterMenu/Owner/Name"), "Noa");
    EXPECT_EQ(player.TextOf("VisiterMenu/Owner/Comment/Text"), "<b>Noa</b> likes tidy rooms") << "drawn as written";
    EXPECT_EQ(player.TextOf("VisiterMenu/RoomName/Label"), "Noa's room");
    EXPECT_TRUE(Player::Sees("VisiterMenu/Owner/Friend"));
    EXPECT_EQ(player.TextOf("VisiterMenu/Like/Count"), "0");
    player.ShotAsItIs("visit");

    // A like: the reward notice, the button off, the count up by one.
    const int gold = ServerGold(player);
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("VisiterMenu/Like/Button");
    player.WaitUntil("the like's reward", [] { return RoomPopupOpen(CampPopup::NiceReward); });
    player.WaitForTextOf("VisiterMenu/Like/Count", "1");
    player.Shot("like_reward");
    EXPECT_EQ(Calls(player, "/api/rooms/nice", "PUT"), 1);
    EXPECT_EQ(ServerGold(player), gold + local::RoomLikeRules::LIKE_REWARD_QUANTITY);
    EXPECT_FALSE(ButtonOn(player, "VisiterMenu/Like/Button")) << "the like button is off";
    player.Wait(CampNiceRewardPopup::AUTO_CLOSE_SECONDS + 0.5);
    EXPECT_FALSE(RoomPopupOpen(CampPopup::NiceReward)) << "the notice closes by itself";

    // The likes list: the given tab holds Noa's room.
    player.Tap("VisiterMenu/Ways/Likes");
    WaitOpen(player, [](PopUpManager& popups) { return popups.IsOpen(CampPopup::NiceList); });
    EXPECT_TRUE(Player::Sees("List/NoneReceived"));
    player.Tap("List/Tabs/Given");
    player.WaitForTextOf("Nice1/Name", "Noa");
    player.Settle();
    EXPECT_EQ(player.TextOf("Nice1/Room/Name"), "Noa's room");
    EXPECT_EQ(player.TextOf("List/Counter/Value"), "1");
    player.ShotAsItIs("likes_list");
    ExpectClearOfHeader(player, "camp_nice_list/List");
    player.Tap("camp_nice_list/List/Window/Close");
    player.WaitUntil("the list to close", [] { return !Room()->PopUpManager()->IsOpen(CampPopup::NiceList); });
    player.Settle();

    // A room at random, after asking: only Noa's is open to this player.
    player.Tap("VisiterMenu/Ways/Random");
    WaitOpen(player, [](PopUpManager& popups) { return popups.IsOpen(CampPopup::RandomVisit); });
    player.ShotAsItIs("random_visit_asked");
    const Ref<CampManager> before = Room();
    player.Tap("random_visit_popup/Buttons/Yes");
    player.WaitUntil("the next room", [&before] { return !before; });
    WaitForRoom(player, "OtherCamp");
    EXPECT_EQ(Proxy<CampProxy>().RoomVisits().ownerDisplayCodes.back(), codes.friendly);
    EXPECT_FALSE(ButtonOn(player, "VisiterMenu/Like/Button")) << "liked today already";
    player.ShotAsItIs("visited_again");

    // Back walks the visits, then the own room, then home.
    player.PressBack();
    WaitForRoom(player, "OtherCamp");
    player.PressBack();
    WaitForRoom(player, "Camp");
    player.PressBack();
    player.WaitForScene("Home");

    // A second like of that room the same day, asked for anyway, is refused; declined, it ends at the title.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    std::ignore = Proxy<CampProxy>().RequestCampNiceReward(codes.friendly, 1, Proxy<UserProxy>().LoginInfo());
    player.WaitForText("You have liked this room today already.");
    player.Shot("second_like_refused");
    player.Tap("SystemDialog/No");
    player.WaitForScene("Title");
  });
  EXPECT_EQ(StoredLikes(Server(), codes.friendly), 1) << "one like, however often it was asked for";
}

// Forty-one friends fill three pages of twenty; turning the order starts again on the first page from the other end,
// and a friend whose room is for nobody cannot be visited but still be looked up.
JOURNEY(room_visits, the_friend_list_pages_by_twenty_turns_its_order_and_offers_no_visit_to_a_closed_room) {
  Play(EnterRoomFromHome);
  constexpr int FRIENDS = 41;
  Server().WithPlayer([](local::Player& me) {
    me.State<local::UserState>().rank = 30;
    local::World& world = me.world;
    for (int i = 1; i <= FRIENDS; ++i) {
      local::Player& other = world.AddPlayer();
      other.State<local::UserState>().name = fmt::format("Friend {:02}", i);
      // The first logged in last.
      other.State<local::UserState>().lastActiveAt = world.now - i * 3600;
      other.State<local::UserState>().rank = i % 5 + 1;
      local::MainDeck(other)->card_id1 = local::AddCard(other, "card_1103").card->id;
      local::RoomsOf(other).rooms.front()->public_status = i == 3 ? PUBLIC_NOBODY : PUBLIC_ALL;
      world.State<local::FriendLinksState>().links.push_back(
          {.from = other.id, .to = me.id, .sentAt = world.now - 100, .acceptedAt = world.now - 50});
    }
  });
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenPanelButton(player, "Friends");
    WaitOpen(player, [](PopUpManager& popups) { return popups.IsOpen(CampPopup::FriendList); });
    EXPECT_EQ(player.TextOf("List/Top/Count"), "41／50");
    EXPECT_EQ(player.TextOf("List/Bottom/Range"), "1〜20");
    EXPECT_EQ(player.TextOf("Friend1/Name"), "Friend 01") << "the latest login first";
    EXPECT_EQ(player.TextOf("Friend20/Name"), "Friend 20");
    EXPECT_FALSE(Pressable(player, "List/Bottom/Back"));
    EXPECT_FALSE(Pressable(player, "Friend3/Visit")) << "a room for nobody";
    EXPECT_TRUE(Pressable(player, "Friend3/Profile"));
    EXPECT_TRUE(Pressable(player, "Friend2/Visit"));
    player.ShotAsItIs("friend_list_first_page");

    player.Tap("List/Bottom/Next");
    player.WaitForTextOf("List/Bottom/Range", "21〜40");
    player.Settle();
    EXPECT_EQ(player.TextOf("Friend1/Name"), "Friend 21");
    player.Tap("List/Bottom/Next");
    // A page of one.
    player.WaitForTextOf("List/Bottom/Range", "41");
    player.Settle();
    EXPECT_EQ(player.TextOf("Friend1/Name"), "Friend 41");
    EXPECT_FALSE(Player::Sees("Friend2"));
    EXPECT_FALSE(Pressable(player, "List/Bottom/Next"));
    EXPECT_TRUE(Pressable(player, "List/Bottom/Back"));
    player.ShotAsItIs("friend_list_last_page");

    // The other order, from the first page again.
    player.Tap("List/Top/SortOrder");
    player.WaitForTextOf("List/Bottom/Range", "1〜20");
    player.Settle();
    EXPECT_EQ(player.TextOf("Friend1/Name"), "Friend 41");
    EXPECT_EQ(player.TextOf("Friend20/Name"), "Friend 22");
    player.ShotAsItIs("friend_list_turned");
    player.Tap("List/Top/SortOrder");
    // Turned twice, as at first.
    player.WaitForTextOf("Friend1/Name", "Friend 01");

    // By rank, the lowest first; friends of one rank keep the order they had.
    player.Tap("List/Top/SortType");
    player.Tap("FriendSortDialog/Options/Rank");
    player.Tap("FriendSortDialog/Ok");
    player.WaitUntilGone("FriendSortDialog");
    player.WaitForTextOf("List/Top/SortType", GetText("camp_friend_list_popup/rank"));
    player.Settle();
    EXPECT_EQ(player.TextOf("Friend1/Sorted/What"), GetText("camp_friend_node/rank"));
    EXPECT_EQ(player.TextOf("Friend1/Sorted/Value"), "1");
    for (const auto& [row, name] : {std::pair{"Friend1", "Friend 05"},
                                    {"Friend2", "Friend 10"},
                                    {"Friend8", "Friend 40"},
                                    {"Friend9", "Friend 01"},
                                    {"Friend10", "Friend 06"}})
      EXPECT_EQ(player.TextOf(std::string(row) + "/Name"), name) << row;
    player.ShotAsItIs("friend_list_by_rank");

    // Turned, the highest first; the sort is kept for the next opening.
    player.Tap("List/Top/SortOrder");
    player.WaitForTextOf("Friend1/Name", "Friend 04");
    EXPECT_EQ(player.TextOf("Friend1/Sorted/Value"), "5");
    player.Tap("camp_friend_list/List/Window/Close");
    player.WaitUntil("the list to close", [] { return !RoomPopupOpen(CampPopup::FriendList); });
    player.Settle();
    player.Tap("MySpaceMenu/Panel/Friends");
    WaitOpen(player, [](PopUpManager& popups) { return popups.IsOpen(CampPopup::FriendList); });
    EXPECT_EQ(player.TextOf("List/Top/SortType"), GetText("camp_friend_list_popup/rank"));
    EXPECT_EQ(player.TextOf("List/Top/SortOrder"), GetText("common/descending"));
    EXPECT_EQ(player.TextOf("Friend1/Sorted/Value"), "5");
    EXPECT_EQ(player.TextOf("List/Bottom/Range"), "1〜20");

    // A friend's card leads to their profile.
    const std::string name = player.TextOf("Friend1/Name");
    player.Tap("Friend1/Card/Body");
    player.WaitForScene("Profile");
    player.WaitForText(name);
  });
}

// With no other room open to visits, a random visit from the own room is refused: the server's one dialog says so and
// leads to the title, and the visited room, which has nothing to show, does not start.
JOURNEY(room_visits, a_random_visit_with_no_room_to_visit_is_refused_and_leads_to_the_title) {
  Play([](Player& player) {
    EnterRoomFromHome(player);
    OpenPanelButton(player, "Random");
    WaitOpen(player, [](PopUpManager& popups) { return popups.IsOpen(CampPopup::RandomVisit); });
    player.Tap("random_visit_popup/Buttons/Yes");
    player.WaitForText("There is no room to visit.");
    player.Shot("no_room_to_visit");
    EXPECT_EQ(Sight::FindAll("SystemDialog/Ok").size(), 1u) << "one dialog";
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
  });
}

// The own rooms refused by the server: as with a refused visit, its one dialog leads to the title, and the room, which
// has nothing to show, never starts.
JOURNEY(room, the_own_rooms_refused_by_the_server_lead_to_the_title_and_the_room_does_not_start) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/rooms", local::Status::SERVER_ERROR, "The rooms are being tidied.");
    });
    player.Tap("Bottom/Camp");
    player.WaitForText("The rooms are being tidied.");
    player.Shot("own_rooms_refused");
    EXPECT_EQ(Sight::FindAll("SystemDialog/Ok").size(), 1u) << "one dialog";
    EXPECT_TRUE(Root::Get().IsLoadingViewShowing()) << "the room stays under the loading view";
    player.Tap("SystemDialog/Ok");
    bool started = false;
    player.WaitUntil("the title", [&] {
      started = started || (Room() && Room()->IsSetupEnd());
      return Scene::Active().Name() == "Title";
    });
    player.WaitForScene("Title");
    EXPECT_FALSE(started) << "the room started without its data";
  });
}

// A closed room, or a stranger's room for friends, asked for directly, is refused; the likes of another player's
// rooms are rewarded once at every five, however often the list is opened.
JOURNEY(room_visits, closed_rooms_are_refused_and_received_likes_are_rewarded_once) {
  Play(EnterRoomFromHome);
  const Neighbours codes = AddNeighbours(Server());
  // Noa has liked the player's room five times, on as many days.
  Server().WithPlayer([&codes](local::Player& me) {
    const local::Player* noa = local::FindByDisplayCode(me.world, codes.friendly);
    auto& likes = me.State<local::RoomLikesState>();
    for (int day = local::RoomLikeRules::RECEIVED_LIKES_STEP; day > 0; --day)
      likes.received.push_back({.player = noa->id, .roomIndex = 1, .at = me.world.now - day * 86400});
  });
  // Asked for directly, a closed room and a stranger's room for friends are refused.
  for (const std::string& owner : {codes.closed, codes.guarded}) {
    Play([owner](Player& player) {
      SettleAtHome(player);
      std::ignore = Proxy<CampProxy>().RequestVisitCampData(owner);
      player.WaitForText("That room is not open to you.");
      player.Shot("visit_refused");
      player.Tap("SystemDialog/Ok");
      player.WaitForScene("Title");
    });
  }
  Play([](Player& player) {
    EnterRoomFromHome(player);
    const int gold = ServerGold(player);
    OpenPanelButton(player, "Likes");
    player.WaitUntil("the reward notice", [] { return RoomPopupOpen(CampPopup::NiceReward); });
    player.WaitForTextOf("Nice1/Name", "Noa");
    player.Shot("received_like_reward");
    EXPECT_EQ(ServerGold(player), gold + local::RoomLikeRules::RECEIVED_REWARD_QUANTITY);
    player.Tap("nice_receive_info_popup/Notice/Window");
    player.Tap("camp_nice_list/List/Window/Close");
    player.WaitUntil("the list to close", [] { return !Room()->PopUpManager()->IsOpen(CampPopup::NiceList); });
    player.Settle();
    player.Tap("MySpaceMenu/Panel/Likes");
    player.WaitUntil("the list", [] { return Room()->PopUpManager()->IsOpen(CampPopup::NiceList); });
    player.Wait(1);  // time for a second reward, had the list given one
    EXPECT_FALSE(RoomPopupOpen(CampPopup::NiceReward)) << "a reward is given once";
    EXPECT_EQ(ServerGold(player), gold + local::RoomLikeRules::RECEIVED_REWARD_QUANTITY);

    // The liker's card leads to their profile.
    player.Tap("Nice1/Card/Body");
    player.WaitForScene("Profile");
    player.WaitForText("Noa");
  });
}

}  // namespace tunora::journey
