/*
 * Drives the client against a local server through the valentine event's top page, ranking,
 * rewards, character page and stories. Each journey sets the server's clock and puts the event's
 * banner first before it plays; some then change the player's points, keys or read stories between
 * two runs, so that the later run meets the new state. That state and the recorded requests last
 * from run to run within a journey, so the order of runs, and the moment a request is counted,
 * matter. The sub pages share one scene, so arriving there is not enough: a step also waits for
 * something that belongs to the wanted page.
 */
#include "engine/core/scene.h"
#include "engine/graphics/raycast.h"
#include "engine/widgets/scroll_view.h"
#include "local_server/core/world.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/items.h"
#include "local_server/rules/special_event.h"
#include "local_server/rules/stories.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "screens/events/common/event_ranking_manager.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/routes/valentine.h"

// The valentine event's top page and its sub pages as a player meets them from the home screen's banner: the ranking,
// the rewards and the stories with their keys.
namespace tunora::journey {
namespace {

constexpr char EVENT[] = "event_valentine_01";
// The sample's valentine event (content/masters/events/valentine/event_masters.yaml).
constexpr int64_t EVENT_START = 1832976000;
// The last second of the event, not the first one after it: the start plus 14 days of 86,400 s,
// less one, gives 1834185599.
constexpr int64_t EVENT_END = 1834185599;
// A day and a second after EVENT_END. A clock set between the two finds the event over and its
// results not yet out, which is the state the counting journey needs.
constexpr int64_t RESULT_START = 1834272000;
constexpr int64_t RESULT_END = 1834790399;
constexpr char EPISODE_1[] = "story_70_0302_0001";
// In the story list this episode is Row#3 and the third is Row#4, as the two unlock requests at
// the end of the key journey confirm.
constexpr char EPISODE_2[] = "story_70_0302_0002";
constexpr char EPISODE_3[] = "story_70_0302_0003";

/// From home, with that much chocolate made, to the top page and on to one of its sub pages by a tap.
void OpenSubPage(Player& player, int points, const std::string& button, const std::string& ready) {
  // Expects to start from the home screen, since the banner there leads to the top page.
  OpenEventTopWithPoints(player, EVENT, points);
  player.Tap(button);
  player.WaitForScene("EventSubPage");
  // The scene's name arrives before its content does, and it is the same for every sub page. The
  // caller therefore names a control in `ready` that can be tapped only once the wanted page is
  // usable; a page that keeps that control off would never pass this wait.
  player.WaitUntil("the page", [&] { return Player::CanTap(ready); });
  player.Settle();
}

// Looks the manager up anew at each call, so no reference outlives a change of scene. Call it only
// while the ranking page is open, because the result is dereferenced at once.
EventRankingManager& Ranking() { return *Scene::FindComponent<EventRankingManager>(); }

JOURNEY(valentine_tabs, its_banner_opens_the_top_page_with_the_period_chocolate_rank_next_reward_and_story_badge) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenEventTopWithPoints(player, EVENT, 1234);
    EXPECT_EQ(player.TextOf("Period/Dates"), EventPeriodText(EVENT_START, EVENT_END));
    EXPECT_TRUE(player.Sees("Period/Held") && !player.Sees("Period/Result"));
    EXPECT_EQ(player.TextOf("Standing/Points"), "1,234");
    EXPECT_NE(player.TextOf("Standing/Rank"), "---");
    EXPECT_EQ(player.TextOf("Gift/Count"), "1,234") << "nothing has been given yet";
    EXPECT_EQ(player.TextOf("Gift/Label"), "Chocolate to give");
    EXPECT_EQ(player.TextOf("Gift/Heading"), "Make");
    // Past the last point reward at 1,200, a prize is drawn every 400.
    EXPECT_EQ(player.TextOf("Next/Name"), "Lucky Draw Reward");
    // The next draw is due at 1,200 + 400 = 1,600 points, and 1,600 - 1,234 leaves 366.
    EXPECT_EQ(player.TextOf("Balloon/Remaining"), "366");
    EXPECT_EQ(player.TextOf("Story/Badge/Label"), "2") << "the prologue and the first episode are new";
    EXPECT_TRUE(Reacts("Buttons/Ranking"));
    EXPECT_FALSE(player.Sees("Standing/Counting"));
    EXPECT_FALSE(player.Sees("FriendRanking")) << "the event has no friends' ranking";
    EXPECT_FALSE(player.Sees("Medals")) << "its songs cost no medals";
    player.ShotAsItIs("valentine_top");
  });
  // Counted before the second run, which opens the top page again and would add its own request to
  // the record.
  const auto calls = Server().Calls("/api/events");
  // Stops here unless there is exactly one call, as front() on an empty list is undefined.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().payload, ParseJson(R"({"event_master_code": "event_valentine_01"})"));

  Play([](Player& player) {
    OpenEventTopWithPoints(player, EVENT, 40);
    // Below the first point reward the balloon counts towards that reward instead of a draw: 100 -
    // 40 = 60.
    EXPECT_EQ(player.TextOf("Balloon/Remaining"), "60");
    EXPECT_EQ(player.TextOf("Next/Name"), "Pulse Gem");
    player.ShotAsItIs("valentine_first_reward");
  });
}

