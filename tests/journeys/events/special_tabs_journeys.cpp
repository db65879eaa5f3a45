/*
 * Journeys that walk from home to the special event's top page and its sub pages, then check what
 * is drawn and, in some, which requests the local server received. Before the first play, each
 * sets the clock and puts the event's banner first. Points, items and friends are not earned by
 * playing but written into the server's state, by OnServer while a play runs and by WithPlayer
 * between plays. That state lasts from one Play to the next within a journey, which is how a
 * second play meets more keys or fewer stories.
 */
#include "local_server/core/world.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/friends.h"
#include "local_server/rules/items.h"
#include "local_server/rules/special_event.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "scenes/control/scene_base.h"
#include "server/vo/story_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"

// The special event's sub pages as a player meets them from its top page: the stories with their keys, the ranking
// with each player's favourite characters, and the friends' favourites.
namespace tunora::journey {
namespace {

constexpr char EVENT[] = "event_special_01";
// The sample's special event (content/masters/events/special/event_masters.yaml).
constexpr int64_t EVENT_START = 1804636800;
constexpr char EPISODE_1[] = "story_70_0202_0001";
constexpr char EPISODE_2[] = "story_70_0202_0002";

// Overwrites the event's points rather than adding to them, so the caller names the total. The
// number travels as OnServer's argument, as the outer lambda captures nothing.
void SetPoints(Player& player, int points) {
  player.OnServer(
      [](local::LocalServer& server, int value) {
        server.WithPlayer([&](local::Player& me) { me.State<local::EventPointsState>().points[EVENT] = value; });
      },
      points);
}

/// From home, with that many points gathered in the event, to its top page and on to one of its sub pages by a tap.
void OpenSubPage(Player& player, int points, const std::string& button, const std::string& ready) {
  SettleAtHome(player);
  // Written before the top page opens, so that the page is drawn with these points.
  SetPoints(player, points);
  OpenEventTop(player, EVENT);
  player.Tap(button);
  player.WaitForScene("EventSubPage");
  // The path in ready must take taps once the page is in. Where a control is meant to stay off,
  // pass what lies over it, as the page without friends does with Bar/Sort/Cover.
  player.WaitUntil("the page", [&] { return Player::CanTap(ready); });
  player.Settle();
}

JOURNEY(special_tabs, the_ranking_pages_by_hundreds_and_shows_any_players_favourite_characters) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    // 40 points put the player in the ranking but behind all hundred rivals, hence place 101 while
    // the first page lists 1 to 100.
    OpenSubPage(player, 40, "Standing/Buttons/Ranking", "Paging/Next");
    EXPECT_EQ(player.TextOf("Ranking/Title"), "No. 1–100");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), "101") << "below the hundred rivals";
    EXPECT_FALSE(Reacts("Paging/Previous"));
    EXPECT_EQ(player.TextOf("Players/EventSpecialRankingNode/Points/Unit"), " pt");
    EXPECT_TRUE(player.Sees("Players/EventSpecialRankingNode/Favourites")) << "the event draws the button";
    player.ShotAsItIs("special_tabs_ranking");

    PageRankingByHundreds(player, "Players/EventSpecialRankingNode", "ranking_next");

    // The first rival's favourites, as the server tells anyone, and the card to the rival's profile.
    player.Tap("Paging/Previous");
    player.WaitForText("No. 1–100");
    player.Settle();
    ShowFavouritesThenProfile(player, "Players/EventSpecialRankingNode", "favourites");
  });
  // One call in all, though several ranking pages were shown: the favourites are asked for when
  // they are opened, not with each page.
  const auto asked = Server().Calls("/api/events/character_ranking");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.front().payload.at("event_master_code").as_string(), EVENT);
  EXPECT_FALSE(asked.front().payload.at("display_code").as_string().empty());
}

JOURNEY(special_tabs, an_empty_ranking_shows_its_notice_with_the_controls_off) {
  // At the very start, with no points set, the ranking is still empty; a day later the journey
  // above meets a hundred rivals. OpenSubPage would write points, so the route is walked by hand.
  Server().SetTime(EVENT_START);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenEventTop(player, EVENT);
    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Ranking/Nobody");
    player.Wait(0.6);
    EXPECT_FALSE(Reacts("Paging/Next"));
    EXPECT_FALSE(Reacts("Paging/Previous"));
    EXPECT_FALSE(player.Sees("Bar/Mine"));
    player.ShotAsItIs("ranking_nobody");
  });
}

