#include "engine/audio/audio.h"
#include "engine/format/date_time.h"
#include "engine/graphics/raycast.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "local_server/rules/user.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/home/banner_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "screens/events/common/event_story_list_icons.h"
#include "screens/home/home/home_banner.h"
#include "screens/result/common/result_page.h"
#include "screens/story/menu/story_event.h"
#include "server/vo/story_master_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/damaged_packs.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/gacha.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"
#include "tests/journeys/story/story_scene_gallery.h"

namespace tunora::journey {
namespace {

constexpr char MENU_BGM[] = "bgm_32_0001_0007";

bool Plays(const std::string& cue) { return std::ranges::count(Audio::PlayingCues(), cue) > 0; }

/// Each pooled row of the event chapters shows the chapter of its place in the list.
void ExpectRowsShowTheirChapters(Player& player, const std::string& when) {
  const auto& page = *player.WaitFor("Event")->GetComponent<StoryEvent>();
  const auto& chapters = page.EventChapters()->Chapters();
  constexpr float STEP = 128 + 12;
  constexpr float PADDING_TOP = 16;
  for (const Ref<Transform>& row : page.Pool().Nodes()) {
    const int place = static_cast<int>(std::lround((-row->AnchoredPosition().y - PADDING_TOP) / STEP));
    ASSERT_LT(place, static_cast<int>(chapters.size())) << when;
    EXPECT_EQ(row->Owner().GetComponent<EventStoryListIcon>()->StoryChapter(), chapters[place])
        << when << ": the row at place " << place;
  }
}

/// Until the chapter list has drawn its rows up to that index and stopped gliding.
void WaitForChapters(Player& player, const StoryEvent& page, int index, const std::string& what) {
  std::optional<Vec2> last;
  player.WaitUntil(what + " at rest", [&] {
    const Vec2 now = Sight::CenterOf(page.Pool().Nodes().front()->Owner());
    return page.Pool().Index() == index && std::exchange(last, now) == now;
  });
}

const std::vector<std::string> AN_EMPTY_COURT{"Nobody has booked the court all week", "Two players is not a club",
                                              "Then we find four more"};

std::string EpisodeRow(int n) { return "MainStoryChapterList/MainStoryChapterListIcon#" + std::to_string(n); }

/// A row's mark lies wholly inside the list that shows it, not cut off by the list's edges.
void ExpectWholeInList(Player& player, const std::string& mark, const std::string& list) {
  const Rect shown = ScreenRectOf(player.WaitFor(list + "/Viewport")->GetTransform());
  const Rect tag = ScreenRectOf(player.WaitFor(mark)->GetTransform());
  constexpr float SLACK = 0.5f;  // pixels
  EXPECT_TRUE(tag.min.x >= shown.min.x - SLACK && tag.min.y >= shown.min.y - SLACK &&
              tag.Max().x <= shown.Max().x + SLACK && tag.Max().y <= shown.Max().y + SLACK)
      << mark << " at " << tag.min.x << ", " << tag.min.y << " to " << tag.Max().x << ", " << tag.Max().y
      << " is cut off by " << list << " at " << shown.min.x << ", " << shown.min.y << " to " << shown.Max().x << ", "
      << shown.Max().y;
}

JOURNEY(story_menu, the_main_road_leads_to_an_episode_and_back_to_its_chapter) {
  Play([](Player& player) {
    OpenStoryMenu(player);
    player.ShotAsItIs("top");
    EXPECT_TRUE(player.Sees("Menu/main/New")) << "nothing of the main story has been read";
    EXPECT_FALSE(player.Sees("Birthday")) << "nobody has a birthday today";

    player.Tap("Menu/main");
    player.WaitFor("EditionPopUp/StoryEditionNode#2");
    player.Shot("edition_pop_up");
    EXPECT_TRUE(player.Sees("StoryEditionNode#2/Lock")) << "the second season wants a higher rank";
    player.Tap("StoryEditionNode#2");
    // A locked season cannot be chosen.
    player.WaitFor("EditionPopUp");
    player.Tap("EditionPopUp/Close");
    player.WaitUntilGone("EditionPopUp");
    EXPECT_TRUE(Player::CanTap("Menu/main")) << "closing without a choice leaves the top page";

    player.Tap("Menu/main");
    player.Tap("StoryEditionNode#1");
    player.WaitUntil("the chapters", [] { return Player::CanTap("MainStoryList/MainStoryListIcon#2"); });
    player.Shot("chapters");
    ExpectWholeInList(player, "MainStoryListIcon#1/New", "MainStoryList");
    EXPECT_EQ(player.TextOf("MainStoryListIcon#1/Chapter"), "Chapter 0") << "the tutorial's prologue comes first";
    EXPECT_EQ(player.TextOf("MainStoryListIcon#2/Chapter"), "Chapter 1");

    player.Tap("MainStoryListIcon#2");
    player.WaitUntil("the episodes", [] { return Player::CanTap(EpisodeRow(1) + "/List"); });
    player.Shot("episodes");
    ExpectWholeInList(player, EpisodeRow(1) + "/List/New", "MainStoryChapterList");
    for (int n = 1; n <= 3; ++n) {
      EXPECT_THAT(player.TextOf(EpisodeRow(n)), testing::HasSubstr("Episode " + std::to_string(n)))
          << "the episodes shown follow one another";
    }
    EXPECT_FALSE(player.Sees(EpisodeRow(4))) << "the episodes after the next to read wait unseen";
    // Read in order: only the first episode is open to a player who has read none, and the second waits for it.
    EXPECT_FALSE(player.Sees(EpisodeRow(1) + "/Lock"));
    EXPECT_TRUE(player.Sees(EpisodeRow(1) + "/New"));
    EXPECT_TRUE(player.Sees(EpisodeRow(2) + "/Lock/Icon")) << "the second episode is open while the first is unread";
    EXPECT_FALSE(player.Sees(EpisodeRow(2) + "/New"));
    EXPECT_TRUE(player.Sees(EpisodeRow(3) + "/Date")) << "the extra shows its date";
    EXPECT_FALSE(player.Sees(EpisodeRow(3) + "/Lock/Icon"));
    EXPECT_THAT(player.TextOf(EpisodeRow(3)), testing::HasSubstr("Out on 2025/12/01"));

    ReadStory(player, EpisodeRow(1) + "/List", AN_EMPTY_COURT);
    player.WaitFor("StoryRewardPopup/Close");
    player.Shot("reward");
    EXPECT_TRUE(Player::SeesText("Growth Point"));
    player.Tap("StoryRewardPopup/Close");

    player.WaitForScene("Story");
    player.WaitUntil("the chapter again", [] { return Player::CanTap(EpisodeRow(4) + "/List"); });
    player.Shot("episodes_after_reading");
    EXPECT_FALSE(player.Sees(EpisodeRow(1) + "/New")) << "a story read loses its mark";
    EXPECT_FALSE(player.Sees(EpisodeRow(2) + "/Lock")) << "the next episode is open";
    EXPECT_TRUE(player.Sees(EpisodeRow(2) + "/New"));
    EXPECT_TRUE(player.Sees(EpisodeRow(4) + "/Lock/Icon")) << "the episode after it waits for it";

    // Read again: no reward, and straight back.
    ReadStory(player, EpisodeRow(1) + "/List", AN_EMPTY_COURT);
    player.WaitForScene("Story");
    player.WaitUntil("the chapter again", [] { return Player::CanTap(EpisodeRow(4) + "/List"); });
    EXPECT_FALSE(player.Sees("StoryRewardPopup"));
    player.PressBack();
    player.WaitUntil("the chapters", [] { return Player::CanTap("MainStoryListIcon#1"); });
  });
  EXPECT_EQ(Server().Calls("/api/collections/clear_story").size(), 2u);
  EXPECT_EQ(Server().Calls("/api/collections/remove_new_mark").size(), 1u) << "only the first reading was new";
}

local::UserState HoldingsOnServer(Player& player) {
  return player.OnServer([](local::LocalServer& server) {
    local::UserState user;
    server.WithPlayer([&](local::Player& account) { user = account.State<local::UserState>(); });
    return user;
  });
}

// From the menu's top, by the main story's first season, to the episodes of a chapter at rest.
void OpenMainChapter(Player& player, int chapter) {
  const std::string icon = "MainStoryListIcon#" + std::to_string(chapter);
  OpenStoryMenu(player);
  player.Tap("Menu/main");
  player.Tap("StoryEditionNode#1");
  player.WaitUntil("the chapters", [&] { return Player::CanTap("MainStoryList/" + icon); });
  player.Settle();
  player.Tap(icon);
  player.WaitUntil("the episodes", [] { return Player::CanTap(EpisodeRow(1) + "/List"); });
  player.Settle();
}

// From a chapter's episodes, back by back, to the menu's top and on to Home.
void BackHomeFromTheEpisodes(Player& player) {
  player.PressBack();
  player.WaitUntil("the chapters", [] { return Player::CanTap("MainStoryListIcon#1"); });
  player.Settle();
  player.PressBack();
  player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
  player.Settle();
  player.PressBack();
  player.WaitForScene("Home");
}

// What an episode gives is the player's at once, with no new start: the growth points of the first and the gems of the
// second show in the header of the chapter that the story returns to, and the gems on the gacha's holdings.
JOURNEY(story_menu, the_points_and_gems_that_episodes_give_show_at_once_in_the_header_and_the_gacha) {
  Play([](Player& player) {
    OpenMainChapter(player, 2);
    const local::UserState before = HoldingsOnServer(player);

    ReadStory(player, EpisodeRow(1) + "/List", AN_EMPTY_COURT);
    player.WaitFor("StoryRewardPopup/Close");
    player.Tap("StoryRewardPopup/Close");
    player.WaitForScene("Story");
    player.WaitUntil("the chapter again", [] { return Player::CanTap(EpisodeRow(2) + "/List"); });
    player.Settle();
    const local::UserState afterTheFirst = HoldingsOnServer(player);
    ASSERT_GT(afterTheFirst.growthPoints, before.growthPoints) << "the first episode gives growth points";
    EXPECT_EQ(player.TextOf("HeaderGroup/Growth/Label"), GroupedNumber(afterTheFirst.growthPoints));

    player.Tap(EpisodeRow(2) + "/List");
    ReadTheScriptThrough(player);
    player.WaitFor("StoryRewardPopup/Close");
    player.WaitForText("Pulse Gem");
    player.Tap("StoryRewardPopup/Close");
    player.WaitForScene("Story");
    player.WaitUntil("the chapter again", [] { return Player::CanTap(EpisodeRow(3) + "/List"); });
    player.Settle();
    const local::UserState afterTheSecond = HoldingsOnServer(player);
    ASSERT_GT(afterTheSecond.freeGems, afterTheFirst.freeGems) << "the second episode gives gems";
    const int gems = afterTheSecond.freeGems + afterTheSecond.paidGems;
    EXPECT_EQ(player.TextOf("HeaderGroup/Status/Gems/Label"), GroupedNumber(gems));
    player.Shot("header_after_the_gems");

    BackHomeFromTheEpisodes(player);
    SettleAtHome(player);
    OpenGacha(player);
    EXPECT_EQ(player.TextOf("HeaderGroup/Status/Gems/Label"), GroupedNumber(gems));
    EXPECT_EQ(player.TextOf("Explain/Holding/Free"), std::to_string(afterTheSecond.freeGems));
    player.Shot("gacha_after_the_gems");
  });
}

JOURNEY(story_menu, with_one_season_the_chapters_open_at_once) {
  Server().SetTable<StoryEditionMasterVO>({{.code = "story_edition_0001",
                                            .title = "Season 1: Spring",
                                            .file_name = "0001",
                                            .require_user_rank = 1,
                                            .order_index = 1}});
  Play([](Player& player) {
    OpenStoryMenu(player);
    player.Tap("Menu/main");
    player.WaitUntil("the chapters", [] { return Player::CanTap("MainStoryList/MainStoryListIcon#1"); });
    EXPECT_FALSE(player.Sees("EditionPopUp")) << "one season needs no choice";
  });
}

JOURNEY(story_menu, back_leads_from_the_chapters_to_the_top_and_home) {
  Play([](Player& player) {
    OpenMainChapter(player, 1);
    BackHomeFromTheEpisodes(player);
    player.Settle();
    player.Tap("MenuButton");
    player.Tap("MenuDialog/Story");
    player.WaitForScene("Story");
    player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
  });
}

/// A refused request for the menu's top leads to the title, as every refused request does, without the menu coming in.
JOURNEY(story_menu, a_refused_top_leads_to_the_title) {
  Play([](Player& player) {
    SettleAtHome(player);
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/stories"); });
    player.Tap("MainButtons/Story");
    player.WaitForText("You will return to the title screen.");
    player.Tap("SystemDialog/Ok");
    player.WaitForScene("Title");
  });
}

JOURNEY(story_menu, the_event_chapters_scroll_past_their_pool_and_a_chapter_plays_its_event) {
  Play([](Player& player) {
    OpenStoryMenu(player);
    EXPECT_TRUE(Plays(MENU_BGM));
    player.Tap("Menu/event");
    player.WaitUntil("the chapters", [] { return Player::CanTap("EventStoryChapterList/EventStoryListIcon#1"); });
    player.Shot("event_chapters");
    const auto& page = *player.WaitFor("Event")->GetComponent<StoryEvent>();
    EXPECT_GT(page.EventChapters()->Chapters().size(), 12u);
    EXPECT_EQ(page.Pool().Nodes().size(), 12u) << "only the pool's rows exist";
    ExpectRowsShowTheirChapters(player, "at the top");

    for (int drag = 0; drag < 6; ++drag) player.Drag("EventStoryChapterList", {0, 500}, 0.2);
    WaitForChapters(player, page, static_cast<int>(page.EventChapters()->Chapters().size()) - 1, "the last chapter");
    EXPECT_EQ(page.Pool().Index(), static_cast<int>(page.EventChapters()->Chapters().size()) - 1)
        << "the last chapter is drawn at the bottom";
    ExpectRowsShowTheirChapters(player, "at the bottom");
    player.ShotAsItIs("event_chapters_bottom");
    for (int drag = 0; drag < 6; ++drag) player.Drag("EventStoryChapterList", {0, -500}, 0.2);
    WaitForChapters(player, page, 11, "the first chapters");
    EXPECT_EQ(page.Pool().Index(), 11);
    ExpectRowsShowTheirChapters(player, "back at the top");

    // Newer chapters stand above it.
    player.Drag("EventStoryChapterList", {0, 160}, 0.3);
    player.Settle();
    player.TapText("Rain Delay");
    player.WaitUntil("the chapter's stories",
                     [] { return Player::CanTap("EventStoryList/EventStoryChapterListIcon#2"); });
    player.Shot("event_stories");
    EXPECT_TRUE(player.Sees("Event/EventBg")) << "the event's picture";
    EXPECT_TRUE(Plays("bgm_32_0001_0009")) << "the event's music";
    EXPECT_FALSE(player.Sees("Stories/Chapter/Birthday"));
    EXPECT_THAT(player.TextOf("Stories/Chapter/Period"), testing::HasSubstr(" 〜 "));

    player.PressBack();
    player.WaitFor("EventStoryChapterList");
    player.Settle();
    player.Drag("EventStoryChapterList", {0, -160}, 0.3);
    player.WaitUntil("the chapters again", [] { return Player::CanTap("EventStoryListIcon#1"); });
    // The menu's own music is back.
    player.WaitUntil("the menu's music", [] { return Plays(MENU_BGM); });
    player.PressBack();
    player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
  });
}

JOURNEY(story_menu, a_birthday_leads_to_its_chapter_from_the_top_page_and_the_banner) {
  AdvanceDate(DateTime::Local(2027, 8, 3, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  Play([](Player& player) {
    OpenStoryMenu(player);
    ASSERT_TRUE(player.Sees("Birthday"));
    EXPECT_EQ(player.TextOf("Birthday/Name"), "Milo Tanabe");
    player.ShotAsItIs("birthday_top");
    player.Tap("Birthday");
    player.WaitUntil("the birthday chapter", [] { return Player::Sees("EventStoryList/EventStoryChapterListIcon"); });
    player.Shot("birthday_chapter");
    EXPECT_TRUE(player.Sees("Stories/Chapter/Birthday"));
    EXPECT_THAT(player.TextOf("Stories/Chapter/Period"), testing::Not(testing::HasSubstr("〜")))
        << "a birthday has one date";
    player.PressBack();
    player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
    player.Settle();
    player.PressBack();
    player.WaitForScene("Home");
    player.Shot("home_on_a_birthday");

    player.WaitUntil(
        "the birthday banner",
        [] {
          const auto banners = Sight::FindAll("Banners");
          if (banners.empty()) return false;
          const Ref<GameObject> top = Sight::TopmostAt(Sight::CenterOf(*banners.front()));
          const auto banner = top ? top->GetComponentInParent<HomeBanner>() : nullptr;
          return banner && banner->Banner()->LinkTarget() == "Story";
        },
        60);
    player.Tap("Banners");
    player.WaitForScene("Story");
    player.WaitUntil("the birthday chapter", [] { return Player::Sees("EventStoryList/EventStoryChapterListIcon"); });
    player.Settle();
    player.PressBack();
    player.WaitForScene("Home");
  });
}

constexpr char SUNSET_RIVALS[] = "Sunset Rivals";
/// The row of the event chapter list that shows the chapter of that title.
Ref<EventStoryListIcon> ChapterRow(Player& player, const std::string& title) {
  const auto& page = *player.WaitFor("Event")->GetComponent<StoryEvent>();
  for (const Ref<Transform>& row : page.Pool().Nodes()) {
    const auto icon = row->Owner().GetComponent<EventStoryListIcon>();
    if (icon->StoryChapter() && icon->StoryChapter()->StoryChapterMaster()->Title() == title) return icon;
  }
  return nullptr;
}

int RewardRows() {
  int rows = 0;
  for (const auto& row : Sight::FindAll("StoryRewardPopup/Node")) rows += row->IsActiveInHierarchy() ? 1 : 0;
  return rows;
}

int HeldOnServer(local::LocalServer& server, const std::string& item) {
  int held = 0;
  server.WithPlayer([&](local::Player& player) { held = local::ItemCount(player, item); });
  return held;
}

const std::vector<std::string> BEFORE_THE_SONG{"So this is your court", "We came all this way", "Lights are on"};
const std::vector<std::string> AFTER_THE_SONG{"Not bad. Not bad at all", "Next time we play on our court"};
const std::vector<std::string> THE_PROLOGUE{"A letter from the school", "Floodlights, a real crowd"};
const std::vector<std::string> THE_KEY_STORY{"One more thing before we go", "Same time next month"};

// An event's chapter: the prologue (row 1), the first episode with its song (row 2), the second episode opened with
// keys (row 3) and the epilogue (row 4), which reading the prologue opens.
JOURNEY(story_menu, an_event_chapter_plays_its_song_pays_its_keys_and_opens_its_key_story) {
  Play([](Player& player) {
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    player.ShotAsItIs("sunset_rivals");
    EXPECT_TRUE(player.Sees(StoryRow(2) + "/Song"));
    EXPECT_TRUE(player.Sees(StoryRow(3) + "/LockCover"));
    EXPECT_TRUE(player.Sees(StoryRow(4) + "/LockCover"));

    // The first episode is new: its song is played, and it pays two keys and the song, one row a difficulty.
    ReadStory(player, StoryRow(2), BEFORE_THE_SONG);
    player.WaitFor("game_skip_dialog/Dialog/Play");
    player.Settle();
    EXPECT_FALSE(Player::Sees("game_skip_dialog/Dialog/Skip")) << "a new story's song is played";
    player.ShotAsItIs("song_dialog");
    player.Tap("game_skip_dialog/Dialog/Play");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    player.WaitForScene("VazararovScene");
    ReadStoryLines(player, AFTER_THE_SONG);
    player.WaitFor("StoryRewardPopup/Close");
    player.WaitUntil("five rewards", [] { return RewardRows() >= 5; });
    player.Settle();
    EXPECT_EQ(RewardRows(), 5);
    for (const char* difficulty : {"EASY", "NORMAL", "HARD", "EXPERT"}) EXPECT_TRUE(Player::SeesText(difficulty));
    EXPECT_TRUE(Player::Sees("StoryRewardPopup/MoveMusicSelect"));
    player.ShotAsItIs("song_rewards");

    // The song's button leads to the song list with that song chosen; from there, Home and the chapter again.
    player.Tap("StoryRewardPopup/MoveMusicSelect");
    player.WaitForScene("MusicSelect");
    player.WaitUntil("the song list", [] { return Proxy<MusicSelectProxy>().PullSelectedMusic() != nullptr; });
    EXPECT_EQ(Proxy<MusicSelectProxy>().PullSelectedMusic()->ProfileMasterCode(), "music_profile_30_0202_0002");
    player.Shot("song_list_with_the_song");
    player.PressBack();
    player.WaitForScene("Home");
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    EXPECT_FALSE(player.Sees(StoryRow(2) + "/New")) << "a story read loses its mark";
    player.ShotAsItIs("after_the_song");

    // The key story, now that the episode before it is read.
    player.Tap(StoryRow(3));
    player.WaitFor("StoryUnLockPopUp/Release");
    player.WaitForTextOf("StoryUnLockPopUp/Held", "×2");
    EXPECT_TRUE(player.WaitFor("StoryUnLockPopUp/Release")->GetComponent<Button>()->Interactable());
    player.Shot("key_story");
    player.Tap("StoryUnLockPopUp/Release");
    player.WaitFor("ReleaseStoryPopUp/Ok");
    player.WaitForTextOf("ReleaseStoryPopUp/Diff/Before", "2");
    EXPECT_EQ(player.TextOf("ReleaseStoryPopUp/Diff/After"), "0");
    player.Shot("key_check");
    // The answer is cut off halfway after the server has run the unlock; tried again from the dialog, the keys are
    // still taken once.
    player.OnServer([](local::LocalServer& server) { server.CutNext("/api/stories/use_item"); });
    player.Tap("ReleaseStoryPopUp/Ok");
    player.WaitUntil("the cut answer's dialog", [] { return Player::CanTap("Yes"); });
    player.ShotAsItIs("key_unlock_cut");
    player.Tap("Yes");
    player.WaitForText("Story Unlocked!");
    player.Shot("key_released");
    EXPECT_FALSE(Player::Sees(StoryRow(3) + "/LockCover"));
    EXPECT_TRUE(Player::Sees(StoryRow(3) + "/New"));

    // Closed without reading, and back: the chapter is marked new and counts the story the keys opened.
    player.Tap("ReleaseStoryPopUp/Cancel");
    player.WaitUntilGone("ReleaseStoryPopUp/Ok");
    player.PressBack();
    player.WaitUntil("the chapters again", [] { return Player::CanTap("EventStoryListIcon#1"); });
    player.Settle();
    {
      const Ref<EventStoryListIcon> chapter = ChapterRow(player, SUNSET_RIVALS);
      ASSERT_TRUE(chapter);
      EXPECT_TRUE(chapter->m_NewObj->IsActiveInHierarchy());
      EXPECT_EQ(chapter->m_StoryUnLockCountText->GetText(), "3/4");
    }
    player.ShotAsItIs("chapters_after_the_keys");
    player.TapText(SUNSET_RIVALS);
    player.WaitUntil("the chapter's stories", [] { return Player::CanTap(StoryRow(3)); });
    player.Settle();
    ReadStory(player, StoryRow(3), THE_KEY_STORY);
    CloseRewardsBackOnTheStories(player, 3);

    // The prologue opens the epilogue.
    ReadStory(player, StoryRow(1), THE_PROLOGUE);
    CloseRewardsBackOnTheStories(player, 1);
    EXPECT_FALSE(player.Sees(StoryRow(4) + "/LockCover")) << "the prologue opened the epilogue";
    EXPECT_TRUE(player.Sees(StoryRow(4) + "/New"));

    // Back: every story of the chapter open, the epilogue still new; back again, the menu's own music.
    player.PressBack();
    player.WaitUntil("the chapters again", [] { return Player::CanTap("EventStoryListIcon#1"); });
    player.Settle();
    const Ref<EventStoryListIcon> chapter = ChapterRow(player, SUNSET_RIVALS);
    ASSERT_TRUE(chapter);
    EXPECT_TRUE(chapter->m_NewObj->IsActiveInHierarchy());
    EXPECT_EQ(chapter->m_StoryUnLockCountText->GetText(), "4/4");
    player.ShotAsItIs("chapters_all_open");
    player.PressBack();
    player.WaitUntil("the top page", [] { return Player::CanTap("Menu/main"); });
    EXPECT_TRUE(Plays(MENU_BGM));
  });
  EXPECT_EQ(HeldOnServer(Server(), "STORY_KEY"), 0) << "the two keys paid were spent once";
  EXPECT_EQ(Server().Calls("/api/stories/use_item").size(), 2u) << "the cut one and its retry";
  EXPECT_EQ(Server().Calls("/api/collections/story_game_end").size(), 1u);

  Play([](Player& player) {
    // Read again: the song may be skipped, the end script follows, and nothing is paid.
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    ReadStory(player, StoryRow(2), BEFORE_THE_SONG);
    player.WaitFor("game_skip_dialog/Dialog/Skip");
    player.WaitFor("game_skip_dialog/Dialog/PlayBeside");
    player.Shot("song_dialog_read_before");
    player.Tap("game_skip_dialog/Dialog/Skip");
    player.WaitUntil("the part after the song", [] {
      return Proxy<StoryProxy>().StoryState() == StoryProxy::StoryStates::After && CurrentScene() == "VazararovScene";
    });
    ReadStoryLines(player, AFTER_THE_SONG);
    BackOnTheStories(player, 2);
    EXPECT_FALSE(Player::Sees("StoryRewardPopup/Close"));

    // Played again and given up: back on the list, with no clear.
    ReadStory(player, StoryRow(2), BEFORE_THE_SONG);
    player.WaitFor("game_skip_dialog/Dialog/PlayBeside");
    player.Settle();
    player.Tap("game_skip_dialog/Dialog/PlayBeside");
    player.WaitForScene("MusicalScene");
    player.WaitUntil("the play runs", [] {
      return Musical::IsInstanced() && Musical::SI()->GetSequence() == MusicalSequence::GAME_GOING;
    });
    player.Tap("Pause");
    player.Tap("PauseDialog/Left");
    player.Tap("NoGameDialog/Right");
    BackOnTheStories(player, 2);
    EXPECT_EQ(Proxy<StoryProxy>().StoryState(), StoryProxy::StoryStates::End);
  });
  EXPECT_EQ(Server().Calls("/api/collections/clear_story").size(), 4u) << "the song given up sent no clear";
}

constexpr char EVENING_MATCH_PACK[] = "in_game/story/story/story_30_0150_0001.orvex3d";
constexpr char EVENING_MATCH_SCRIPT[] = "in_game/story/story/story_30_0150_0001/story_30_0150_0001.txt";

// The episode's script jumps to a label it lacks: the scene logs the error and goes back to the chapter's stories,
// with no clear, no mark taken off and no song offered.
JOURNEY(story_menu, a_story_that_stops_on_an_error_goes_back_to_its_chapter_with_nothing_sent) {
  ServeDamaged(Server(), EVENING_MATCH_PACK,
               {{EVENING_MATCH_SCRIPT,
                 "label: start\ntext name=Msg\ntextSet target=Msg, text=\"Where was I going?\"\ngoto nowhere\n"}});
  Play([](Player& player) {
    player.ExpectError("LABEL not found");
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    EXPECT_TRUE(player.Sees(StoryRow(2) + "/New"));
    player.Tap(StoryRow(2));
    // The scene may fail and leave again within a frame or two, too soon for its coming to be waited for: its end
    // shows that it has run, and the logged error that its script did.
    player.WaitUntil("the story's end",
                     [] { return Proxy<StoryProxy>().StoryState() == StoryProxy::StoryStates::End; });
    BackOnTheStories(player, 2);
    EXPECT_EQ(Proxy<StoryProxy>().StoryState(), StoryProxy::StoryStates::End);
    EXPECT_FALSE(Player::Sees("game_skip_dialog"));
    EXPECT_FALSE(Player::Sees("StoryRewardPopup/Close"));
    EXPECT_TRUE(player.Sees(StoryRow(2) + "/New")) << "the story was not read";
    player.ShotAsItIs("back_after_the_error");
  });
  EXPECT_EQ(Server().Calls("/api/collections/clear_story").size(), 0u);
  EXPECT_EQ(Server().Calls("/api/collections/remove_new_mark").size(), 0u);
}

constexpr char EPILOGUE_CODE[] = "story_30_0150_0999";
const std::vector<std::string> THE_EPILOGUE{"Everyone has gone home", "Next time we will win it"};

// The clear's answer lost after the server paid, and one cut off on its way back: each retried from the dialog pays
// once. Then the epilogue is taken back on the server while it is read again: the refusal's dialog, and "no" leads to
// the title.
JOURNEY(story_menu, a_clear_whose_answer_is_lost_pays_once_and_a_refused_clear_leads_to_the_title) {
  Play([](Player& player) { SettleAtHome(player); });
  const int gold = HeldOnServer(Server(), "GOLD");
  const int drinks = HeldOnServer(Server(), "AP_DRINK_S");
  Play([](Player& player) {
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    ReadStory(player, StoryRow(1), {THE_PROLOGUE.front()});
    player.OnServer([](local::LocalServer& server) { server.LoseNext("/api/collections/clear_story"); });
    ReadStoryLines(player, {THE_PROLOGUE.back()});
    player.WaitUntil("the lost answer's dialog", [] { return Player::CanTap("Yes"); });
    player.Shot("clear_lost");
    player.Tap("Yes");
    player.WaitFor("StoryRewardPopup/Close");
    player.WaitForText("Gold");
    player.Shot("rewards_after_the_retry");
    player.Tap("StoryRewardPopup/Close");
    BackOnTheStories(player, 1);

    // The prologue opened the epilogue; a body cut off on its way back is sent again, and pays once too.
    ReadStory(player, StoryRow(4), {THE_EPILOGUE.front()});
    player.OnServer([](local::LocalServer& server) { server.CutNext("/api/collections/clear_story"); });
    ReadStoryLines(player, {THE_EPILOGUE.back()});
    player.WaitUntil("the cut answer's dialog", [] { return Player::CanTap("Yes"); });
    player.Tap("Yes");
    CloseRewardsBackOnTheStories(player, 4);
  });
  EXPECT_EQ(HeldOnServer(Server(), "GOLD"), gold + 1000);
  EXPECT_EQ(HeldOnServer(Server(), "AP_DRINK_S"), drinks + 3);
  EXPECT_EQ(Server().Calls("/api/collections/clear_story").size(), 4u);

  Play([](Player& player) {
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    ReadStory(player, StoryRow(4), {THE_EPILOGUE.front()});
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& held) {
        std::erase_if(local::Possessions(held, "StoryMaster"),
                      [](const auto& story) { return story.code == EPILOGUE_CODE; });
      });
    });
    ReadStoryLines(player, {THE_EPILOGUE.back()});
    player.WaitForText("That story is still locked.");
    player.Shot("clear_refused");
    player.Tap("No");
    player.WaitForScene("Title");
  });
  EXPECT_EQ(HeldOnServer(Server(), "AP_DRINK_S"), drinks + 3) << "the refused clear paid nothing";
}