JOURNEY(valentine_tabs, while_the_results_are_counted_the_ranking_is_covered_and_the_rank_hidden) {
  // An hour after the end lies well before RESULT_START, so the ranking is closed while its
  // results are still being counted.
  Server().SetTime(EVENT_END + 3600);
  PutEventBannerFirst(Server(), EVENT);
  // Without its countdown the login offers no room, which another journey walks.
  std::vector<EventDetailMasterVO> details;
  // The rows are taken into a local list, so changing them there does not reach the server until
  // SetTable hands the list back. The other events' rows go back with it unaltered.
  Server().WithWorld([&](local::World& world) { details = world.masters.All<EventDetailMasterVO>(); });
  for (auto& detail : details) {
    if (detail.event_master_code == EVENT) detail.countdown_target_at = 0;
  }
  Server().SetTable(details);
  Play([](Player& player) {
    OpenEventTopWithPoints(player, EVENT, 500);
    // The dates already name the results' period, although the clock has not reached its start.
    EXPECT_EQ(player.TextOf("Period/Dates"), EventPeriodText(RESULT_START, RESULT_END));
    EXPECT_TRUE(player.Sees("Period/Result") && !player.Sees("Period/Held"));
    EXPECT_TRUE(player.Sees("Standing/Counting"));
    EXPECT_FALSE(player.Sees("Standing/Rank"));
    EXPECT_TRUE(player.Sees("Buttons/Ranking/Cover"));
    EXPECT_FALSE(Reacts("Buttons/Ranking"));
    player.ShotAsItIs("valentine_counting");

    // Only the ranking is closed during the count. The rewards still open, and their bar must hide
    // the rank in the same way as the top page.
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    player.WaitFor("Bar/Rank/Counting");
    player.Settle();
    EXPECT_FALSE(player.Sees("Bar/Rank/Value"));
    player.ShotAsItIs("valentine_counting_rewards");
  });
}

