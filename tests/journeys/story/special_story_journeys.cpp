/*
 * Three journeys walk through event chapters at different times: after the festival has ended, in
 * the middle of it, and one day into the valentine event. Each brings a new player home in a first
 * session; where keys or read marks matter, they are put on the account before the session under
 * test. The chapter's pages hang under one SpecialEvent object, so the steps wait for an icon or a
 * row that can be tapped, and Back climbs one page at a time. Some results are checked on the
 * server too, by its logged calls and the keys left.
 */
#include "engine/audio/audio.h"
#include "engine/format/date_time.h"
#include "engine/widgets/button.h"
#include "local_server/local_server.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/story.h"

/// A special event's chapter in the story menu: its characters, one character's stories and the event's own.
namespace tunora::journey {
namespace {

// Without a number the path finds all the icons, which the counts rely on; "#1" added to it picks
// the first. The paths below work in the same way.
constexpr char CHARACTERS[] = "SpecialEvent/Frame/Characters/Panel/Grid/Content/CharacterIcon";
constexpr char CHARACTER_ROWS[] = "SpecialEvent/Frame/CharacterStories/Panel/List/Content/EventStoryChapterListIcon";
// Soren's first part, marked as read on the server so that his second part has its condition met.
constexpr char SORENS_FIRST[] = "story_70_0201_1103";
constexpr char EVENT_ROWS[] = "SpecialEvent/Frame/MainStories/Panel/List/Content/EventStoryChapterListIcon";

// True while at least one sound of that cue is playing, which includes music that is still fading
// out.
bool Plays(const std::string& cue) { return std::ranges::count(Audio::PlayingCues(), cue) > 0; }

int CallsOf(Player& player, const std::string& path) {
  return player.OnServer(
      [](local::LocalServer& server, std::string path) { return static_cast<int>(server.Calls(path).size()); }, path);
}

// Ends on the page of the festival's characters, with the icons ready for a tap.
void OpenTheFestival(Player& player) {
  OpenStoryMenu(player);
  player.Tap("Menu/event");
  player.TapText("Harbour Lights Festival");
  player.WaitUntil("the festival's characters", [] { return Player::CanTap(CHARACTERS); });
  player.Settle();
}

JOURNEY(special_stories, a_characters_story_is_read_and_the_way_back_leads_to_the_event_chapters) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play(ReachHome);
  Play([](Player& player) {
    OpenTheFestival(player);
    EXPECT_EQ(Sight::FindAll(CHARACTERS).size(), 3u) << "the event's group";
    EXPECT_TRUE(player.Sees(std::string(CHARACTERS) + "#1/New"));
    EXPECT_TRUE(Player::CanTap("SpecialEvent/Frame/Characters/Panel/MainButton"))
        << "the chapter has stories of its own";
    EXPECT_TRUE(player.Sees("SpecialEvent/Backdrop"));
    EXPECT_TRUE(Plays("bgm_32_0001_0018")) << "the event's music";
    player.ShotAsItIs("festival_characters");

    player.TapText("Haru Aoki");
    player.WaitUntil("Haru's stories", [] { return Player::CanTap(CHARACTER_ROWS); });
    player.Settle();
    EXPECT_EQ(Sight::FindAll(CHARACTER_ROWS).size(), 2u);
    EXPECT_EQ(player.TextOf("SpecialEvent/Frame/CharacterStories/Side/Title"), "Haru Aoki");
    EXPECT_EQ(player.TextOf("SpecialEvent/Frame/CharacterStories/Side/Period"), "2026/12/01 〜 2026/12/21");
    player.ShotAsItIs("festival_haru");

    // The second episode is announced for a later date, which its row shows.
    EXPECT_THAT(player.TextOf(std::string(CHARACTER_ROWS) + "#2/Date"), testing::HasSubstr("2027/01/20"));
    player.Tap(std::string(CHARACTER_ROWS) + "#2");
    player.WaitFor("EventSpecialStoryUnlockPopUp/Window");
    player.WaitForText("The second part opens on 20 January.");
    player.Shot("festival_announced");
    // Back has to close just the pop-up here: the rows tapped next belong to the page beneath it.
    player.PressBack();
    player.WaitUntil("the pop-up closed", [] { return !Player::CanTap("EventSpecialStoryUnlockPopUp/Window/Close"); });
    player.Settle();

    // Opening the chapter has already asked for its details, so the count is taken here and
    // compared as a difference: if it is 1 now, it has to be 2 after the story and the way back.
    const int detailsBefore = CallsOf(player, "/api/stories/event_detail");
    player.Tap(std::string(CHARACTER_ROWS) + "#1");
    ReadToTheEnd(player, "Story");
    player.WaitUntil("Haru's stories again", [] { return Player::CanTap(CHARACTER_ROWS); });
    player.Settle();
    // The same row was opened as new; the mark goes without the chapter being left and entered
    // again.
    EXPECT_FALSE(player.Sees(std::string(CHARACTER_ROWS) + "#1/New")) << "read";
    player.ShotAsItIs("festival_haru_after_reading");

    player.PressBack();
    player.WaitUntil("the characters again", [] { return Player::CanTap(CHARACTERS); });
    // A second request for the chapter would go out as the characters come back: it is given a second.
    player.Wait(1);
    EXPECT_EQ(CallsOf(player, "/api/stories/event_detail"), detailsBefore + 1)
        << "the chapter is asked for once on the way back from the story, not again for the characters";

    player.Tap("SpecialEvent/Frame/Characters/Panel/MainButton");
    player.WaitUntil("the event's stories", [] { return Player::CanTap(EVENT_ROWS); });
    player.Settle();
    // These are the chapter's own three stories, apart from the two in Haru's list.
    EXPECT_EQ(Sight::FindAll(EVENT_ROWS).size(), 3u);
    player.ShotAsItIs("festival_event_stories");
    player.PressBack();
    player.WaitUntil("the characters again", [] { return Player::CanTap(CHARACTERS); });
    player.Settle();

    player.PressBack();
    // The chapter's title alone could be seen too early, so the grid of characters has to be gone
    // as well.
    player.WaitUntil("the event chapters", [] {
      return Player::SeesText("Harbour Lights Festival") && !Player::Sees("SpecialEvent/Frame/Characters/Panel/Grid");
    });
    // The event's music fades out within a second of the chapters' coming back.
    player.WaitUntil("the menu's own music again", [] { return !Plays("bgm_32_0001_0018"); }, 2);
  });
}

// While the festival runs: Haru's second part is announced for a later date, which its pop-up tells; the epilogue,
// locked and without keys, shows its lock text alone, with no date left from the story before; and Soren's second
// part opens with the key held, now that his first is read, after which his icon is marked new.
JOURNEY(special_stories, while_the_festival_runs_its_pop_up_tells_a_date_or_spends_a_key) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // The difference is negative, 34 days, and takes the clock back from 13 January 2027 to 10
  // December 2026, inside the festival's period of 1 to 21 December.
  AdvanceDate(DateTime::Local(2026, 12, 10, 12).UnixSeconds() - DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  Play(ReachHome);
  // Done between the sessions: the first has made the account, and the second then loads it with
  // the read mark and the key already there.
  Server().WithPlayer([](local::Player& player) {
    local::MarkStoryRead(player, SORENS_FIRST);
    local::AddItem(player, "STORY_KEY", 1);
  });
  Play([](Player& player) {
    OpenTheFestival(player);
    player.TapText("Haru Aoki");
    player.WaitUntil("Haru's stories", [] { return Player::CanTap(CHARACTER_ROWS); });
    player.Settle();
    EXPECT_THAT(player.TextOf(std::string(CHARACTER_ROWS) + "#2/Date"), testing::HasSubstr("2027/01/20"));
    player.Tap(std::string(CHARACTER_ROWS) + "#2");
    player.WaitFor("EventSpecialStoryUnlockPopUp/Dates/Period");
    player.WaitForTextOf("EventSpecialStoryUnlockPopUp/Dates/Period", "Readable from 2027/01/20 00:00");
    player.Settle();
    EXPECT_FALSE(Player::Sees("EventSpecialStoryUnlockPopUp/ReleaseGroup")) << "no keys open it";
    player.ShotAsItIs("festival_running_announced");
    player.Tap("EventSpecialStoryUnlockPopUp/Close");
    // The same pop-up serves the next story. Waiting for the date block itself to go keeps it from
    // being taken for part of the epilogue's pop-up.
    player.WaitUntilGone("EventSpecialStoryUnlockPopUp/Dates");
    player.Settle();

    player.PressBack();
    player.WaitUntil("the characters again", [] { return Player::CanTap(CHARACTERS); });
    player.Tap("SpecialEvent/Frame/Characters/Panel/MainButton");
    player.WaitUntil("the event's stories", [] { return Player::CanTap(EVENT_ROWS); });
    // The third of the event's own stories is the epilogue.
    player.Tap(std::string(EVENT_ROWS) + "#3");
    player.WaitFor("EventSpecialStoryUnlockPopUp/UnlockText");
    player.Settle();
    EXPECT_FALSE(Player::Sees("EventSpecialStoryUnlockPopUp/Dates"));
    EXPECT_FALSE(Player::Sees("EventSpecialStoryUnlockPopUp/ReleaseGroup"));
    player.ShotAsItIs("festival_running_epilogue");
    player.Tap("EventSpecialStoryUnlockPopUp/Close");
    player.WaitUntilGone("EventSpecialStoryUnlockPopUp/UnlockText");
    player.Settle();

    player.PressBack();
    player.WaitUntil("the characters again", [] { return Player::CanTap(CHARACTERS); });
    player.Settle();
    // His second part is still locked and does not count as new, so the icon has no mark until the
    // unlock further down.
    EXPECT_FALSE(player.Sees(std::string(CHARACTERS) + "#3/New")) << "Soren's first part is read";
    player.TapText("Soren Kai");
    player.WaitUntil("Soren's stories", [] { return Player::CanTap(CHARACTER_ROWS); });
    player.Settle();
    EXPECT_TRUE(player.Sees(std::string(CHARACTER_ROWS) + "#2/LockCover"));
    player.Tap(std::string(CHARACTER_ROWS) + "#2");
    player.WaitFor("EventSpecialStoryUnlockPopUp/Release");
    // One key is held and one is the price, the smallest stock with which the button can be
    // pressed.
    player.WaitForTextOf("EventSpecialStoryUnlockPopUp/Held", "×1");
    EXPECT_EQ(player.TextOf("EventSpecialStoryUnlockPopUp/Cost"), "Use Story Key ×1 to unlock this story now.");
    EXPECT_TRUE(Player::Sees("EventSpecialStoryUnlockPopUp/Condition")) << "it needs the part before";
    EXPECT_TRUE(player.WaitFor("EventSpecialStoryUnlockPopUp/Release")->GetComponent<Button>()->Interactable());
    player.Shot("festival_key_story");
    player.Tap("EventSpecialStoryUnlockPopUp/Release");

    player.WaitFor("ReleaseStoryPopUp/Ok");
    // The confirmation counts the stock down before anything is spent: 1 held less 1 paid leaves
    // 0.
    player.WaitForTextOf("ReleaseStoryPopUp/Diff/Before", "1");
    EXPECT_EQ(player.TextOf("ReleaseStoryPopUp/Diff/After"), "0");
    player.Tap("ReleaseStoryPopUp/Ok");
    player.WaitForText("Story Unlocked!");
    player.Settle();
    EXPECT_FALSE(Player::Sees(std::string(CHARACTER_ROWS) + "#2/LockCover"));
    EXPECT_TRUE(Player::Sees(std::string(CHARACTER_ROWS) + "#2/New"));
    player.ShotAsItIs("festival_key_story_released");
    // Cancel leaves the unlocked story unread, which is why the mark for something new can be
    // expected on the icon afterwards.
    player.Tap("ReleaseStoryPopUp/Cancel");
    player.WaitUntilGone("ReleaseStoryPopUp/Ok");

    player.PressBack();
    player.WaitUntil("the characters again", [] { return Player::CanTap(CHARACTERS); });
    player.Settle();
    EXPECT_TRUE(player.Sees(std::string(CHARACTERS) + "#3/New")) << "the icons follow the unlock";
  });
  // Starts at -1, so that the 0 expected below has to come from the server's count.
  int keys = -1;
  Server().WithPlayer([&keys](local::Player& player) { keys = local::ItemCount(player, "STORY_KEY"); });
  EXPECT_EQ(keys, 0);
  // One call for the whole journey: looking at the two stories that keys do not open has sent
  // none, and the unlock was not sent twice.
  EXPECT_EQ(Server().Calls("/api/stories/use_item").size(), 1u);
}

constexpr int64_t VALENTINE_START = 1832976000;  // 1 February 2028, as the sample's valentine event begins
constexpr char VALENTINE_FIRST[] = "story_70_0302_0001";

/// The valentine chapter's own stories, from the characters' page of the chapter shown.
void OpenTheChaptersStories(Player& player) {
  // Waits for the fourth row, the last one that the journey touches, so the rows before it can be
  // counted on as well.
  player.Tap("SpecialEvent/Frame/Characters/Panel/MainButton");
  player.WaitUntil("the event's stories", [] { return Player::CanTap(std::string(EVENT_ROWS) + "#4"); });
}

/// Whether the keys would unlock that row's story now, closing its pop-up again.
bool KeysWouldUnlock(Player& player, int row) {
  // The row has to hold a locked story whose pop-up has a Release button; the wait after the tap
  // depends on it.
  player.Tap(std::string(EVENT_ROWS) + "#" + std::to_string(row));
  player.WaitFor("EventSpecialStoryUnlockPopUp/Release");
  // The button's state is read just once, so the pop-up is given time to settle before that.
  player.Settle();
  const bool reacts = player.WaitFor("EventSpecialStoryUnlockPopUp/Release")->GetComponent<Button>()->Interactable();
  // Closes without pressing Release, so no key is spent and the question can be asked again later.
  player.Tap("EventSpecialStoryUnlockPopUp/Close");
  player.WaitUntilGone("EventSpecialStoryUnlockPopUp/Release");
  player.Settle();
  return reacts;
}

// Right after its second episode is unlocked, the third, which requires it, is not offered to the keys while the
// second is unread, and reads the same after the way back to the characters and in again.
JOURNEY(special_stories, the_story_after_one_just_unlocked_waits_for_it_to_be_read_before_and_after_the_way_back) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // Sets the clock outright instead of moving it by a difference: 86400 seconds after the start is
  // 2 February 2028, with the event well under way.
  Server().SetTime(VALENTINE_START + 86400);
  Play(ReachHome);
  Server().WithPlayer([](local::Player& player) {
    local::MarkStoryRead(player, VALENTINE_FIRST);
    local::AddItem(player, "STORY_KEY", 3);
  });
  Play([](Player& player) {
    OpenStoryMenu(player);
    player.Tap("Menu/event");
    player.TapText("Sweet Rally");
    player.WaitUntil("the chapter's characters", [] { return Player::CanTap(CHARACTERS); });
    OpenTheChaptersStories(player);

    // Rows run one ahead of the episodes in this chapter: row 3 is the second episode and row 4
    // the third.
    player.Tap(std::string(EVENT_ROWS) + "#3");
    player.WaitFor("EventSpecialStoryUnlockPopUp/Release");
    player.Settle();
    player.Tap("EventSpecialStoryUnlockPopUp/Release");
    SpendStoryKeys(player);
    // The second episode is now unlocked but not read, the very state in which the third must stay
    // closed to the keys.
    player.Tap("ReleaseStoryPopUp/Cancel");
    player.WaitUntilGone("ReleaseStoryPopUp/Ok");
    player.Settle();
    EXPECT_FALSE(player.Sees(std::string(EVENT_ROWS) + "#3/LockCover")) << "the second episode is open";
    // At this point the page has not been left since the unlock, so the answer rests on what the
    // client made of the unlock itself.
    EXPECT_FALSE(KeysWouldUnlock(player, 4)) << "right after the unlock";
    player.ShotAsItIs("valentine_chapter_after_the_unlock");

    player.PressBack();
    player.WaitUntil("the characters again", [] { return Player::CanTap(CHARACTERS); });
    // The page is opened afresh, and its answer has to agree with the one given before the way
    // back.
    OpenTheChaptersStories(player);
    EXPECT_FALSE(KeysWouldUnlock(player, 4)) << "after the way back";
  });
  // The single call is the unlock of the second episode; both looks at the third have spent
  // nothing.
  EXPECT_EQ(Server().Calls("/api/stories/use_item").size(), 1u);
}

}  // namespace
}  // namespace tunora::journey