constexpr char FIRST_EPISODE[] = "story_30_0150_0001";
const std::vector<std::string> KEY_STORY_LINES{"One more thing before we go", "Same time next month"};

// The key story of an event chapter, with three keys held: while the episode before it is open but unread its button
// is off, and with one key too few as well; once it is read and the keys are enough, the check shows the keys before
// and after, a refusal by the server gives the error dialog and keeps the check, and an answer lost after the server
// ran it, retried, takes the keys once.
JOURNEY(story_menu, keys_unlock_a_story_once_its_episode_before_is_read_and_a_refusal_keeps_the_check) {
  Play([](Player& player) { SettleAtHome(player); });
  Server().WithPlayer([](local::Player& player) { local::AddItem(player, "STORY_KEY", 3); });
  Play([](Player& player) {
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    EXPECT_TRUE(player.Sees(StoryRow(2) + "/New")) << "the episode before the key story is open and unread";
    player.Tap(StoryRow(3));
    player.WaitFor("StoryUnLockPopUp/Release");
    player.WaitForTextOf("StoryUnLockPopUp/Held", "×3");
    player.Settle();
    EXPECT_FALSE(player.WaitFor("StoryUnLockPopUp/Release")->GetComponent<Button>()->Interactable());
    EXPECT_TRUE(Player::Sees("StoryUnLockPopUp/Condition"));
    player.ShotAsItIs("unlock_needs_the_story_before");
    player.Tap("StoryUnLockPopUp/Close");
    player.WaitUntilGone("StoryUnLockPopUp/Release");
  });
  EXPECT_EQ(Server().Calls("/api/stories/use_item").size(), 0u);

  // The episode before read, but one key fewer than the cost: the button is off and the cost says what is missing.
  Server().WithPlayer([](local::Player& player) {
    local::MarkStoryRead(player, FIRST_EPISODE);
    local::PayItem(player, "STORY_KEY", 2);
  });
  Play([](Player& player) {
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    player.Tap(StoryRow(3));
    player.WaitFor("StoryUnLockPopUp/Release");
    player.WaitForTextOf("StoryUnLockPopUp/Held", "×1");
    EXPECT_EQ(player.TextOf("StoryUnLockPopUp/Cost"), "You need Story Key ×2 to unlock this story.");
    player.Settle();
    EXPECT_FALSE(player.WaitFor("StoryUnLockPopUp/Release")->GetComponent<Button>()->Interactable());
    player.ShotAsItIs("unlock_too_few_keys");
    player.Tap("StoryUnLockPopUp/Close");
    player.WaitUntilGone("StoryUnLockPopUp/Release");
  });
  EXPECT_EQ(Server().Calls("/api/stories/use_item").size(), 0u);

  Server().WithPlayer([](local::Player& player) { local::AddItem(player, "STORY_KEY", 2); });
  Play([](Player& player) {
    OpenStoryMenu(player);
    OpenEventChapter(player, SUNSET_RIVALS);
    player.Tap(StoryRow(3));
    player.WaitFor("StoryUnLockPopUp/Release");
    player.Settle();
    EXPECT_TRUE(player.WaitFor("StoryUnLockPopUp/Release")->GetComponent<Button>()->Interactable());
    player.Tap("StoryUnLockPopUp/Release");

    // The check: keys before and after. Cancel brings the pop-up back.
    player.WaitFor("ReleaseStoryPopUp/Ok");
    player.WaitForTextOf("ReleaseStoryPopUp/Diff/Before", "3");
    EXPECT_EQ(player.TextOf("ReleaseStoryPopUp/Diff/After"), "1");
    player.Tap("ReleaseStoryPopUp/Cancel");
    player.WaitFor("StoryUnLockPopUp/Release");
    player.Settle();
    player.Tap("StoryUnLockPopUp/Release");

    // Refused by the server (the keys spent elsewhere meanwhile): the error dialog, and the check stays.
    player.WaitFor("ReleaseStoryPopUp/Ok");
    player.Settle();
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& held) { local::PayItem(held, "STORY_KEY", 2); });
    });
    player.Tap("ReleaseStoryPopUp/Ok");
    player.WaitForText("You do not have enough keys.");
    player.Shot("release_refused");
    player.OnServer([](local::LocalServer& server) {
      server.WithPlayer([](local::Player& held) { local::AddItem(held, "STORY_KEY", 2); });
      server.LoseNext("/api/stories/use_item");
    });
    player.Tap("Yes");
    player.WaitUntil("the lost answer's dialog", [] { return Player::CanTap("Yes"); });
    player.ShotAsItIs("release_lost");
    player.Tap("Yes");

    player.WaitForText("Story Unlocked!");
    player.WaitForTextOf("ReleaseStoryPopUp/KeysLeft", "Story Key left: 1");
    player.Settle();
    EXPECT_FALSE(Player::Sees(StoryRow(3) + "/LockCover")) << "the row is open, and new";
    EXPECT_TRUE(Player::Sees(StoryRow(3) + "/New"));
    player.ShotAsItIs("released_after_the_retry");
    ReadStory(player, "ReleaseStoryPopUp/Ok", KEY_STORY_LINES);
    CloseRewardsBackOnTheStories(player, 3);
  });
  EXPECT_EQ(HeldOnServer(Server(), "STORY_KEY"), 1) << "the keys were taken once";
  EXPECT_EQ(Server().Calls("/api/stories/use_item").size(), 3u);
}

}  // namespace
}  // namespace tunora::journey