JOURNEY(valentine_tabs, the_ranking_pages_by_hundreds_jumps_to_a_border_and_shows_any_players_favourites) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenSubPage(player, 1, "Standing/Buttons/Ranking", "Paging/Next");
    EXPECT_EQ(player.TextOf("Ranking/Title"), "No. 1–100");
    // The first page has nothing before it. The loop further down relies on this end of the paging
    // when it goes back to the start.
    EXPECT_FALSE(Reacts("Paging/Previous"));
    EXPECT_EQ(player.TextOf("Players/EventValentineRankingNode/Points/Unit"), " pcs");
    EXPECT_TRUE(player.Sees("Players/EventValentineRankingNode/Favourites")) << "the event draws the button";
    EXPECT_EQ(player.TextOf("Bar/Border/Label"), "No. 1 and below");
    player.ShotAsItIs("valentine_ranking");

    PageRankingByHundreds(player, "Players/EventValentineRankingNode", "valentine_ranking_next");
    // RankingCount() tells how far the page starts into the ranking, not how many players it
    // shows: 0 on the first page, 100 after one step of a hundred.
    EXPECT_EQ(Ranking().RankingCount(), 100);

    // A border from the picker, which offers the plain bands that start within the ranked players.
    player.Tap("Bar/Border");
    player.WaitFor("Borders/Ok");
    player.Shot("valentine_ranking_borders");
    // The drag may come to rest on any of the plain bands, so the check below accepts each start
    // they can have, 0, 10 or 100, and prints the one it got.
    player.Drag("Borders/Tiers", {0, 400});
    player.Settle();
    player.Tap("Borders/Ok");
    player.WaitUntilGone("Borders/Ok");
    player.Settle();
    const int border = Ranking().RankingCount();
    EXPECT_TRUE(border == 0 || border == 10 || border == 100) << border;
    // Goes back to the first page from whichever border was picked, so that the favourites are
    // opened from the same rows each time. At 0 the loop must end, since the button no longer
    // reacts there.
    while (Ranking().RankingCount() > 0) {
      player.Tap("Paging/Previous");
      player.Settle();
    }

    // A rival's favourites, as the server tells anyone, and the card to the rival's profile.
    ShowFavouritesThenProfile(player, "Players/EventValentineRankingNode", "valentine_favourites");
  });
  const auto asked = Server().Calls("/api/events/character_ranking");
  // Paging and the jump to a border must not ask for favourites; the single request comes from
  // opening one player's.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.front().payload.at("event_master_code").as_string(), EVENT);
  EXPECT_FALSE(Server().Calls("/api/events/my_ranking").empty());
}

JOURNEY(valentine_tabs, an_empty_ranking_shows_its_notice_with_the_controls_off) {
  // The very first second of the event, and no points are given to the player, so nobody is ranked
  // yet.
  Server().SetTime(EVENT_START);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenEventTop(player, EVENT);
    // Walks the steps of OpenSubPage by hand, because that helper waits for a control that can be
    // tapped and the paging buttons stay off here. The notice is awaited instead.
    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Ranking/Nobody");
    player.Wait(0.6);
    EXPECT_FALSE(Reacts("Paging/Next"));
    EXPECT_FALSE(Reacts("Paging/Previous"));
    EXPECT_FALSE(player.Sees("Bar/Mine"));
    EXPECT_TRUE(player.Sees("Bar/Border/Cover"));
    player.ShotAsItIs("valentine_ranking_nobody");
  });
}

JOURNEY(valentine_tabs, the_rewards_list_the_points_with_the_draw_last_and_the_ranks_and_titles_in_their_tabs) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    // With 700 points the third reward, at 600, is reached and the fourth, at 1,200, is not, so
    // the checks below see both sides of the mark.
    OpenSubPage(player, 700, "Standing/Buttons/Rewards", "Tabs/Ranks");
    const auto rows = Sight::FindAll("Panel/Points/EventSpecialRewardNode");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Sight::TextsOf(*rows[0]->FindDeep("Title")), "Chocolate 100 pcs 達成");
    EXPECT_TRUE(rows[2]->FindDeep("Reached")->IsActiveSelf()) << "600 is reached";
    EXPECT_FALSE(rows[3]->FindDeep("Reached")->IsActiveSelf());
    const auto draw = Sight::FindAll("Panel/Points/RepeatRewardNode");
    ASSERT_EQ(draw.size(), 1u);
    // Screen heights grow upwards, so the smaller y is the lower row.
    EXPECT_LT(Sight::CenterOf(*draw.front()).y, Sight::CenterOf(*rows[3]).y) << "the draw comes last";
    // Where the list is longer than its view, it is scrolled on towards the last reward reached.
    const auto points = player.WaitFor("Panel/Points")->GetComponent<ScrollView>();
    // A list that fits its view cannot scroll, so the position is checked only when the content is
    // taller by more than one unit, which leaves room for rounding. The position starts at 1, and
    // a value below 0.99 shows that the list has moved on.
    if (ScreenRectOf(*points->Content()).size.y > ScreenRectOf(points->Viewport()).size.y + 1)
      EXPECT_LT(points->VerticalNormalizedPosition(), 0.99f);
    player.ShotAsItIs("valentine_rewards_points");

    player.Tap("Tabs/Ranks");
    // Waits for at least three rows and counts them exactly only after settling, so a surplus row
    // that arrives late fails the check instead of slipping past the wait.
    player.WaitUntil("3 of Panel/Ranks/RankingRewardNode",
                     [] { return Sight::FindAll("Panel/Ranks/RankingRewardNode").size() >= 3; });
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Panel/Ranks/RankingRewardNode").size(), 3u) << "the three plain bands";
    player.ShotAsItIs("valentine_rewards_ranks");
    player.Tap("Tabs/Decorations");
    player.WaitUntil("1 of Panel/Decorations/PointRewardNode",
                     [] { return Sight::FindAll("Panel/Decorations/PointRewardNode").size() >= 1; });
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Panel/Decorations/PointRewardNode").size(), 1u) << "the title of the best ten";
    player.ShotAsItIs("valentine_rewards_titles");
  });
}