JOURNEY(special_tabs, a_key_story_shows_the_keys_held_and_opens_only_with_enough) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  // Home is reached once before the server's player is edited, and the next play finds the key and
  // the read mark in place.
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) {
    local::AddItem(me, "STORY_KEY", 1);
    local::MarkStoryRead(me, EPISODE_1);
  });
  Play([](Player& player) {
    OpenSubPage(player, 100, "Story", "Stories/Row#4");
    EXPECT_EQ(player.TextOf("Stories/Main/Chapter/Title"), "Cheer Week");
    EXPECT_TRUE(player.Sees("Stories/Row#3/LockCover") && player.Sees("Stories/Row#4/LockCover"));
    player.ShotAsItIs("special_tabs_stories");
    OpenKeyRelease(player, "Stories/Row#3");
    EXPECT_EQ(player.TextOf(KeyRelease("Held")), "×1");
    EXPECT_FALSE(Reacts(KeyRelease("Release"))) << "two keys are needed";
    player.ShotAsItIs("too_few_keys");
  });
  // Calls gathers over the whole journey, so this has to be asked before the second play releases
  // the story. It shows that opening the dialog alone spends nothing.
  EXPECT_TRUE(Server().Calls("/api/stories/use_item").empty());

  // Adds to the key already held: 1 + 2 = 3. The release costs two, so one is left at the end.
  Server().WithPlayer([](local::Player& me) { local::AddItem(me, "STORY_KEY", 2); });
  Play([](Player& player) {
    OpenSubPage(player, 100, "Story", "Stories/Row#4");
    OpenKeyRelease(player, "Stories/Row#3");
    EXPECT_EQ(player.TextOf(KeyRelease("Held")), "×3");
    ASSERT_TRUE(Reacts(KeyRelease("Release")));
    player.ShotAsItIs("special_tabs_unlock");
    player.Tap(KeyRelease("Release"));
    SpendStoryKeys(player);
    EXPECT_FALSE(Player::Sees("Stories/Row#3/LockCover")) << "the row is open, and new";
    EXPECT_TRUE(Player::Sees("Stories/Row#3/New"));
    player.ShotAsItIs("special_tabs_released");
  });
  const auto used = Server().Calls("/api/stories/use_item");
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used.front().payload.at("story_master_code").as_string(), EPISODE_2);
  int keys = 0;
  Server().WithPlayer([&](local::Player& me) { keys = local::ItemCount(me, "STORY_KEY"); });
  EXPECT_EQ(keys, 1);
}

JOURNEY(special_tabs, the_stories_name_the_school_chosen_in_their_pop_up_and_a_cancel_keeps_it) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenSubPage(player, 100, "Story", "Stories/Row#4");
    EXPECT_EQ(player.TextOf("Stories/Main/Chapter/ChangeStory"), "Harbourlight Academy");
    player.Tap("Stories/Main/Chapter/ChangeStory");
    player.WaitFor("ChangeStoryPopUp/Window/Ok");
    player.Shot("change_story");
    player.Tap("Choices/School2");
    player.Tap("ChangeStoryPopUp/Window/Ok");
    player.WaitUntilGone("ChangeStoryPopUp/Window/Ok");
    EXPECT_EQ(player.TextOf("Stories/Main/Chapter/ChangeStory"), "Emberhill High");
    player.Shot("stories_of_a_school");

    player.Settle();
    player.Tap("Stories/Main/Chapter/ChangeStory");
    player.WaitFor("ChangeStoryPopUp/Window/Cancel");
    player.Settle();
    // A different school is picked before the cancel; if the tap alone applied the choice, the
    // name would no longer read Emberhill High.
    player.Tap("Choices/School1");
    player.Tap("ChangeStoryPopUp/Window/Cancel");
    player.WaitUntilGone("ChangeStoryPopUp/Window/Cancel");
    EXPECT_EQ(player.TextOf("Stories/Main/Chapter/ChangeStory"), "Emberhill High");
  });
}

JOURNEY(special_tabs, the_story_badge_counts_new_stories_up_to_ninety_nine) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  std::vector<StoryMasterVO> stories;
  Server().WithWorld([&](local::World& world) { stories = world.masters.All<StoryMasterVO>(); });
  // Points into stories, so it is good only until the vector grows; the story is copied into model
  // before the loop pushes to it.
  const StoryMasterVO* prologue = nullptr;
  for (const auto& story : stories) {
    if (story.code == "story_70_0202_0000") prologue = &story;
  }
  ASSERT_TRUE(prologue);
  // With the prologue and the first episode, 100 and then 99 stories are new.
  const StoryMasterVO model = *prologue;
  // 98 copies and the two stories that are already new make 100, one more than the badge can
  // write, so it reads 99+.
  for (int n = 1; n <= 98; ++n) {
    StoryMasterVO extra = model;
    // Keeps the copies apart from the model and from each other: codes end in 5001 to 5098, and
    // the order runs from 101 to 198.
    extra.code = "story_70_0202_" + std::to_string(5000 + n);
    extra.episode = extra.order_index = 100 + n;
    stories.push_back(extra);
  }
  Server().SetTable(stories);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenEventTop(player, EVENT);
    EXPECT_EQ(player.TextOf("Story/Badge/Label"), "99+");
    player.ShotAsItIs("story_badge");
  });
  // Takes off the last copy alone: 97 copies and two stories make 99, the highest count shown as a
  // plain number.
  stories.pop_back();
  Server().SetTable(stories);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenEventTop(player, EVENT);
    EXPECT_EQ(player.TextOf("Story/Badge/Label"), "99");
  });
}

