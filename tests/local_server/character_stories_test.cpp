/*
 * Sets up a log-in test server with one small table of stories, each in a different state of
 * release, lock or reading, and checks what the story proxy reports about them. The fixture writes
 * the master tables first, then logs in, then changes the player's own records, and the tests read
 * the outcome through two requests. The expectations name the stories by code, so a change to the
 * setup's rows shifts the results of more than one test.
 */
#include <gmock/gmock.h>

#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "proxies/story/story_proxy.h"
#include "records/story/character_stories_dto.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;
using StoryTypes = StoryMasterDTO::StoryTypes;

constexpr int64_t HOUR = 60 * 60;

/// The character list's new marks and one character's stories, as the story menus ask for them.
class CharacterStoriesTest : public ProxyTest {
 protected:
  void SetUp() override {
    const int64_t now = Server().Now();
    const auto own = [](const char* code, const char* who, int episode) {
      return StoryMasterVO{.code = code,
                           .target_category = "CharacterMaster",
                           .target_master_code = who,
                           .story_type = 2,
                           .episode = episode,
                           .order_index = episode};
    };
    std::vector<StoryMasterVO> stories{own("read", "chara_0101", 1),     own("open", "chara_0101", 2),
                                       own("locked", "chara_0101", 3),   own("given", "chara_0101", 4),
                                       own("reserved", "chara_0101", 5), own("later", "chara_0101", 6),
                                       own("milo", "chara_0102", 1)};
    // The edits go by position in the list above, so a story put in before "milo" moves them: 2 is
    // "locked", 3 "given", 4 "reserved" and 5 "later".
    stories[2].is_lock = true;
    stories[2].require_item_master_code = "STORY_KEY";
    stories[2].require_story_master_code = "read";
    stories[3].is_lock = true;
    stories[4].available_at = now + HOUR;
    stories[5].release_start_at = now + HOUR;
    stories.push_back({.code = "festival", .target_category = "EventMaster", .story_type = 7});
    Server().SetTable<StoryMasterVO>(stories);

    std::vector<AdventStoryCharacterMasterVO> cast;
    // Every story has "chara_0101" in its cast, even "milo", whose own row targets "chara_0102",
    // and "festival", which targets no character.
    for (const char* code : {"read", "open", "locked", "given", "reserved", "later", "milo", "festival"})
      cast.push_back(
          {.code = std::string("a_") + code, .story_master_code = code, .character_master_code = "chara_0101"});
    cast.push_back({.code = "a_milo_2", .story_master_code = "milo", .character_master_code = "chara_0102"});
    Server().SetTable<AdventStoryCharacterMasterVO>(cast);
    LogIn();
    // Comes after the log-in, as these records belong to a player. "given" is locked in the master
    // table, and only this unlocking opens it for the player.
    Server().WithPlayer([](local::Player& player) {
      local::MarkStoryRead(player, "read");
      local::UnlockStory(player, "given");
      local::AddItem(player, "STORY_KEY", 3);
    });
  }

  Shared<CharacterStoriesDTO> StoriesOf(const std::string& characterCode) {
    const auto stories = Proxy<StoryProxy>().RequestCharacterStories(characterCode, 1);
    return *Await(stories);
  }

  std::vector<std::string> NewCharacters() {
    const auto characters = Proxy<StoryProxy>().RequestNewStoryCharacter();
    return *Await(characters);
  }
};

TEST_F(CharacterStoriesTest, ACharactersListHoldsWhatThePlayerMayReadTheLockedAndTheAnnounced) {
  const Shared<CharacterStoriesDTO> haru = StoriesOf("chara_0101");
  std::vector<std::string> shown;
  // Each entry is the code followed by its marks, so "locked locked" is the story "locked" with
  // the lock mark, and "milo new" is there through the cast alone.
  for (const auto& story : haru->GetChapter(StoryTypes::Character)->StoryList()) {
    shown.push_back(fmt::format("{}{}{}{}", story->StoryMaster()->Code(), story->IsNew() ? " new" : "",
                                story->IsLock() ? " locked" : "", story->IsReserve() ? " reserved" : ""));
  }
  EXPECT_THAT(shown,
              UnorderedElementsAre("read", "open new", "locked locked", "given new", "reserved reserved", "milo new"))
      << "one not yet released stays out, and so does a special event's own story";
  EXPECT_EQ(haru->StoryKeys().at("STORY_KEY"), 3);

  const auto& list = haru->GetChapter(StoryTypes::Character)->StoryList();
  // Looked up by code, since the check above leaves the order open.
  const auto locked = std::ranges::find(list, "locked", [](const auto& story) { return story->StoryMaster()->Code(); });
  ASSERT_NE(locked, list.end());
  // Release and lock are separate: the player has read "read" and holds keys, yet the story keeps
  // its lock mark until it is unlocked.
  EXPECT_TRUE((*locked)->IsRelease()) << "the story that it needs has been read";
  EXPECT_TRUE(haru->ExistsNewCharacterStory());
  EXPECT_FALSE(haru->ExistsNewCardStory());
}

TEST_F(CharacterStoriesTest, TheCharactersWithNewsAreThoseOfStoriesThePlayerMayReadAndHasNotRead) {
  // "milo" alone brings in "chara_0102", while "chara_0101" also has "open" and "given".
  EXPECT_THAT(NewCharacters(), UnorderedElementsAre("chara_0101", "chara_0102"));
  Server().WithPlayer([](local::Player& player) {
    // Leaves "locked" and "reserved" as the unread stories on the list of "chara_0101".
    for (const char* code : {"open", "given", "milo"}) local::MarkStoryRead(player, code);
  });
  EXPECT_THAT(NewCharacters(), IsEmpty()) << "a locked or announced story brings no news";
}

TEST_F(CharacterStoriesTest, AnUnknownCharacterIsRefused) {
  const auto stories = Proxy<StoryProxy>().RequestCharacterStories("chara_9999", 1);
  EXPECT_FALSE(AwaitFailure().message.empty());
}

}  // namespace
}  // namespace tunora