JOURNEY(valentine_tabs, a_characters_page_opens_its_rank_rewards_and_stories_under_the_valentine_header) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play(SettleAtHome);
  // Every character at level 4, with 300 chocolates left to give.
  Server().WithPlayer([](local::Player& me) {
    // The figures must agree with each other: six characters at 600 each make the 3,600 spent, and
    // 3,900 - 3,600 leaves the 300 that the page shows as held.
    me.State<local::EventPointsState>().points[EVENT] = 3900;
    me.State<local::SpecialEventState>().spent[EVENT] = 3600;
    for (const char* who : {"chara_0101", "chara_0102", "chara_0103", "chara_0201", "chara_0202", "chara_0203"})
      me.State<local::SpecialEventState>().characters[EVENT].push_back({who, 600});
  });
  Play([](Player& player) {
    OpenEventTop(player, EVENT);
    player.Tap("Gift");
    player.WaitForScene("EventValentineCharacterList");
    player.WaitFor(std::string(VALENTINE_ICON) + "#1");
    player.Settle();
    player.Tap(std::string(VALENTINE_ICON) + "#1");
    player.WaitForScene("EventValentineCharacterDetail");
    player.WaitUntil("the page", [] { return Player::CanTap("Panel/Reward"); }, 12);
    player.Settle();
    // Taken from the selection while the character's page is open, so the later check of the
    // chapter's title holds for whichever character the tapped icon stands for.
    const std::string name = Proxy<EventValentineProxy>().SelectCharacter->CharacterMaster()->Name();

    player.Tap("Panel/Reward");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Special/List/EventSpecialCharacterRewardNode");
    player.Wait(0.8);
    // The character's rewards use the same scene as the event's, so the missing tabs prove that
    // the right one of the two views came up.
    EXPECT_FALSE(player.Sees("Rewards/Tabs"));
    EXPECT_EQ(player.TextOf("Special/Heading"), "Sweet Level Rewards");
    EXPECT_EQ(player.TextOf("Special/Held/Value"), "300");
    const auto rows = Sight::FindAll("Special/List/EventSpecialCharacterRewardNode");
    // The rows are for levels 2, 4, 5 and 6. A character at level 4 has therefore reached rows 0
    // and 1 but not row 2.
    ASSERT_EQ(rows.size(), 4u) << "levels 2, 4, 5 and 6 pay";
    EXPECT_EQ(Sight::TextsOf(*rows[0]->FindDeep("Title")), "Sweet Lv 2  (total 100 pcs)");
    EXPECT_TRUE(rows[1]->FindDeep("Reached")->IsActiveSelf()) << "the character's own level counts";
    EXPECT_FALSE(rows[2]->FindDeep("Reached")->IsActiveSelf());
    // The bar keeps the total ever made, 3,900, while the heading above shows the 300 still to
    // give.
    EXPECT_EQ(player.TextOf("Bar/Points/Value"), "3,900");
    player.ShotAsItIs("valentine_character_rewards");
    player.PressBack();
    player.WaitForScene("EventValentineCharacterDetail");

    player.WaitUntil("the page", [] { return Player::CanTap("Panel/Story"); }, 12);
    player.Tap("Panel/Story");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Another/List/Row");
    player.WaitForTextOf("Another/Chapter/Title", name);
    EXPECT_EQ(Sight::FindAll("Another/List/Row").size(), 1u) << "the story of the room, still locked";
    player.Shot("valentine_character_stories");
    player.PressBack();
    player.WaitForScene("EventValentineCharacterDetail");
  });
}

