/*
 * Checks what the story proxy makes of server answers that are fixed by the test, and how it steps
 * through the scripts of one story. The fixture supplies the master rows; an answer served for a
 * path then names only a few story codes, and the proxy joins the two into chapters, adding locked
 * stories itself. The last test needs neither server nor login, as it only parses a resource list.
 */
#include "proxies/story/story_proxy.h"

#include <gmock/gmock.h>

#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class StoryProxyTest : public ProxyTest {
 protected:
  void SetUp() override {
    std::vector<StoryMasterVO> stories;
    // Episodes 1 and 2 fall in chapter_1, 3 and 4 in chapter_2. Each story names the one after it;
    // story_4 names story_5, which has no row.
    for (int episode = 1; episode <= 4; ++episode) {
      stories.push_back({.code = fmt::format("story_{}", episode),
                         .chapter_master_code = episode <= 2 ? "chapter_1" : "chapter_2",
                         .start_script_name = "before",
                         .end_script_name = "after",
                         .next_story_master_code = fmt::format("story_{}", episode + 1),
                         .story_type = 1,
                         .episode = episode,
                         .order_index = episode});
    }
    Server().SetTable(stories);
    Server().SetTable<StoryChapterMasterVO>({{.code = "chapter_1", .chapter = 1, .story_edition_master_code = "first"},
                                             {.code = "chapter_2", .chapter = 2}});
    LogIn();
  }

  static std::vector<std::string> Describe(const StoryChapterDTO& chapter) {
    std::vector<std::string> lines;
    for (const auto& story : chapter.StoryList()) {
      lines.push_back(story->StoryMaster()->Code() + (story->IsLock()      ? " locked"
                                                      : story->IsReserve() ? " reserved"
                                                                           : ""));
    }
    return lines;
  }

  StoryProxy& Story() { return Proxy<StoryProxy>(); }
};

TEST_F(StoryProxyTest, TheMainStoriesEndWithTheNextOneLocked) {
  // The answer puts story_2 first, yet the chapter lists story_1 before it. story_3 is not in the
  // answer: it is added as the next locked story, and story_4 stays hidden.
  Server().Serve("/api/stories/main", R"({"stories": [{"code": "story_2", "is_new": 1}, {"code": "story_1"}]})");
  const auto list = Story().RequestMainStories();
  const auto chapters = Await(list)->GetAllChapters();
  ASSERT_EQ(chapters.size(), 2);
  EXPECT_THAT(Describe(*chapters[0]), ElementsAre("story_1", "story_2"));
  // One new story, here story_2, is enough to mark its chapter.
  EXPECT_TRUE(chapters[0]->IsNew());
  EXPECT_THAT(Describe(*chapters[1]), ElementsAre("story_3 locked"));
}

TEST_F(StoryProxyTest, AnEventChapterShowsWhatIsReservedAndLocksTheRest) {
  // Unlike the main list, an event chapter shows all its remaining stories, so story_4 appears
  // locked although the answer does not mention it.
  Server().Serve("/api/stories/event_detail", R"({"reserve_stories": ["story_3"]})");
  const auto list = Story().RequestEventStories("chapter_2");
  EXPECT_THAT(Describe(*Await(list)->Chapter()), ElementsAre("story_3 reserved", "story_4 locked"));
}

TEST_F(StoryProxyTest, AStoryGoesFromItsFirstScriptToItsLast) {
  // A code without a master row leaves nothing to play.
  Story().SetStoryMasterCode("unknown", false);
  EXPECT_FALSE(Story().IsPlayStory());
  Story().SetStoryMasterCode("story_1", true);
  EXPECT_EQ(Story().ScriptFileName(), "in_game/story/story/before/before.txt");
  // Choosing a story also selects its edition, found through chapter_1.
  EXPECT_EQ(Story().SelectStoryEditionCode, "first");
  Story().ChangeStoryState(StoryProxy::StoryStates::After);
  EXPECT_EQ(Story().ScenarioCode(), "after");
  Story().OnExit();
  EXPECT_FALSE(Story().IsPlayStory());
}

TEST(StoryResources, EachKindOfLineNamesItsPack) {
  // The sprite's picture repeats the last part of its path as folder and file name. The font line
  // and the sprite without a path add nothing.
  const auto resources =
      StoryResources::Parse("sprite,contents/bg/court\nprefab,common/star\nfont,/Arial\nsprite\n", false);
  EXPECT_THAT(resources.unpackAssetNames, ElementsAre("contents/bg/court/court.png", "common/star.prefab"));
  EXPECT_THAT(resources.preloadNames, IsSupersetOf({"contents/bg/court.orvex3d"}));
  EXPECT_EQ(resources.preloadNames.size(), 2) << "only the motions besides: the common pack is always there";
}

}  // namespace
}  // namespace tunora
