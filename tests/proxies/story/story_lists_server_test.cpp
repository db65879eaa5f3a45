/*
 * Fills a local server's story tables, logs a player in and checks which stories, chapters and
 * marks come back through StoryProxy's requests. The fixture builds one world for all the tests:
 * rows that are locked, due later or tied to an event or a birthday, and possessions that decide
 * which of them the player holds. The tests ask for a list and flatten it into short strings or
 * flags, or else await the refusal. Two of them move the clock or add a possession before asking,
 * so the expected values hold only for the fixture's rows at that moment.
 */
#include <gmock/gmock.h>

#include "engine/format/date_time.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_master_dto.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

// What the server lists of the stories, seen through the client's records.

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

// In seconds, to match the Unix times that the tables and the server's clock take.
constexpr int64_t DAY = 24 * 3600;
/// Noon, 3 August 2027 local time: the birthday of chara_0102 in the sample profiles.
const int64_t NOW = DateTime::Local(2027, 8, 3, 12).UnixSeconds();

// Sets no lock, time or target, so a row made by this alone is open at once.
StoryMasterVO Story(std::string code, std::string chapter, int type, int episode) {
  return {.code = std::move(code), .chapter_master_code = std::move(chapter), .story_type = type, .episode = episode};
}

class StoryListsServerTest : public ProxyTest {
 protected:
  // The tables and the clock are set before LogIn, so that the session begins with them. The
  // possessions follow it, as they are added to the player's own state.
  void SetUp() override {
    // Locked, but handed to the player below, which makes it readable all the same.
    auto locked = Story("main_1_3", "main_1", 1, 3);
    locked.is_lock = true;
    // Released but not available until tomorrow: the main list leaves such a story out, while an
    // event chapter shows one as reserved.
    auto reserved = Story("main_1_4", "main_1", 1, 4);
    reserved.available_at = NOW + DAY;
    // Not even released until tomorrow, so it must not appear in any form.
    auto later = Story("main_1_5", "main_1", 1, 5);
    later.release_start_at = NOW + DAY;
    // The target names the event_story row below, which gives the chapter its start and end.
    auto eventStory = Story("event_1_1", "event_1", 3, 1);
    eventStory.target_category = "EventMaster";
    eventStory.target_master_code = "event_story";
    // Asks for two keys. The player holds three, yet the story stays locked until it is itself
    // among the possessions.
    auto keyStory = Story("event_1_2", "event_1", 3, 2);
    keyStory.target_category = "EventMaster";
    keyStory.target_master_code = "event_story";
    keyStory.is_lock = true;
    keyStory.require_item_master_code = "STORY_KEY";
    keyStory.require_item_quantity = 2;
    auto waiting = Story("event_1_3", "event_1", 3, 3);
    waiting.available_at = NOW + DAY;
    // Its target is the character whose birthday falls on NOW, so the top screen has a birthday
    // chapter to name.
    auto birthday = Story("birthday_1", "birthday_0102", 6, 1);
    birthday.target_category = "CharacterMaster";
    birthday.target_master_code = "chara_0102";
    // The only story of event_2, so the whole chapter has to be missing from today's event list.
    auto future = Story("event_2_1", "event_2", 3, 1);
    future.release_start_at = NOW + DAY;
    auto character = Story("chara_1", "chara_0101", 2, 1);
    character.is_lock = true;
    Server().SetTable<StoryMasterVO>({Story("main_1_1", "main_1", 1, 1), Story("main_1_2", "main_1", 1, 2), locked,
                                      reserved, later, Story("main_2_1", "main_2", 1, 1),
                                      Story("second_1_1", "second_1", 1, 1), eventStory, keyStory, waiting, birthday,
                                      future, character});
    Server().SetTable<StoryChapterMasterVO>({{.code = "main_1", .chapter = 1, .story_edition_master_code = "first"},
                                             {.code = "main_2", .chapter = 2, .story_edition_master_code = "first"},
                                             {.code = "second_1", .chapter = 1, .story_edition_master_code = "second"},
                                             {.code = "event_1", .chapter = 101},
                                             {.code = "event_2", .chapter = 102},
                                             {.code = "birthday_0102", .chapter = 301},
                                             {.code = "chara_0101", .chapter = 401}});
    Server().SetTable<StoryEditionMasterVO>(
        {{.code = "first", .order_index = 1}, {.code = "second", .order_index = 2, .release_end_at = NOW + 7 * DAY}});
    Server().SetTable<EventMasterVO>(
        {{.code = "event_story", .event_type = 1, .start_at = NOW - DAY, .end_at = NOW + 9 * DAY}});
    Server().SetTime(NOW);
    LogIn();
    Server().WithPlayer([](local::Player& player) {
      // AddPossession hands back the stored entry, which starts out as new. The mark is taken off
      // main_1_1 and chara_1, while main_1_3 keeps it.
      local::AddPossession(player, "StoryMaster", "main_1_1").isNew = false;
      local::AddPossession(player, "StoryMaster", "main_1_3");
      local::AddPossession(player, "StoryMaster", "chara_1").isNew = false;
      local::AddItem(player, "STORY_KEY", 3);
    });
  }

  // Gives one line for each story in the chapter's own order. The lock is tested first, so a story
  // both locked and reserved would read as locked.
  static std::vector<std::string> Describe(const StoryChapterDTO& chapter) {
    std::vector<std::string> lines;
    for (const auto& story : chapter.StoryList()) {
      lines.push_back(story->StoryMaster()->Code() +
                      (story->IsLock()      ? " locked"
                       : story->IsReserve() ? " reserved"
                                            : "") +
                      (story->IsNew() ? " new" : ""));
    }
    return lines;
  }