/// Leaves the story tab for the top page and comes back to it.
void BackToTheStories(Player& player) {
  // Call it with the story tab open and its pop-ups closed, so that going back leaves the tab
  // itself.
  player.PressBack();
  player.WaitForScene("EventPage");
  player.WaitUntil("the top page", [] { return Player::CanTap("Story"); });
  player.Tap("Story");
  player.WaitForScene("EventSubPage");
  player.WaitUntil("the stories", [] { return Player::CanTap("Stories/Row#4"); });
}

/// Whether the keys would unlock that row's story now, closing its pop-up again.
bool KeysWouldUnlock(Player& player, const std::string& row) {
  OpenKeyRelease(player, row);
  // Read before the pop-up closes, as the button goes with it. The button is only looked at, never
  // tapped, so asking costs no keys.
  const bool reacts = Reacts(KeyRelease("Release"));
  player.Tap("SpecialUnlockPopUp/Close");
  // Without this wait the next tap could meet the closing pop-up instead of a row.
  player.WaitUntilGone("SpecialUnlockPopUp/ReleaseGroup");
  return reacts;
}

JOURNEY(valentine_tabs, the_stories_name_the_school_chosen_in_their_pop_up) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play([](Player& player) {
    OpenSubPage(player, 100, "Story", "Stories/Row#4");
    EXPECT_EQ(player.TextOf("Stories/Main/Chapter/ChangeStory"), "Harbourlight Academy");
    player.Tap("Stories/Main/Chapter/ChangeStory");
    player.WaitFor("ChangeStoryPopUp/Window/Ok");
    player.Settle();
    player.Tap("Choices/School2");
    player.Tap("ChangeStoryPopUp/Window/Ok");
    player.WaitUntilGone("ChangeStoryPopUp/Window/Ok");
    // The heading changes only after the pop-up is confirmed and gone; choosing a school in it is
    // not yet enough.
    EXPECT_EQ(player.TextOf("Stories/Main/Chapter/ChangeStory"), "Emberhill High");
    player.ShotAsItIs("valentine_stories_of_a_school");
  });
}