/// A friend who has given the event's characters points, and one who has not taken part.
void AddFriends(local::LocalServer& server) {
  server.WithPlayer([](local::Player& me) {
    local::World& world = me.world;
    // Returns a reference to the player kept in the world, so what is set through noa lands there.
    // The link is accepted at since and was sent a minute earlier.
    const auto befriend = [&](const std::string& name, int64_t since) -> local::Player& {
      local::Player& other = world.AddPlayer();
      other.State<local::UserState>().name = name;
      local::MainDeck(other)->card_id1 = local::AddCard(other, "card_1103").card->id;
      world.State<local::FriendLinksState>().links.push_back(
          {.from = other.id, .to = me.id, .sentAt = since - 60, .acceptedAt = since});
      return other;
    };
    local::Player& noa = befriend("Noa", world.now - 86400);
    // The total matches the characters' shares, 500 + 400 = 900.
    noa.State<local::EventPointsState>().points[EVENT] = 900;
    noa.State<local::SpecialEventState>().characters[EVENT] = {{"chara_0202", 500}, {"chara_0101", 400}};
    befriend("Rin", world.now - 3 * 86400);
  });
}

JOURNEY(special_tabs, the_friends_favourites_list_the_friends_who_take_part_and_show_their_characters) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play(SettleAtHome);
  // The links carry the player's own id, so the friends are added only after the player has
  // reached home once.
  AddFriends(Server());
  Play([](Player& player) {
    OpenSubPage(player, 100, "FriendRanking", "Bar/Sort");
    EXPECT_EQ(player.TextOf("EventFriendCharacterRankingNode/Name"), "Noa") << "Rin has not taken part";
    EXPECT_EQ(Sight::FindAll("EventFriendCharacterRankingNode/Name").size(), 1u);
    // The status line depends on the chosen order; this is what it says before any choice.
    EXPECT_NE(player.TextOf("EventFriendCharacterRankingNode/Status").find("Last seen"), std::string::npos);
    player.ShotAsItIs("friends");

    player.Tap("EventFriendCharacterRankingNode/Favourites");
    player.WaitFor("Favourites/Window");
    // Waits for at least three and then checks for exactly three: a fourth row would end the wait
    // too, and fail the check.
    player.WaitUntil("3 of Favourites/SubRankingNode/Name",
                     [] { return Sight::FindAll("Favourites/SubRankingNode/Name").size() >= 3; });
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Favourites/SubRankingNode/Name").size(), 3u) << "two characters, and an empty place";
    player.ShotAsItIs("friend_favourites");
    player.Tap("Favourites/Close");
    player.WaitUntilGone("Favourites/Window");

    // Sorted by friendship, the status tells since when.
    player.Tap("Bar/Sort");
    player.WaitFor("FriendSortDialog/Ok");
    player.Settle();
    player.Tap("FriendSortDialog/FriendSince");
    player.Tap("FriendSortDialog/Ok");
    player.WaitUntilGone("FriendSortDialog/Ok");
    // The button's label changes with the order, so its new text tells that the choice has been
    // taken up before the status is read.
    player.WaitForTextOf("Bar/Sort/Label", "Friends for");
    EXPECT_NE(player.TextOf("EventFriendCharacterRankingNode/Status").find("Friends"), std::string::npos);
    player.Shot("friends_by_friendship");
    player.Tap("EventFriendCharacterRankingNode/Card");
    player.WaitForScene("Profile");
  });
}

JOURNEY(special_tabs, without_friends_in_the_event_the_friends_favourites_say_so) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenSubPage(player, 100, "FriendRanking", "Bar/Sort/Cover");
    player.WaitFor("Panel/Nobody");
    EXPECT_FALSE(Reacts("Bar/Sort"));
    EXPECT_FALSE(Reacts("Bar/Order"));
    // Only the number of friends is checked; the limit after the slash is left open.
    EXPECT_EQ(player.TextOf("Count/Value").substr(0, 2), "0/");
    player.ShotAsItIs("friends_nobody");
  });
}

}  // namespace
}  // namespace tunora::journey