  StoryProxy& Stories() { return Proxy<StoryProxy>(); }
};

// The request takes no argument: the edition has to be set on the proxy beforehand. main_1_2
// counts as new although the player has no entry for it, because nothing locks it. second_1_1
// stays out, as its chapter belongs to the other edition.
TEST_F(StoryListsServerTest, TheMainListHoldsTheEditionsReadableStories) {
  Stories().SelectStoryEditionCode = "first";
  const auto list = Stories().RequestMainStories();
  const auto chapters = Await(list)->GetAllChapters();
  ASSERT_EQ(chapters.size(), 2);
  // A held locked story is read; one outside its window, or before its time, is not among them.
  EXPECT_THAT(Describe(*chapters[0]), ElementsAre("main_1_1", "main_1_2 new", "main_1_3 new"));
  EXPECT_THAT(Describe(*chapters[1]), ElementsAre("main_2_1 new"));
}

// The request's result is dropped, since the refusal is picked up as a failure instead.
TEST_F(StoryListsServerTest, AnUnknownEditionIsRefused) {
  Stories().SelectStoryEditionCode = "none";
  (void)Stories().RequestMainStories();
  EXPECT_EQ(AwaitFailure().code, 400);
}

// The first edition still has unread stories such as main_1_2, and the second has second_1_1, so
// both are named as new.
TEST_F(StoryListsServerTest, TheTopNamesNewEditionsKindsBirthdayAndKeys) {
  const auto top = Stories().RequestStoryTop();
  const auto& story = **Await(top);
  EXPECT_TRUE(story.ContainsNewStoryEdition("first"));
  EXPECT_TRUE(story.ContainsNewStoryEdition("second"));
  EXPECT_TRUE(story.ExistsNewEventStory());
  EXPECT_FALSE(story.ExistsNewCharaStory()) << "the character's only story has lost its mark";
  // Ends the test when there is no birthday character, because the next check goes through the
  // pointer.
  ASSERT_TRUE(story.ExistsBirthdayChara());
  EXPECT_EQ(story.BirthdayChara()->Code(), "chara_0102");
  EXPECT_EQ(story.BirthdayChapterCode(), "birthday_0102");
  EXPECT_TRUE(story.IsNewBirthdayStory());
  EXPECT_THAT(story.StoryKeys(), ElementsAre(Pair("STORY_KEY", 3)));
}

// One day on it is 4 August. The birthday story is still in the tables, but the top names neither
// the character nor a chapter.
TEST_F(StoryListsServerTest, TheBirthdayButtonWaitsForTheDay) {
  Server().SetTime(NOW + DAY);
  Restart();
  const auto top = Stories().RequestStoryTop();
  EXPECT_FALSE(Await(top)->ExistsBirthdayChara());
  EXPECT_EQ(Await(top)->BirthdayChapterCode(), "");
}

// Of the three stories in event_1, one needs keys and one waits for its time, which leaves 1/3.
// Chapters of main and character stories do not belong here. The matcher leaves the order of the
// chapters open.
TEST_F(StoryListsServerTest, TheEventListCountsWhatIsOpenInEachChapterOut) {
  const auto list = Stories().RequestEventChapters();
  std::vector<std::string> chapters;
  for (const auto& chapter : Await(list)->Chapters()) {
    chapters.push_back(fmt::format("{} {}/{}{}", chapter->StoryChapterMaster()->Code(), chapter->ReleasedStoriesCount(),
                                   chapter->MaxStoriesCount(), chapter->IsNew() ? " new" : ""));
  }
  EXPECT_THAT(chapters, UnorderedElementsAre("event_1 1/3 new", "birthday_0102 1/1 new"));
  const auto event = Await(list)->GetChapter("event_1");
  EXPECT_EQ(event->EventStartAt(), DateTime::LocalFromUnix(NOW - DAY)) << "an event's chapter runs with its event";
  EXPECT_EQ(event->EventEndAt(), DateTime::LocalFromUnix(NOW + 9 * DAY));
}

TEST_F(StoryListsServerTest, AChaptersStoriesLockWhatIsNotHeld) {
  const auto list = Stories().RequestEventStories("event_1");
  EXPECT_THAT(Describe(*Await(list)->Chapter()),
              ElementsAre("event_1_1 new", "event_1_2 locked", "event_1_3 reserved"));
  // Holding the story is what opens it: the same request now gives it as new, while event_1_3 goes
  // on waiting for its time.
  Server().WithPlayer([](local::Player& player) { local::AddPossession(player, "StoryMaster", "event_1_2"); });
  const auto again = Stories().RequestEventStories("event_1");
  EXPECT_THAT(Describe(*Await(again)->Chapter()), ElementsAre("event_1_1 new", "event_1_2 new", "event_1_3 reserved"));
}

// The first code has no chapter row, while the second is a real chapter of main stories. Both are
// refused alike.
TEST_F(StoryListsServerTest, OnlyAnEventListChapterHasADetail) {
  for (const char* chapter : {"nowhere", "main_1"}) {
    (void)Stories().RequestEventStories(chapter);
    EXPECT_EQ(AwaitFailure().code, 400) << chapter;
  }
}

}  // namespace
}  // namespace tunora