// Keys unlock an episode only once the one before it has been read: open but unread is not enough, neither while
// the first episode waits nor right after the second is unlocked, and the row reads the same after leaving the tab
// and coming back; once the second is read, the third opens with what is left.
JOURNEY(valentine_tabs, a_key_story_shows_the_keys_held_and_opens_with_enough_once_the_one_before_is_read) {
  Server().SetTime(EVENT_START + 86400);
  PutEventBannerFirst(Server(), EVENT);
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& me) { local::AddItem(me, "STORY_KEY", 1); });
  Play([](Player& player) {
    OpenSubPage(player, 100, "Story", "Stories/Row#4");
    EXPECT_EQ(player.TextOf("Stories/Main/Chapter/Title"), "Sweet Rally");
    player.ShotAsItIs("valentine_stories");
    OpenKeyRelease(player, "Stories/Row#3");
    EXPECT_EQ(player.TextOf(KeyRelease("Held")), "×1");
    EXPECT_FALSE(Reacts(KeyRelease("Release"))) << "two keys are needed";
    player.ShotAsItIs("valentine_too_few_keys");
  });
  // Looking at the pop-up must not send an unlock. The same check follows the next run, where the
  // keys would suffice.
  EXPECT_TRUE(Server().Calls("/api/stories/use_item").empty());

  // Makes 1 + 3 = 4 keys, more than the two needed, so in the next run only the unread first
  // episode can hold the button back.
  Server().WithPlayer([](local::Player& me) { local::AddItem(me, "STORY_KEY", 3); });
  Play([](Player& player) {
    OpenSubPage(player, 100, "Story", "Stories/Row#4");
    OpenKeyRelease(player, "Stories/Row#3");
    EXPECT_EQ(player.TextOf(KeyRelease("Held")), "×4");
    EXPECT_FALSE(Reacts(KeyRelease("Release"))) << "the first episode is open but unread";
    EXPECT_TRUE(player.Sees(KeyRelease("Condition")));
    player.ShotAsItIs("valentine_before_it_is_read");
    player.Tap("SpecialUnlockPopUp/Close");
    player.WaitUntilGone("SpecialUnlockPopUp/ReleaseGroup");
    EXPECT_FALSE(KeysWouldUnlock(player, "Stories/Row#4")) << "the second episode is locked";
  });
  EXPECT_TRUE(Server().Calls("/api/stories/use_item").empty());

  Server().WithPlayer([](local::Player& me) { local::MarkStoryRead(me, EPISODE_1); });
  Play([](Player& player) {
    OpenSubPage(player, 100, "Story", "Stories/Row#4");
    OpenKeyRelease(player, "Stories/Row#3");
    // Ends this run's steps if the button is off, since the taps that follow would wait for an
    // unlock that cannot come.
    ASSERT_TRUE(Reacts(KeyRelease("Release")));
    player.ShotAsItIs("valentine_unlock");
    player.Tap(KeyRelease("Release"));
    SpendStoryKeys(player);
    EXPECT_FALSE(Player::Sees("Stories/Row#3/LockCover")) << "the row is open, and new";
    EXPECT_TRUE(Player::Sees("Stories/Row#3/New"));
    player.ShotAsItIs("valentine_released");
    player.Tap("ReleaseStoryPopUp/Cancel");
    player.WaitUntilGone("ReleaseStoryPopUp/Cancel");

    // Two of the four keys are left and the third episode costs one, so it is the unread second
    // episode, not a lack of keys, that keeps the button off.
    EXPECT_FALSE(KeysWouldUnlock(player, "Stories/Row#4")) << "right after the unlock the second is unread";
    BackToTheStories(player);
    EXPECT_FALSE(KeysWouldUnlock(player, "Stories/Row#4")) << "nor after leaving and coming back";
  });

  Server().WithPlayer([](local::Player& me) { local::MarkStoryRead(me, EPISODE_2); });
  Play([](Player& player) {
    OpenSubPage(player, 100, "Story", "Stories/Row#4");
    OpenKeyRelease(player, "Stories/Row#4");
    // 4 held less 2 for the second episode, which also shows that the earlier looks at the pop-up
    // spent nothing.
    EXPECT_EQ(player.TextOf(KeyRelease("Held")), "×2");
    EXPECT_TRUE(Reacts(KeyRelease("Release"))) << "the second episode is read";
    player.ShotAsItIs("valentine_next_can_open");
    player.Tap(KeyRelease("Release"));
    SpendStoryKeys(player);
  });
  const auto used = Server().Calls("/api/stories/use_item");
  // One request for each unlock, in the order they were made; the size is settled first because
  // front() and back() need a list that is not empty.
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(used.front().payload.at("story_master_code").as_string(), EPISODE_2);
  EXPECT_EQ(used.back().payload.at("story_master_code").as_string(), EPISODE_3);
  int keys = 0;
  Server().WithPlayer([&](local::Player& me) { keys = local::ItemCount(me, "STORY_KEY"); });
  // The whole account: 1 + 3 keys given, 2 spent on the second episode and 1 on the third, leaves
  // 1.
  EXPECT_EQ(keys, 1);
}

}  // namespace
}  // namespace tunora::journey
